// Levels 13-19 as shipped: rules of their content that play depends on and the generators do
// not check. A rocket ride that lasts too long reads as a stickman at rest and ends the run; a
// kill mission needing more enemies than the level holds can never be met; a crate counter
// that starts with crates inside pays its missions before the run begins.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

struct Point {
    double x = 0;
    double y = 0;
};

Json loadScene(int n) {
    const std::string path =
        std::string(RAGDRIVE_SOURCE_DIR) + "/assets/Scenes/LV" + std::to_string(n) + ".json";
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    return in ? Json::parse(in) : Json::object();
}

const Json* component(const Json& o, const std::string& type) {
    if (!o.contains("components")) {
        return nullptr;
    }
    for (const Json& c : o.at("components")) {
        if (c.value("type", "") == type) {
            return &c;
        }
    }
    return nullptr;
}

// Every object of the scene with its world position (positions add up; these levels rotate
// and scale nothing that holds another object's position).
void collect(const Json& list, Point parent, std::map<int, Point>& at,
             std::vector<const Json*>& all) {
    for (const Json& o : list) {
        Point p = parent;
        if (o.contains("position")) {
            p.x += o["position"][0].get<double>();
            p.y += o["position"][1].get<double>();
        }
        if (o.contains("id")) {
            at[o["id"].get<int>()] = p;
        }
        all.push_back(&o);
        if (o.contains("children")) {
            collect(o.at("children"), p, at, all);
        }
    }
}

struct Scene {
    Json doc;
    std::map<int, Point> at;
    std::vector<const Json*> objects;

    explicit Scene(int n) : doc(loadScene(n)) {
        if (doc.contains("objects")) {
            collect(doc.at("objects"), {}, at, objects);
        }
    }

    Point position(const Json& o) const { return at.at(o["id"].get<int>()); }
};

class LevelsC : public testing::TestWithParam<int> {};

TEST_P(LevelsC, RocketRidesEndBeforeTheRunTakesTheRiderForResting) {
    const Scene scene(GetParam());
    for (const Json* o : scene.objects) {
        const Json* ways = component(*o, "WayPoints");
        if (!ways) {
            continue;
        }
        Point from = scene.position(*o);
        double length = 0;
        for (const Json& ref : ways->at("fields").at("wayPointList")) {
            const Point to = scene.at.at(ref.at("ref").get<int>());
            length += std::hypot(to.x - from.x, to.y - from.y);
            from = to;
        }
        const double speed = ways->at("fields").at("speed").get<double>();
        ASSERT_GT(speed, 0) << o->value("name", "");
        EXPECT_LE(length / speed, 2.5)
            << o->value("name", "") << ": " << length << " m at " << speed;
    }
}

TEST_P(LevelsC, KillMissionsNeedNoMoreEnemiesThanTheLevelHolds) {
    const Scene scene(GetParam());
    int enemies = 0;
    const Json* mission = nullptr;
    for (const Json* o : scene.objects) {
        enemies += o->value("tag", "") == "Enemy" && component(*o, "EnemyController") ? 1 : 0;
        if (const Json* m = component(*o, "EnemyControllerMission")) {
            mission = m;
        }
    }
    if (!mission) {
        GTEST_SKIP() << "no kill missions";
    }
    const Json& f = mission->at("fields");
    const int last = std::max(f.at("ValEnemyDie3").get<int>(), f.at("ValEnemyDie2").get<int>() + 1);
    EXPECT_GE(enemies, last);
    EXPECT_LT(f.at("ValEnemyDie1").get<int>(), f.at("ValEnemyDie2").get<int>());
}

TEST_P(LevelsC, CrateCountersStartEmpty) {
    const Scene scene(GetParam());
    for (const Json* zone : scene.objects) {
        if (!component(*zone, "Ro")) {
            continue;
        }
        // The counter's box is 10 x 4 before its scale.
        const Point c = scene.position(*zone);
        const Json scale = zone->value("scale", Json::array({1, 1, 1}));
        const double hw = 5.0 * scale[0].get<double>();
        const double hh = 2.0 * scale[1].get<double>();
        for (const Json* o : scene.objects) {
            const Json* body = component(*o, "Rigidbody2D");
            if (!body || body->at("fields").value("bodyType", "") != "dynamic") {
                continue;
            }
            const Point p = scene.position(*o);
            // A crate is a metre across: inside if any of it is.
            EXPECT_FALSE(std::abs(p.x - c.x) < hw + 0.5 && std::abs(p.y - c.y) < hh + 0.5)
                << o->value("name", "") << " starts in " << zone->value("name", "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelsC, testing::Range(13, 20),
                         [](const testing::TestParamInfo<int>& info) {
                             return "LV" + std::to_string(info.param);
                         });

}  // namespace
