// LV7-LV12 as shipped: each level's detectors post what its map record promises, and the
// valley's winds blow (and show their streaks) the way the level is laid out.
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/transform.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/level/balls/ball_goals.hpp"
#include "game/level/goals/road_mission_lv0.hpp"
#include "game/level/hazards/winds.hpp"
#include "game/run/run_test_support.hpp"

namespace {

class LevelsBTest : public run_test::RunTest {
protected:
    void open(int n) {
        engine_.prefs().setInt("CameraCenimatic_" + std::to_string(n + 3), 1);
        engine_.scenes().switchNow("LV" + std::to_string(n));
        engine_.frame();
        ASSERT_TRUE(engine_.failure().empty()) << engine_.failure();
    }
    const game::MapsMission* missions(int n) {
        auto* loader = game::LoadFromResources::instance(engine_);
        if (!loader) {
            return nullptr;
        }
        for (const auto& map : loader->GetAllMaps()) {
            if (map && map->ID == n && map->MapMission) {
                return &map->MapMission->MissionMap;
            }
        }
        return nullptr;
    }
};

// The flags move the road without a score, the cloud-top basket pays its stars: the record's
// values must be what they post, or the panel and the goal's gold disagree.
TEST_F(LevelsBTest, ValleyRecordMatchesItsFlagsAndBasket) {
    open(7);
    const game::MapsMission* m = missions(7);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(engine_.findObjectsOfType<game::FlagMision21>().size(), 2u);
    const auto baskets = engine_.findObjectsOfType<game::basketball>();
    ASSERT_EQ(baskets.size(), 1u);
    EXPECT_EQ(m->MissionVal1, 0);
    EXPECT_EQ(m->MissionVal2, 0);
    EXPECT_EQ(m->MissionVal3, baskets[0]->numStar);
    // The basket stands on the deck, high over the valley, not on the road.
    EXPECT_GT(baskets[0]->transform().position().y, 40.0f);
}

struct WindCase {
    const char* name;
    engine::Vec2 dir;
};

// Each zone blows its way, and its streaks leave its upwind edge spread across the zone: a
// side wind's emitting edge stands upright, an up-wind's lies flat.
TEST_F(LevelsBTest, ValleyWindsBlowAndShowTheirWay) {
    open(7);
    const WindCase cases[] = {
        {"UpWind1", {0, 1}}, {"UpWind2", {0, 1}}, {"RightWind", {1, 0}}, {"LeftWind", {-1, 0}}};
    for (const WindCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* zone = engine_.find(c.name);
        ASSERT_NE(zone, nullptr);
        auto* wind = zone->getComponent<game::windsScript>();
        ASSERT_NE(wind, nullptr);
        EXPECT_EQ(wind->Dir, c.dir);
        engine::Transform* streaks = zone->transform().find("Streaks");
        ASSERT_NE(streaks, nullptr);
        const engine::Vec3 blow = streaks->transformDirection({0, 0, 1});
        const engine::Vec3 edge = streaks->transformDirection({1, 0, 0});
        EXPECT_NEAR(blow.x, c.dir.x, 1e-4f);
        EXPECT_NEAR(blow.y, c.dir.y, 1e-4f);
        // Across the wind, in the screen plane.
        EXPECT_NEAR(std::abs(edge.x), std::abs(c.dir.y), 1e-4f);
        EXPECT_NEAR(std::abs(edge.y), std::abs(c.dir.x), 1e-4f);
    }
}

}  // namespace
