// The ghost of a level's best run: kept in the store with what it was recorded on, refused with
// a log line when it is damaged, foreign or of changed content, and played back on the path the
// run took, without touching the player's run.
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/replay/ghost_store.hpp"
#include "game/replay/pose_track.hpp"
#include "game/replay/replay_fixture.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using namespace game::replay;
using replay_test::ReplayLevel;

const fs::path kAssets = RAGDRIVE_ASSET_DIR;

// One golden crash on LV0 from a fresh store: the store it leaves, with its ghost, and the
// stickman's poses as the player's run drew them.
struct Recorded {
    replay_test::Prefs prefs;
    PoseTrack track;
    nlohmann::json run;
};

// The golden crash of `level` ("LV" + n), as a returning player plays it there.
fs::path crashOf(const std::string& level) {
    std::string name = level;
    name[0] = 'l';
    name[1] = 'v';
    return kAssets.parent_path() / "tests" / "golden" / (name + "_crash.json");
}

replay_test::Prefs levelPrefs(const std::string& level) {
    int index = std::stoi(level.substr(2)) + 3;
    return {{"CameraCenimatic_" + std::to_string(index), 1}, {"CurrentLevel", level}};
}

const Recorded& recorded(const std::string& scene = "LV0") {
    static std::map<std::string, Recorded> cache;
    if (auto it = cache.find(scene); it != cache.end()) {
        return it->second;
    }
    Recorded out;
    ReplayLevel level(levelPrefs(scene), scene);
    PoseSampler sampler(PoseScope::stickman);
    level.play(crashOf(scene), 26.0,
               [&] { sampler.sample(level.engine(), level.hub().levelElapsed(), out.track); });
    out.prefs = level.prefs();
    out.run = level.section("run");
    return cache.emplace(scene, std::move(out)).first->second;
}

std::string storedGhost(const std::string& scene = "LV0") {
    for (const auto& [key, value] : recorded(scene).prefs) {
        if (key == ghostKey(scene)) {
            return std::get<std::string>(value);
        }
    }
    return {};
}

replay_test::Prefs withGhost(const std::string& ghost, int enabled = 1,
                             const std::string& scene = "LV0") {
    replay_test::Prefs p;
    for (const auto& kv : recorded(scene).prefs) {
        if (kv.first != ghostKey(scene)) {
            p.push_back(kv);
        }
    }
    p.emplace_back(ghostKey(scene), ghost);
    p.emplace_back(kGhostEnabledKey, enabled);
    return p;
}

TEST(Ghost, TheBestRunIsKeptWithWhatItWasRecordedOn) {
    const std::string text = storedGhost();
    ASSERT_FALSE(text.empty()) << "the run left no ghost";
    std::string error;
    auto g = parseGhost(text, error);
    ASSERT_TRUE(g) << error;
    EXPECT_EQ(g->identity, identify(kAssets, "LV0", "standart"));
    EXPECT_EQ(g->result.fractures, recorded().run.at("fracturesCount").get<int>());
    EXPECT_EQ(g->result.maxDistance, recorded().run.at("maxDistance").get<double>());
    EXPECT_GT(g->result.score, 0);
    EXPECT_EQ(g->run.scene, "LV0");
    // The ghost does not carry the ghosts stored before it.
    for (const auto& p : g->run.prefs) {
        EXPECT_FALSE(isGhostKey(p[0].get<std::string>()));
    }
    EXPECT_EQ(ghostJson(*g).dump(), nlohmann::json::parse(text).dump());
}

