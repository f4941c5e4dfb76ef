// The twenty levels as shipped: each "LV" + n at build index n + 3 (restart, rate-us, the
// goal's multiplier and the preview flag count on it), each a built level rather than a
// placeholder, and each with a map record whose price rises along the map.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = RAGDRIVE_ASSET_DIR;
constexpr int kLevels = 20;

// Reads one asset by its path under the asset root. A missing file is recorded as a failure and
// comes back as an empty object, so the caller's next at() throws and ends that test; malformed
// JSON throws from parse itself.
nlohmann::json load(const fs::path& rel) {
    std::ifstream in(kAssets / rel);
    EXPECT_TRUE(in) << rel;
    return in ? nlohmann::json::parse(in) : nlohmann::json::object();
}

// Every object of a scene, children included.
void collect(const nlohmann::json& objects, std::vector<const nlohmann::json*>& out) {
    for (const auto& o : objects) {
        // The list points into the parsed scene instead of copying it, so that scene has to
        // outlive the list. A parent comes before its children.
        out.push_back(&o);
        if (o.contains("children")) {
            collect(o.at("children"), out);
        }
    }
}

TEST(LevelList, EveryLevelSitsAtItsBuildIndex) {
    const auto scenes = load("Scenes/build.json").at("scenes");
    // LV0 sits at 3 and LV19 at 22, so the list needs at least 23 entries. Stopping here keeps
    // at(n + 3) from throwing on a short list.
    ASSERT_GE(scenes.size(), static_cast<size_t>(kLevels + 3));
    for (int n = 0; n < kLevels; ++n) {
        EXPECT_EQ(scenes.at(n + 3), "LV" + std::to_string(n)) << "build index " << n + 3;
    }
}

TEST(LevelList, EveryLevelIsBuiltWithOneGoalTheBridgeAndItsPreview) {
    // Any of these three component types counts as a goal manager, and a level must carry exactly
    // one of them in total.
    const std::set<std::string> goals = {"LevelGoalManager", "Level0GoalManager",
                                         "Level1GoalManager"};
    for (int n = 0; n < kLevels; ++n) {
        const std::string name = "LV" + std::to_string(n);
        const nlohmann::json scene = load("Scenes/" + name + ".json");
        std::vector<const nlohmann::json*> objects;
        collect(scene.at("objects"), objects);
        int goalManagers = 0, bridges = 0, stops = 0;
        for (const nlohmann::json* o : objects) {
            bridges += o->value("tag", "") == "Bridge";
            // rfind at position 0 is a starts-with test: PreviewStop2 counts, OldPreviewStop does
            // not. The bool adds 0 or 1.
            stops += o->value("name", "").rfind("PreviewStop", 0) == 0;
            for (const auto& c : o->value("components", nlohmann::json::array())) {
                goalManagers += goals.contains(c.value("type", ""));
            }
        }
        EXPECT_EQ(goalManagers, 1) << name;
        EXPECT_EQ(bridges, 1) << name;
        EXPECT_GE(stops, 1) << name << " has nothing for its first-visit preview to fly over";
    }
}

TEST(LevelList, MapsOpenFromTheFirstAndCostMoreAlongTheMap) {
    int lastPrice = 0;
    for (int n = 0; n < kLevels; ++n) {
        const std::string name = "LV" + std::to_string(n);
        // auto copies the fields out, since the document that load returns is a temporary that
        // dies with this statement.
        const auto map = load("Resources/Maps/" + name + ".json").at("fields");
        EXPECT_EQ(map.at("ID"), n) << name;
        EXPECT_EQ(map.at("IDMAP"), "lv" + std::to_string(n)) << name;
        EXPECT_EQ(map.at("IsFree").get<bool>(), n == 0) << name;
        EXPECT_TRUE(fs::exists(kAssets / "Sprites" / (map.at("MapImage").get<std::string>() +
                                                      ".json")))
            << name << " has no picture";
        const auto missions =
            load("Resources/" + map.at("MapMission").get<std::string>() + ".json").at("fields");
        for (const char* m : {"Mission1", "Mission2", "Mission3"}) {
            EXPECT_FALSE(missions.at("MissionMap").at(m).get<std::string>().empty()) << name;
        }
        // LV0 is free, so its price is left out. With lastPrice at 0, LV1 must cost more than
        // nothing, and further on an equal price fails just as a lower one does.
        if (n > 0) {
            const int price = map.at("Prices").get<int>();
            EXPECT_GT(price, lastPrice) << name << " costs no more than the map before it";
            lastPrice = price;
        }
    }
}

}  // namespace
