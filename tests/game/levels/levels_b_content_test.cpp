// LV7-LV12 as shipped: each level's detectors post what its map record promises, and the
// valley's winds blow (and show their streaks) the way the level is laid out.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/level/balls/ball_goals.hpp"
#include "game/level/goals/level_goal_manager.hpp"
#include "game/level/goals/road_mission_lv0.hpp"
#include "game/level/hazards/trap.hpp"
#include "game/level/hazards/winds.hpp"
#include "game/level/movers.hpp"
#include "game/level/water/shark.hpp"
#include "game/run/race_stats.hpp"
#include "game/run/run_test_support.hpp"

namespace {

class LevelsBTest : public run_test::RunTest {
protected:
    // The shipped order, so that each level opens at its own build index ("LV" + n at n + 3).
    LevelsBTest() {
        std::vector<std::string> list{"MainGamePlay", "Loading", "SelectMap"};
        for (int n = 0; n <= 19; ++n) {
            list.push_back("LV" + std::to_string(n));
        }
        engine_.scenes().setBuildList(list);
    }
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

// The canyon's missions are the distances the distance goal judges (100, 150, 200 m past the
// bridge): a detector at other marks would light stars the goal does not pay.
TEST_F(LevelsBTest, CanyonDistanceMissionsAgreeWithItsGoal) {
    open(8);
    ASSERT_EQ(engine_.findObjectsOfType<game::Level0GoalManager>().size(), 1u);
    const auto roads = engine_.findObjectsOfType<game::roadMissionLV0>();
    ASSERT_EQ(roads.size(), 1u);
    const float bridge = engine_.findWithTag("Bridge")->transform().position().x;
    EXPECT_FLOAT_EQ(roads[0]->targetDistance - bridge, 100.0f);
    EXPECT_FLOAT_EQ(roads[0]->targetDistance1 - bridge, 150.0f);
    EXPECT_FLOAT_EQ(roads[0]->targetDistance2 - bridge, 200.0f);
    const game::MapsMission* m = missions(8);
    ASSERT_NE(m, nullptr);
    EXPECT_LT(m->MissionVal1, m->MissionVal2);
    EXPECT_LT(m->MissionVal2, m->MissionVal3);
}

// A trap met side-on throws a body straight up, out of the canyon: every trap lies on a plinth
// as wide as it, so that a body sliding along the road meets stone.
TEST_F(LevelsBTest, CanyonTrapsLieOnPlinths) {
    open(8);
    const auto traps = engine_.findObjectsOfType<game::TrapBehaviourScript1>();
    ASSERT_EQ(traps.size(), 6u);
    for (const game::TrapBehaviourScript1* trap : traps) {
        const engine::Vec3 at = trap->transform().position();
        SCOPED_TRACE(at.x);
        EXPECT_GE(at.y, 1.0f);
        const std::string plinth = "Plinth" + trap->gameObject().name().substr(4);
        engine::GameObject* stone = engine_.find(plinth);
        ASSERT_NE(stone, nullptr) << plinth;
        EXPECT_NEAR(stone->transform().position().x, at.x, 1e-3f);
        EXPECT_GE(stone->transform().localScale().x, 4.0f);
        EXPECT_NEAR(stone->transform().position().y * 2.0f, at.y, 1e-3f);
    }
}

// The camp's goal: each sentry knocked down adds its score, and the met goal pays the sum times
// 11 (build index 12 less one) on top of the run's own gold, while the kill count climbs the
// three mission stages once each.
TEST_F(LevelsBTest, CampPaysEverySentryAtItsBuildIndex) {
    open(9);
    frames(1);
    std::vector<game::EnemyController*> sentries;
    // Asleep (inactive) until the camera comes near: found all the same.
    for (game::EnemyController* e : engine_.findObjectsOfType<game::EnemyController>(true)) {
        if (e->gameObject().name().rfind("Sentry", 0) == 0) {
            sentries.push_back(e);
        }
    }
    ASSERT_EQ(sentries.size(), 6u);
    game::EnemyControllerMission* mission = game::EnemyControllerMission::Instance(engine_);
    ASSERT_NE(mission, nullptr);
    // The two guards count for the missions too.
    EXPECT_EQ(mission->Enemies.size(), 8u);
    int total = 0;
    for (game::EnemyController* e : sentries) {
        EXPECT_EQ(e->Score, 15);
        e->isdeath = true;
        game::LevelGoalManager::CompleteGoal(engine_, e->Score, "test");
        mission->CheckMission();
        total += e->Score;
    }
    EXPECT_TRUE(mission->val1 && mission->val2 && mission->val3);
    EXPECT_TRUE(mission->isEnd);
    EXPECT_EQ(mission->getCountEnemiesIsDeath(), 6);
    ASSERT_EQ(engine_.scenes().activeSceneIndex(), 12);

    game::RaceStatsManager& s = stats();
    s.CalculateStats(5.0f, 260.0f, 40.0f, 8);
    ASSERT_TRUE(s.currentRaceStats.goal.has_value());
    EXPECT_EQ(s.currentRaceStats.goal->progress, game::GoalProgress::completed);
    EXPECT_EQ(s.currentRaceStats.goal->Stats.numStats, total);
    const int run = game::defaultGoldFormula(s.currentRaceStats, s.levelMoneyModifier);
    EXPECT_EQ(s.currentRaceStats.totalMoneyEarned - run, 990);
}

// The bay's shark swims inside its water, below the swell and above the rock floor, across
// the bay's whole width: a patrol rectangle off the water leaves it stranded in the air.
TEST_F(LevelsBTest, BaySharkPatrolsInsideTheWater) {
    open(10);
    const auto sharks = engine_.findObjectsOfType<game::SharkMovement>(true);
    ASSERT_EQ(sharks.size(), 1u);
    engine::GameObject* water = engine_.find("Water");
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->tag(), "Water");
    const float cx = water->transform().position().x;
    auto* pool = water->getComponent<engine::BoxCollider2D>();
    ASSERT_NE(pool, nullptr);
    const float half = pool->size().x / 2.0f;
    const game::SharkMovement& s = *sharks[0];
    EXPECT_GE(s.MinX, cx - half);
    EXPECT_LE(s.MaxX, cx + half);
    EXPECT_GT(s.MaxX - s.MinX, 100.0f);
    EXPECT_LT(s.MaxY, water->transform().position().y);
    EXPECT_GT(s.MinY, -3.0f);
    EXPECT_LT(s.MinY, s.MaxY);
}

// Each circus basket stands right behind its fire ring at its height, so that the throw
// through the fire is the one that scores, and pays the stars the record promises.
TEST_F(LevelsBTest, CircusBasketsWaitBehindTheirFireRings) {
    open(11);
    const game::MapsMission* m = missions(11);
    ASSERT_NE(m, nullptr);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* ring = engine_.find("FireRing" + std::to_string(i));
        engine::GameObject* basket = engine_.find("Basket" + std::to_string(i));
        ASSERT_NE(ring, nullptr);
        ASSERT_NE(basket, nullptr);
        ASSERT_NE(ring->getComponent<game::ringScript>(), nullptr);
        EXPECT_TRUE(ring->getComponent<game::ringScript>()->isFire);
        const auto nets = basket->getComponentsInChildren<game::basketball>();
        ASSERT_EQ(nets.size(), 1u);
        EXPECT_EQ(nets[0]->numStar, m->MissionVal1);
        const engine::Vec3 r = ring->transform().position();
        const engine::Vec3 net = nets[0]->transform().position();
        EXPECT_GT(net.x, r.x);
        EXPECT_LT(net.x - r.x, 5.0f);
        EXPECT_NEAR(net.y, r.y, 2.0f);
    }
    EXPECT_EQ(m->MissionVal1, m->MissionVal2);
    EXPECT_EQ(m->MissionVal2, m->MissionVal3);
}

// The fortress's platforms carry their riders (children, so they move with the platform), and
// each wanders inside a box that holds its start: a box elsewhere would send it off at once.
TEST_F(LevelsBTest, FortressPlatformsCarryTheirRiders) {
    open(12);
    const auto carriers = engine_.findObjectsOfType<game::AutoMove>(true);
    ASSERT_EQ(carriers.size(), 3u);
    for (const game::AutoMove* c : carriers) {
        SCOPED_TRACE(c->gameObject().name());
        EXPECT_EQ(c->gameObject().getComponentsInChildren<game::EnemyController>(true).size(), 3u);
        ASSERT_TRUE(c->Min && c->Max);
        const engine::Vec3 p = c->transform().position();
        const engine::Vec3 lo = c->Min->position();
        const engine::Vec3 hi = c->Max->position();
        EXPECT_TRUE(lo.x <= p.x && p.x <= hi.x && lo.y <= p.y && p.y <= hi.y);
        // In the throws' band, clear of the road.
        EXPECT_GE(lo.y, 15.0f);
    }
    for (const game::EnemyController* e : engine_.findObjectsOfType<game::EnemyController>(true)) {
        EXPECT_EQ(e->Score, 15) << e->gameObject().name();
    }
}

}  // namespace