// A ghost that cannot be trusted is deleted with a line saying why, and never played.
TEST(Ghost, ABadOrForeignGhostIsRefusedWithALogLine) {
    const nlohmann::json good = nlohmann::json::parse(storedGhost());
    auto edit = [&](auto change) {
        nlohmann::json j = good;
        change(j);
        return j.dump();
    };
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"not JSON", "{\"format\":1,", "not a JSON object"},
        {"another format", edit([](auto& j) { j["format"] = 2; }), "format 2, expected 1"},
        {"no identity", edit([](auto& j) { j.erase("levelHash"); }), "no level or vehicle"},
        {"no result", edit([](auto& j) { j["result"].erase("score"); }), "no result"},
        {"another level's ghost", edit([](auto& j) {
             j["level"] = "LV3";
             j["run"]["scene"] = "LV3";
         }),
         "it was recorded on LV3"},
        {"a run of another level", edit([](auto& j) { j["run"]["scene"] = "LV3"; }),
         "its run plays LV3, not LV0"},
        {"a changed level", edit([](auto& j) { j["levelHash"] = "0000000000000000"; }),
         "the level has changed"},
        {"a changed vehicle", edit([](auto& j) { j["vehicleHash"] = "0000000000000000"; }),
         "the vehicle standart has changed"},
        {"an unknown vehicle", edit([](auto& j) { j["vehicle"] = "hovercraft"; }),
         "the vehicle hovercraft has changed"},
        {"a broken clock", edit([](auto& j) { j["run"]["clock"].erase("accumulator"); }),
         "clock is incomplete"},
        {"a broken random state", edit([](auto& j) { j["run"]["random"] = "12 ab"; }),
         "random state is unreadable"},
        {"broken input", edit([](auto& j) {
             j["run"]["input"]["frameTimes"] = {{0.016, 0}};
         }),
         "input is malformed"},
        {"a broken store", edit([](auto& j) {
             j["run"]["prefs"] = {{"money", "i", "lots"}};
         }),
         "store is malformed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto store = engine::PrefStore::inMemory();
        store->setString(ghostKey("LV0"), c.text);
        test_support::LogCapture log;
        EXPECT_FALSE(loadGhost(*store, kAssets, "LV0").has_value());
        EXPECT_TRUE(log.contains("ghost of LV0 dropped: ") && log.contains(c.reason))
            << (log.lines().empty() ? std::string("no log line") : log.lines().back());
        EXPECT_FALSE(store->hasKey(ghostKey("LV0")));
    }
    auto store = engine::PrefStore::inMemory();
    store->setString(ghostKey("LV0"), good.dump());
    EXPECT_TRUE(loadGhost(*store, kAssets, "LV0").has_value());
}

// The content hash follows the level's and the vehicle's own files, and nothing else.
TEST(Ghost, IdentityFollowsTheLevelAndTheVehicleFiles) {
    test_support::TempDir root;
    auto write = [&](const std::string& path, const std::string& text) {
        fs::create_directories((root.path() / path).parent_path());
        std::ofstream(root.path() / path) << text;
    };
    write("Scenes/LV0.json", "{\"a\":1}");
    write("Resources/Car/Carinfo/Standart.json", R"({"fields":{"id":"standart","Mass":4}})");
    write("Resources/Car/Carinfo/Tank.json", R"({"fields":{"id":"tank"}})");
    write("Resources/Car/CarPrebs/Standart.json", "{}");
    const GhostIdentity before = identify(root.path(), "LV0", "standart");

    write("Resources/Car/Carinfo/Tank.json", R"({"fields":{"id":"tank","Mass":9}})");
    write("Scenes/LV1.json", "{}");
    EXPECT_EQ(identify(root.path(), "LV0", "standart"), before) << "unrelated files changed it";

    write("Resources/Car/CarPrebs/Standart.json", "{\"wheels\":2}");
    EXPECT_EQ(identify(root.path(), "LV0", "standart").levelHash, before.levelHash);
    EXPECT_NE(identify(root.path(), "LV0", "standart").vehicleHash, before.vehicleHash);

    write("Scenes/LV0.json", "{\"a\":2}");
    EXPECT_NE(identify(root.path(), "LV0", "standart").levelHash, before.levelHash);
}

