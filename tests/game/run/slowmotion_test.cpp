/*
 * Tests the slow-motion envelope, which lowers the time scale, holds it and brings it back. The
 * manager moves from transitionIn to duration and back to none, measured in unscaled time, since
 * scaled time nearly stands still at a scale of 0.02. The fixed step is checked along with the
 * scale because the two have to change together. The tests cover the natural end, an early stop, a
 * second request, a hold without an end and a hold that waits for a condition.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/run/run_test_support.hpp"
#include "game/run/slowmotion_manager.hpp"

namespace {

using game::SlowmotionManager;
using State = SlowmotionManager::SlowmotionState;

class SlowmotionTest : public run_test::RunTest {
protected:
    SlowmotionManager& sm() { return *SlowmotionManager::instance(engine_); }
    float scale() const { return engine_.time().timeScale(); }
    float step() const { return engine_.time().fixedDeltaTime(); }
    // Frames until the envelope ends, at most `limit` seconds of real time.
    double secondsUntilIdle(double limit) {
        // The limit is what ends the loop if the envelope never goes idle; the result is then
        // about the limit and the caller's check fails.
        const double start = engine_.time().unscaledTimeExact();
        while (sm().state != State::none && engine_.time().unscaledTimeExact() - start < limit) {
            engine_.frame();
        }
        return engine_.time().unscaledTimeExact() - start;
    }
};

TEST_F(SlowmotionTest, EnvelopeRunsInRealTimeAndKeepsFiftyStepsPerSecond) {
    sm().CreateSlowmotion({0.02f, 0.5f, 1.0f, 0.4f});
    EXPECT_EQ(sm().state, State::transitionIn);
    EXPECT_TRUE(sm().isRunningSlowmotion);

    seconds(0.25);
    EXPECT_GT(scale(), 0.02f);
    EXPECT_LT(scale(), 1.0f);
    // The fixed step shrinks with the scale, so at 0.5 it would be 0.01. That keeps 50 physics
    // steps for each real second.
    EXPECT_FLOAT_EQ(step(), scale() * 0.02f);

    seconds(0.35);  // 0.6 s: holding, although almost no scaled time has passed
    EXPECT_EQ(sm().state, State::duration);
    EXPECT_FLOAT_EQ(scale(), 0.02f);
    EXPECT_FLOAT_EQ(step(), 0.02f * 0.02f);
    EXPECT_LT(engine_.time().deltaTime(), 0.001f);

    // In 0.5 + hold 1 + out 0.4 = 1.9 s of real time it is over.
    const double rest = secondsUntilIdle(5.0);
    EXPECT_NEAR(0.6 + rest, 1.9, 0.05);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FLOAT_EQ(step(), 0.02f);
    EXPECT_FALSE(sm().isRunningSlowmotion);
}

TEST_F(SlowmotionTest, ASecondRequestNeitherRestartsNorExtendsTheEnvelope) {
    sm().CreateSlowmotion({0.02f, 0.5f, 1.0f, 0.4f});
    // At 1.0 second the envelope is inside its hold, which runs from 0.5 to 1.5.
    seconds(1.0);
    sm().CreateSlowmotion({0.35f, 0.45f, 0.5f, 1.0f});
    EXPECT_EQ(sm().state, State::duration);
    EXPECT_FLOAT_EQ(scale(), 0.02f);
    // The second request's parameters are stored although the running envelope keeps its own
    // target and its end at 1.9 seconds.
    EXPECT_FLOAT_EQ(sm().savedParams.targetTimeScaleValue, 0.35f);
    EXPECT_NEAR(1.0 + secondsUntilIdle(5.0), 1.9, 0.05);
}

TEST_F(SlowmotionTest, StopMidHoldRestoresNormalSpeedWhateverTheStartScale) {
    game::setTimeScaleAndStep(engine_, 0.5f);
    sm().CreateSlowmotion({0.02f, 0.5f, 1.0f, 0.4f});
    seconds(0.8);
    ASSERT_EQ(sm().state, State::duration);
    // An early stop goes to full speed, not back to the 0.5 in force before the envelope. Only an
    // envelope that runs to its end returns to its starting scale.
    sm().StopSlowmotion();
    EXPECT_EQ(sm().state, State::none);
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_FLOAT_EQ(step(), 0.02f);
    seconds(2.0);
    EXPECT_EQ(scale(), 1.0f);  // nothing of the stopped envelope comes back
}

TEST_F(SlowmotionTest, StopWhileIdleChangesNothing) {
    game::setTimeScaleAndStep(engine_, 0.5f);
    sm().StopSlowmotion();
    EXPECT_EQ(scale(), 0.5f);
}

TEST_F(SlowmotionTest, EnvelopeReturnsToTheScaleItStartedFrom) {
    game::setTimeScaleAndStep(engine_, 0.5f);
    sm().CreateSlowmotion({0.02f, 0.2f, 0.3f, 0.2f});
    secondsUntilIdle(5.0);
    EXPECT_EQ(scale(), 0.5f);
    EXPECT_FLOAT_EQ(step(), 0.5f * 0.02f);
}

TEST_F(SlowmotionTest, TheLargestHoldLastsUntilStopped) {
    sm().CreateSlowmotion({0.02f, 0.2f, std::numeric_limits<float>::max(), 0.8f});
    // Adding to the largest float must not overflow into an early end, so the hold is checked
    // after 30 seconds.
    seconds(30.0);
    EXPECT_EQ(sm().state, State::duration);
    EXPECT_FLOAT_EQ(scale(), 0.02f);
    sm().StopSlowmotion();
    EXPECT_EQ(scale(), 1.0f);
}

TEST_F(SlowmotionTest, AnEventControlledHoldEndsWhenItsConditionHolds) {
    bool released = false;
    // The hold length of 0 does not end this envelope, as the condition decides instead. The
    // lambda refers to the local flag, so the envelope has to finish before the test returns.
    sm().CreateSlowmotion({0.1f, 0.1f, 0.0f, 0.1f, [&] { return released; }});
    EXPECT_EQ(sm().savedParams.type(), SlowmotionManager::SlowmotionType::eventControlled);
    seconds(3.0);
    EXPECT_EQ(sm().state, State::duration);
    released = true;
    // Once the flag is set only the 0.1 second way out remains, which leaves room for a few frames
    // below 0.3.
    EXPECT_LT(secondsUntilIdle(5.0), 0.3);
    EXPECT_EQ(scale(), 1.0f);
}

TEST_F(SlowmotionTest, ZeroLengthEnvelopeEndsAtOnceAndAllowsTheNext) {
    // With every length at 0 the envelope is over inside the call itself, before a frame has run.
    sm().CreateSlowmotion({0.3f, 0.0f, 0.0f, 0.0f});
    EXPECT_EQ(sm().state, State::none);
    EXPECT_EQ(scale(), 1.0f);
    sm().CreateSlowmotion({0.3f, 0.1f, 0.1f, 0.1f});
    EXPECT_EQ(sm().state, State::transitionIn);
}

}  // namespace
