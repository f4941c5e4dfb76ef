/*
 * Checks the rules for enemies, balls and the end panel at their exact limits. Pure decisions are
 * called as static functions with numbers; scripts that keep state are put on objects in a test
 * engine, given a frame to start, and have their trigger handlers called directly. Scores are read
 * from one LevelGoalManager that the fixture creates before the goals. Repeated calls on the same
 * object show what pays once and what may happen again.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/core/event_bus.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/level/balls/ball_goals.hpp"
#include "game/level/balls/goal_group.hpp"
#include "game/level/goals/level_goal_manager.hpp"
#include "support/game_engine_test.hpp"

namespace {

using game::EnemyControllerMission;

TEST(EnemyDeath, AFirstHitKillsOnlyAboveTheEnemysDamage) {
    // 2.5 x D > DameCpn, D = 5 v: at the default 100, v 8 is the line.
    EXPECT_FALSE(game::EnemyCpn::kills(5.0f * 8.0f, 100.0f));
    // 2.5 x 40.05 = 100.125 is just over the limit, while 2.5 x 40 = 100 equals it and does not
    // kill.
    EXPECT_TRUE(game::EnemyCpn::kills(5.0f * 8.01f, 100.0f));
    EXPECT_FALSE(game::EnemyCpn::kills(5.0f * 7.9f, 100.0f));
}

// The counts go to judge() one after another on the same object, and reported holds the answer to
// each, 0 meaning no new stage. A lower count can still report its own stage after a higher one,
// as {3, 1, 5} gives {2, 1, 3}, but once 5 has been judged a 1 gives 0.
struct Stages {
    const char* name;
    std::vector<int> counts;
    std::vector<int> reported;
};

class MissionStageTest : public test_support::GameEngineTest,
                         public ::testing::WithParamInterface<Stages> {};

TEST_P(MissionStageTest, EachStageOnceInOrderOfTheThresholds) {
    // One object serves the whole list, because judge() remembers which stages it has reported.
    auto& m = engine_.createObject("mission").addComponent<EnemyControllerMission>();
    std::vector<int> got;
    for (int n : GetParam().counts) {
        got.push_back(m.judge(n));
    }
    EXPECT_EQ(got, GetParam().reported);
}

// Thresholds 1 / 3 / 5.
INSTANTIATE_TEST_SUITE_P(
    Deaths, MissionStageTest,
    ::testing::Values(Stages{"OneByOne", {1, 2, 3, 4, 5, 6}, {1, 2, 0, 0, 3, 0}},
                      Stages{"JumpToThree", {0, 3}, {0, 2}},
                      Stages{"SkippedStageStaysSkipped", {3, 1, 5}, {2, 1, 3}},
                      Stages{"StraightToFive", {5, 1}, {3, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AIMoveWindow, OnInsideHalfTheViewOffTenBeyondAndNothingBetween) {
    // Half the view's width. The off line lies 10 further out, at 36.7, and both lines belong to
    // the gap, where 0 is returned. An object hovering around 26.7 is therefore switched on but
    // not off again.
    const float d = 26.7f;
    EXPECT_EQ(game::AIMove::decide(26.6f, d), 1);
    // Distance counts on either side, so the sign of the offset does not matter.
    EXPECT_EQ(game::AIMove::decide(-26.6f, d), 1);
    EXPECT_EQ(game::AIMove::decide(26.7f, d), 0);
    EXPECT_EQ(game::AIMove::decide(36.7f, d), 0);
    EXPECT_EQ(game::AIMove::decide(36.8f, d), -1);
}

TEST(FootBallKick, RightOnlyWhenTheBallIsStrictlyRight) {
    // The ball's x comes first, then the x it is compared with.
    EXPECT_EQ(game::FootBall::kickSign(5.0f, 4.0f), 1.0f);
    EXPECT_EQ(game::FootBall::kickSign(5.0f, 5.0f), -1.0f) << "equal x is kicked left";
    EXPECT_EQ(game::FootBall::kickSign(4.0f, 5.0f), -1.0f);
}

// Creates the goal manager in the constructor, so that it exists before a test adds a goal script
// or runs a frame.
class BallGoalTest : public test_support::GameEngineTest {
protected:
    BallGoalTest() {
        goals = &engine_.createObject("goals").addComponent<game::LevelGoalManager>();
    }
    // Gravity is off and the velocity is set after the starting frame, so a handler called next
    // meets the ball at exactly v. The engine owns the returned object.
    engine::GameObject& ball(engine::Vec2 v) {
        auto& o = engine_.createObject("Football");
        o.setTag("Ball");
        auto& body = o.addComponent<engine::Rigidbody2D>();
        body.setGravityScale(0.0f);
        o.addComponent<engine::BoxCollider2D>();
        o.addComponent<game::FootBall>();
        frames(1);
        body.setVelocity(v);
        return o;
    }
    game::LevelGoalManager* goals = nullptr;
};

TEST_F(BallGoalTest, TheFirstBallScoresOnceAndIsSlowedByRate) {
    auto& keeper = engine_.createObject("Mouth").addComponent<game::GoalKeeper>();
    frames(1);
    auto& first = ball({8.0f, -4.0f});
    keeper.onTriggerEnter(*first.getComponent<engine::Collider2D>());
    EXPECT_EQ(goals->goal.Stats.numStats, 300);
    EXPECT_EQ(goals->goal.progress, game::GoalProgress::completed);
    const engine::Vec2 v = first.getComponent<engine::Rigidbody2D>()->velocity();
    // Both parts drop to a quarter with the default Rate, 8 to 2 and -4 to -1, so the ball keeps
    // its direction.
    EXPECT_FLOAT_EQ(v.x, 2.0f);
    EXPECT_FLOAT_EQ(v.y, -1.0f);
    // A second ball is neither scored nor slowed.
    auto& second = ball({8.0f, 0.0f});
    keeper.onTriggerEnter(*second.getComponent<engine::Collider2D>());
    EXPECT_EQ(goals->goal.Stats.numStats, 300);
    EXPECT_FLOAT_EQ(second.getComponent<engine::Rigidbody2D>()->velocity().x, 8.0f);
}

TEST_F(BallGoalTest, ARateOfZeroIsTakenAsOne) {
    auto& keeper = engine_.createObject("Mouth").addComponent<game::GoalKeeper>();
    keeper.Rate = 0.0f;
    frames(1);
    auto& b = ball({6.0f, 0.0f});
    keeper.onTriggerEnter(*b.getComponent<engine::Collider2D>());
    // An unchanged 6 shows that a zero Rate neither stops the ball nor makes its speed infinite.
    EXPECT_FLOAT_EQ(b.getComponent<engine::Rigidbody2D>()->velocity().x, 6.0f);
}

TEST_F(BallGoalTest, ABasketScoresOnceForAnyPlayerCollider) {
    auto& basket = engine_.createObject("Net").addComponent<game::basketball>();
    auto& limb = engine_.createObject("LL1");
    limb.setTag("Player");
    auto& other = engine_.createObject("crate");
    auto& lc = limb.addComponent<engine::BoxCollider2D>();
    auto& oc = other.addComponent<engine::BoxCollider2D>();
    frames(1);
    // The untagged crate goes first, which also shows that a refused collider does not use up the
    // single score.
    basket.onTriggerEnter(oc);
    EXPECT_EQ(goals->goal.Stats.numStats, 0);
    basket.onTriggerEnter(lc);
    basket.onTriggerEnter(lc);
    EXPECT_EQ(goals->goal.Stats.numStats, 50);
}

TEST_F(BallGoalTest, TheGlovePunchesAtMostOnceASecond) {
    auto& glove = engine_.createObject("Glove").addComponent<game::GlovesScript>();
    auto& limb = engine_.createObject("limb");
    auto& c = limb.addComponent<engine::BoxCollider2D>();
    frames(1);
    glove.onTriggerEnter(c);
    // No time passes between the two calls, so the second falls within the pause of one second;
    // the call after 1.1 s is past it.
    glove.onTriggerEnter(c);
    EXPECT_EQ(glove.punches, 1);
    seconds(1.1);
    glove.onTriggerEnter(c);
    EXPECT_EQ(glove.punches, 2);
    glove.onTriggerExit(c);
    EXPECT_FALSE(glove.isZone);
}

// The number of stars earned and how many images and texts should then be active. The ribbons are
// one fewer than the stars, and a number outside 1 to 3 reveals nothing.
struct Reveal {
    int num;
    int stars;
    int ribbons;
    int bonuses;
};

class GoalGroupTest : public test_support::GameEngineTest,
                      public ::testing::WithParamInterface<Reveal> {};

TEST_P(GoalGroupTest, RevealsItsStarsRibbonsAndBonuses) {
    auto& panel = engine_.createObject("GoalGroup");
    auto& group = panel.addComponent<game::GoalGroup>();
    for (int i = 0; i < 3; ++i) {
        group.stats.emplace_back(&engine_.createObject("star").addComponent<engine::UIImage>());
        group.bonuss.emplace_back(&engine_.createObject("bonus").addComponent<engine::UIText>());
    }
    for (int i = 0; i < 2; ++i) {
        group.thangs.emplace_back(&engine_.createObject("ribbon").addComponent<engine::UIImage>());
    }
    frames(1);
    group.setupStarsAndBonus(GetParam().num);
    // Long enough for a reveal that runs over time to finish before the counting.
    seconds(3);
    auto shown = [](const auto& list) {
        int n = 0;
        for (auto& x : list) {
            n += x->gameObject().activeSelf() ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(shown(group.stats), GetParam().stars);
    EXPECT_EQ(shown(group.thangs), GetParam().ribbons);
    EXPECT_EQ(shown(group.bonuss), GetParam().bonuses);
    EXPECT_EQ(group.revealed(), GetParam().num >= 1 && GetParam().num <= 3);
}

// 0 and 4 are the nearest values outside the accepted range.
INSTANTIATE_TEST_SUITE_P(Stars, GoalGroupTest,
                         ::testing::Values(Reveal{0, 0, 0, 0}, Reveal{1, 1, 0, 1},
                                           Reveal{2, 2, 1, 2}, Reveal{3, 3, 2, 3},
                                           Reveal{4, 0, 0, 0}));

}  // namespace
