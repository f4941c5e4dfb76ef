/*
 * Checks how the stickman's player component watches a run: it asks for the end countdown after
 * three seconds at rest, and it gathers air time and best positions while the stickman flies.
 * Bodies are made kinematic so that their speeds are exact and gravity cannot disturb them.
 */
#include <gtest/gtest.h>

#include "engine/storage/pref_store.hpp"
#include "game/run/ui_countime_end.hpp"
#include "ragdoll_rig.hpp"

namespace {

using ragdoll_test::RagdollTest;

// The first limb is held kinematic so the test sets its speed exactly.
class RestTest : public RagdollTest {
protected:
    RestTest() {
        s = stickman();
        frames(1);
        // Read only after the first frame, when the stickman has started. The rest check follows
        // this limb, so the others may fall freely.
        first = s.sp->PhysicLimbs.front()->getComponent<engine::Rigidbody2D>();
        first->setIsKinematic(true);
        speed(0.0f);
        play();
    }
    void speed(float v) { first->setVelocity({v, 0.0f}); }
    bool countdownShown() { return game::UICountimeEnd::find(engine_).gameObject().activeSelf(); }

    ragdoll_test::Stickman s;
    engine::Rigidbody2D* first = nullptr;
};

TEST_F(RestTest, ThreeSecondsBelowHalfAUnitPerSecondEndsTheRun) {
    // The squared speed is compared with 0.25, so 0.49 counts as resting and 0.51 does not.
    speed(0.49f);  // |v|^2 = 0.24
    seconds(2.9);
    EXPECT_FALSE(countdownShown());
    seconds(0.2);
    EXPECT_TRUE(countdownShown()) << "asked to end the run after 3 s at rest";
    EXPECT_EQ(gm().gameState(), game::GameState::gameplay);
    seconds(game::UICountimeEnd::kDefaultSeconds + 0.5);
    EXPECT_EQ(gm().gameState(), game::GameState::after_gameplay) << "the countdown ends the run";
}

TEST_F(RestTest, MovingAgainRestartsTheTimer) {
    seconds(2.0);
    speed(0.51f);  // |v|^2 = 0.26
    frames(1);
    EXPECT_FALSE(s.sp->conditionExists);
    speed(0.0f);
    // Without a restart the total would be 2.0 + 2.5 = 4.5 s and the countdown would already show.
    // The next 0.7 s brings the new timer to 3.2 s.
    seconds(2.5);
    EXPECT_FALSE(countdownShown()) << "the timer started again from zero";
    seconds(0.7);
    EXPECT_TRUE(countdownShown());
}

TEST_F(RestTest, OnlyCountsInGameplayAndForTheRunsOwnStickman) {
    gm().setgameState(game::GameState::before_gameplay);
    seconds(3.5);
    EXPECT_FALSE(countdownShown());
    EXPECT_FALSE(s.sp->conditionExists);

    ragdoll_test::Stickman other = stickman({20.0f, 5.0f}, false);
    // The first stickman still rests, but the run now follows one moving at 2 units per second.
    gm()._PlayerCtrl = other.pc;  // the run follows someone else
    gm()._StickmanPlayer = other.sp;
    frames(1);
    for (auto* body : other.bodies()) {
        body->setIsKinematic(true);
        body->setVelocity({2.0f, 0.0f});
    }
    play();
    seconds(3.5);
    EXPECT_FALSE(countdownShown()) << "a resting stickman that is not the run's does nothing";
}

TEST_F(RagdollTest, AirTimeAndRecordsCountOnlyOutOfTheVehicleAndOffTheGround) {
    ragdoll_test::Stickman s = stickman({0.0f, 5.0f});
    frames(1);
    for (auto* body : s.bodies()) {
        body->setIsKinematic(true);
        body->setVelocity({1.0f, 0.0f});
    }
    play();
    seconds(0.5);
    EXPECT_EQ(s.sp->airTime, 0.0f) << "still in the vehicle";
    s.pc->isOutCar = true;
    // At 1 unit per second the body has moved about 1.5 units by now, counting the half second in
    // the vehicle.
    seconds(1.0);
    EXPECT_NEAR(s.sp->airTime, 1.0f, 0.05f);
    EXPECT_NEAR(s.sp->maxXPos, s.root->transform().position().x, 1e-4f);
    EXPECT_GT(s.sp->maxXPos, 1.0f);
    EXPECT_NEAR(s.sp->maxYPos, 5.0f, 0.05f);
    EXPECT_GT(engine_.prefs().getFloat("AirTimeReach", 0.0f), 0.9f);

    // Set by hand on one limb, which is enough to stop the air time for the whole stickman.
    s.limb(s.thigh).isGrounded = true;
    const float landed = s.sp->airTime;
    seconds(0.5);
    EXPECT_EQ(s.sp->airTime, landed) << "no air time on the ground";
    EXPECT_TRUE(s.sp->isoffgrabed) << "the first ground contact lets go";
}

}  // namespace