// Opened again, the level replays the kept run beside the player: the ghost's poses are the
// ones the recorded run drew, frame for frame.
// On the first level and on one with jump pads and bubbles, whose flights bounce about.
class GhostPath : public ::testing::TestWithParam<std::string> {};

TEST_P(GhostPath, ReplaysThePathOfTheRecordedRun) {
    const std::string scene = GetParam();
    ReplayLevel level(withGhost(storedGhost(scene), 1, scene), scene);
    level.frame();
    const PoseTrack* ghost = level.hub().ghostTrack();
    ASSERT_NE(ghost, nullptr) << "no ghost shown";
    const PoseTrack& run = recorded(scene).track;
    ASSERT_EQ(ghost->slots.size(), run.slots.size());
    // The ghost's run was kept when its finish screen took the score; it ends there.
    ASSERT_GT(ghost->frames.size(), 1000u);
    ASSERT_LE(ghost->frames.size(), run.frames.size());
    size_t differing = 0;
    for (size_t i = 0; i < ghost->frames.size(); ++i) {
        const PoseFrame &a = run.frames[i], &b = ghost->frames[i];
        ASSERT_EQ(a.t, b.t) << "frame " << i;
        ASSERT_EQ(a.samples.size(), b.samples.size()) << "frame " << i;
        for (size_t k = 0; k < a.samples.size(); ++k) {
            const PoseSample &p = a.samples[k], &q = b.samples[k];
            differing += p.slot != q.slot || p.position.x != q.position.x ||
                         p.position.y != q.position.y || p.angle != q.angle ||
                         run.sprites[p.sprite] != ghost->sprites[q.sprite];
        }
    }
    EXPECT_EQ(differing, 0u);
    // The translucent figure is drawn: one part per drawn sample, at the ghost's pose.
    level.idle(3.0);
    int drawn = 0;
    for (const auto& o : level.engine().objects()) {
        if (o->alive() && o->name() == "ReplayPuppetPart") {
            auto* r = o->getComponent<engine::SpriteRenderer>();
            drawn += r && r->enabled() ? 1 : 0;
            if (r && r->enabled()) {
                EXPECT_LT(r->color().a, 0.5f);
            }
        }
    }
    EXPECT_GT(drawn, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, GhostPath, ::testing::Values("LV0", "LV3"),
                         [](const auto& info) { return info.param; });

// The player's run and its report are the same with the ghost shown or not.
TEST(Ghost, ThePlayersRunIsTheSameWithTheGhostOnOrOff) {
    const fs::path late = fs::temp_directory_path() / "ragdrive_ghost_late.json";
    std::ofstream(late) << R"({"steps":[{"at":1.1,"press":"gas"},{"at":1.6,"press":"Direc"},)"
                           R"({"at":2.0,"release":"Direc"}]})";
    nlohmann::json reports[2];
    for (int on = 0; on < 2; ++on) {
        ReplayLevel level(withGhost(storedGhost(), on));
        level.play(late, 26.0);
        EXPECT_EQ(level.hub().ghostTrack() != nullptr, on == 1);
        for (const char* s : {"run", "money", "score", "player", "vehicle", "events", "sounds"}) {
            reports[on][s] = level.section(s);
        }
    }
    fs::remove(late);
    EXPECT_EQ(reports[0], reports[1]);
}

// A ghost that plays to other figures than it stored is dropped, never shown wrong.
TEST(Ghost, AGhostThatNoLongerPlaysToItsResultIsDropped) {
    nlohmann::json g = nlohmann::json::parse(storedGhost());
    g["result"]["score"] = g["result"]["score"].get<int>() + 1;
    test_support::LogCapture log;
    ReplayLevel level(withGhost(g.dump()));
    level.frame();
    EXPECT_EQ(level.hub().ghostTrack(), nullptr);
    EXPECT_TRUE(log.contains("ghost of LV0 dropped: it no longer plays to its result"));
    EXPECT_FALSE(level.engine().prefs().hasKey(ghostKey("LV0")));
}

}  // namespace
