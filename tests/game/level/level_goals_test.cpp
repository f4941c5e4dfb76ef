/*
 * Checks how a run is turned into a level goal and how the road strip and the distance missions
 * advance. The distance suites build a component bare, set its public thresholds and call it
 * directly, with one parameter row per case. The manager suite also loads scenes, because finding
 * the current manager and replacing it on a reload are what it examines. The road suites post
 * events, then let engine time pass before they look, since filling and celebrating are spread
 * over frames. Stage and fill are checked separately: a plain event moves both, while an event
 * with a payload can fill the strip without moving the stage.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/sound_manager.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/core/event_bus.hpp"
#include "game/level/goals/level_goal_manager.hpp"
#include "game/level/goals/road_mission_lv0.hpp"
#include "game/level/goals/roadmapmission.hpp"
#include "game/run/race_stats.hpp"
#include "support/game_engine_test.hpp"

namespace {

using game::GoalProgress;
using game::LevelGoal;
using game::RoadType;

// One row: the farthest distance fed in and the goal expected back. A numStats of 7 means the
// value seeded by the test survived.
struct Band {
    float d;
    GoalProgress progress;
    int numStats;
};

class DistanceGoalTest : public test_support::GameEngineTest,
                         public ::testing::WithParamInterface<Band> {};

TEST_P(DistanceGoalTest, JudgesTheFarthestDistanceByBand) {
    auto& m = engine_.createObject("goal").addComponent<game::Level0GoalManager>();
    // The three rewards differ, so the number that comes back tells which tier was chosen.
    m.Coin1Val = 10;
    m.Coin2Val = 20;
    m.Coin3Val = 30;
    // A goal that already had something, to show the middle band leaves it alone.
    m.goal.progress = GoalProgress::none;
    // 7 matches none of the rewards, so a row that expects 7 shows numStats was not written. That
    // covers the failing band too: there progress changes but the number stays.
    m.goal.Stats.numStats = 7;
    game::RaceStats stats;
    stats.maxDistance = GetParam().d;
    const LevelGoal g = m.GetGoal(stats);
    EXPECT_EQ(g.progress, GetParam().progress) << GetParam().d;
    EXPECT_EQ(g.Stats.numStats, GetParam().numStats) << GetParam().d;
}

INSTANTIATE_TEST_SUITE_P(Bands, DistanceGoalTest,
                         ::testing::Values(Band{49.9f, GoalProgress::failed, 7},
                                           Band{50.0f, GoalProgress::none, 7},
                                           Band{75.0f, GoalProgress::none, 7},
                                           Band{99.9f, GoalProgress::none, 7},
                                           Band{100.0f, GoalProgress::completed, 10},
                                           Band{149.9f, GoalProgress::completed, 10},
                                           Band{150.0f, GoalProgress::completed, 20},
                                           Band{199.9f, GoalProgress::completed, 20},
                                           Band{200.0f, GoalProgress::completed, 30}));

class GoalManagerTest : public test_support::GameEngineTest {};

TEST_F(GoalManagerTest, HandedGoalsAreKeptByLevel1OnlyAndKeepTheSceneText) {
    auto& base = engine_.createObject("base").addComponent<game::LevelGoalManager>();
    base.goal.goalDisplayName = "scene";
    LevelGoal handed;
    handed.progress = GoalProgress::completed;
    handed.Stats.numStats = 60;
    EXPECT_EQ(base.GetGoal(handed).Stats.numStats, 0) << "the base ignores handed goals";
    // HandGoal below is given the engine, not a manager, so the base manager is destroyed and a
    // frame run before the Level 1 manager is created.
    engine_.destroy(base.gameObject());
    frames(1);

    auto& one = engine_.createObject("one").addComponent<game::Level1GoalManager>();
    // The handed goal has no display name set, so this text would be lost if the handed goal
    // replaced the manager's goal whole.
    one.goal.goalDisplayName = "收集木箱";
    game::LevelGoalManager::HandGoal(engine_, handed, "test");
    EXPECT_EQ(one.goal.Stats.numStats, 60);
    EXPECT_EQ(one.goal.progress, GoalProgress::completed);
    EXPECT_EQ(one.goal.goalDisplayName, "收集木箱");
}

TEST_F(GoalManagerTest, OneManagerPerSceneAndNoneLeftFromTheLast) {
    ASSERT_TRUE(engine_.scenes().loadScene("LV0"));
    frames(2);
    game::LevelGoalManager* first = game::LevelGoalManager::instance(engine_);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(engine_.findObjectsOfType<game::LevelGoalManager>(true).size(), 1u);
    // Changes the first manager's goal to 10, so that the 0 read after the reload can come only
    // from a fresh goal.
    game::LevelGoalManager::CompleteGoal(engine_, 10, "test");
    EXPECT_EQ(first->goal.Stats.numStats, 10);

    // A reload builds a fresh goal; the old manager is gone, not reused.
    ASSERT_TRUE(engine_.scenes().loadScene("LV0"));
    frames(2);
    game::LevelGoalManager* second = game::LevelGoalManager::instance(engine_);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->goal.Stats.numStats, 0);
    EXPECT_EQ(engine_.findObjectsOfType<game::LevelGoalManager>(true).size(), 1u);

    // A scene without one has none, and the goal step is skipped, not crashed.
    ASSERT_TRUE(engine_.scenes().loadScene("Loading"));
    frames(2);
    EXPECT_EQ(game::LevelGoalManager::instance(engine_), nullptr);
    // Nothing is asserted after this call; returning normally with no manager present is the
    // check.
    game::LevelGoalManager::CompleteGoal(engine_, 10, "test");
}

// The road strip built in code: three segments, three markers, three celebrations.
class RoadTest : public test_support::GameEngineTest {
protected:
    // The object is switched off before the component is added and back on once all nine
    // references are in place, so the component's set-up finds complete lists. The frame that
    // follows lets it settle before a test posts anything.
    RoadTest() {
        auto& o = engine_.createObject("road");
        o.setActive(false);
        road = &o.addComponent<game::roadmapmission>();
        for (int i = 0; i < 3; ++i) {
            road->rds.emplace_back(&engine_.createObject("r").addComponent<engine::UIImage>());
            road->ChildOn.emplace_back(&engine_.createObject("c").addComponent<engine::UIImage>());
            road->anims.emplace_back(&engine_.createObject("a"));
        }
        o.setActive(true);
        frames(1);
    }
    // Called without an argument it posts an empty parameter, the plain event that advances the
    // road by one stage.
    void post(const game::EventParam& p = {}) {
        game::EventDispatcher::instance(engine_)->PostEvent(game::EventID::OnNoteRoadMap, p);
    }
    // Counts the segments and markers that are completely full. Each finished stage adds one of
    // both, so stage two gives 4 and the whole strip 6.
    int filled() const {
        int n = 0;
        for (int i = 0; i < 3; ++i) {
            n += road->rds[i]->fillAmount >= 1.0f ? 1 : 0;
            n += road->ChildOn[i]->fillAmount >= 1.0f ? 1 : 0;
        }
        return n;
    }
    // Counts the "Win" clips in the sound manager's record of what was played, which stands for
    // the number of celebrations heard.
    int wins() {
        int n = 0;
        for (auto& r : engine_.module<engine::SoundManager>()->played()) {
            n += r.clip == "Win" ? 1 : 0;
        }
        return n;
    }
    game::roadmapmission* road = nullptr;
};

// Both events arrive before any time passes, so the second must not cancel the first one's
// celebration: two wins are expected, not one.
TEST_F(RoadTest, TwoPlainEventsReachStageTwoAndCelebrateBoth) {
    post();
    post();
    seconds(3);
    EXPECT_EQ(road->getRoadType(), RoadType::Ms2Cpl);
    EXPECT_EQ(filled(), 4);
    EXPECT_EQ(wins(), 2);
    EXPECT_TRUE(road->anims[0]->activeSelf());
    EXPECT_TRUE(road->anims[1]->activeSelf());
    EXPECT_FALSE(road->anims[2]->activeSelf());
}

TEST_F(RoadTest, PayloadThreeFillsEverythingAndCelebratesStageThreeOnly) {
    post(game::EventParam(RoadType::Ms3Cpl));
    seconds(1.0);
    EXPECT_LT(filled(), 6) << "a stage fills over time, not at once";
    seconds(3.0);
    EXPECT_EQ(filled(), 6);
    EXPECT_EQ(wins(), 1);
    // Six images were filled, yet stages one and two were passed over silently; that is why there
    // is a single win.
    EXPECT_EQ(road->celebrations(3), 1);
    EXPECT_EQ(road->celebrations(1), 0);
    EXPECT_EQ(road->getRoadType(), RoadType::None) << "a payload leaves the stage alone";
    // A plain event now goes to stage one, not four, which shows that the payload did not move the
    // counter behind getRoadType.
    post();
    EXPECT_EQ(road->getRoadType(), RoadType::Ms1Cpl);
}

// One row: the posted parameter with the full images and wins expected from it. The name becomes
// the test's suffix.
struct Payload {
    const char* name;
    game::EventParam param;
    int filled;
    int wins;
};

class RoadPayloadTest : public RoadTest, public ::testing::WithParamInterface<Payload> {};

TEST_P(RoadPayloadTest, ReadsRoadTypesAndIntsAndIgnoresTheRest) {
    post(GetParam().param);
    seconds(3);
    EXPECT_EQ(filled(), GetParam().filled);
    EXPECT_EQ(wins(), GetParam().wins);
    EXPECT_EQ(road->getRoadType(), RoadType::None);
}

// An int and a RoadType work alike: 1 fills one segment and one marker, and Ms2Cpl fills two of
// each but celebrates once. Zero and 4 lie outside the stages and do nothing. The float 2.0 is
// refused for its type, since stage two itself is valid. The last argument names the cases, and
// those names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Payloads, RoadPayloadTest,
    ::testing::Values(Payload{"RoadZero", game::EventParam(RoadType::None), 0, 0},
                      Payload{"IntOne", game::EventParam(1), 2, 1},
                      Payload{"RoadTwo", game::EventParam(RoadType::Ms2Cpl), 4, 1},
                      Payload{"IntFour", game::EventParam(4), 0, 0},
                      Payload{"Float", game::EventParam(2.0f), 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class RoadSetupTest : public test_support::GameEngineTest {};

// One segment, no markers and no celebration objects. The posted event would take a complete road
// to stage one, but here the stage stays at None. The image also keeps its full fill, whereas a
// complete road starts with its images below full.
TEST_F(RoadSetupTest, TooFewImagesLeaveTheRoadDeaf) {
    auto& o = engine_.createObject("road");
    o.setActive(false);
    auto& road = o.addComponent<game::roadmapmission>();
    road.rds.emplace_back(&engine_.createObject("r").addComponent<engine::UIImage>());
    o.setActive(true);
    frames(1);
    game::EventDispatcher::instance(engine_)->PostEvent(game::EventID::OnNoteRoadMap);
    seconds(1);
    EXPECT_EQ(road.getRoadType(), RoadType::None);
    EXPECT_FLOAT_EQ(road.rds[0]->fillAmount, 1.0f);
}

// The distances passed to successive checks, and the mission numbers expected in firing order.
struct Reach {
    std::vector<float> xs;
    std::vector<int> fired;
};

class DistanceMissionTest : public test_support::GameEngineTest,
                            public ::testing::WithParamInterface<Reach> {};

TEST_P(DistanceMissionTest, MissionsFireInOrderInsideTheirBands) {
    auto& m = engine_.createObject("m").addComponent<game::roadMissionLV0>();
    m.targetDistance = 160;
    m.targetDistance1 = 210;
    m.targetDistance2 = 260;
    std::vector<int> fired;
    for (float x : GetParam().xs) {
        // A result of 0 means no mission fired, so it is not recorded.
        if (int n = m.check(x)) {
            fired.push_back(n);
        }
    }
    EXPECT_EQ(fired, GetParam().fired);
}

// A mission needs its predecessor and a distance inside its own band. In the last row 180 fires 1,
// the first 220 fires 2, the second 220 fires nothing and 300 fires 3. With 180, 300, 300 the
// second mission's band is jumped over, so neither it nor the third can fire.
INSTANTIATE_TEST_SUITE_P(Reaches, DistanceMissionTest,
                         ::testing::Values(Reach{{100, 159.9f}, {}}, Reach{{160, 170, 209}, {1}},
                                           Reach{{160, 210, 260}, {1, 2, 3}},
                                           // Each frame fires at most one mission.
                                           Reach{{300, 300, 300}, {}}, Reach{{180, 300, 300}, {1}},
                                           Reach{{180, 220, 220, 300}, {1, 2, 3}}));

}  // namespace
