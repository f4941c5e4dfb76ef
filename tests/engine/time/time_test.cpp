/*
 * Checks how the time scale acts on fixed steps, game time and the smoothed frame delta. The step
 * length shrinks and grows with the scale, so the number of steps per real second stays the same,
 * except at scale zero, where no steps run.
 */
#include <gtest/gtest.h>

#include "engine/engine.hpp"

namespace {

class StepCounter : public engine::Component {
    RAGDRIVE_TYPE(StepCounter, Component)
public:
    void fixedUpdate() override { ++steps; }
    int steps = 0;
};

TEST(Time, OneSetterKeepsTheStepAtScaleTimesBase) {
    engine::Time t;
    for (float s : {1.0f, 0.5f, 0.02f, 0.0f, 2.0f}) {
        t.setTimeScale(s);
        EXPECT_FLOAT_EQ(t.fixedDeltaTime(), s * 0.02f) << "scale " << s;
    }
}

// 600 frames are 10 real seconds. At scale 0.1 that is 1 s of game time in steps of 0.002 s, again
// 500; the tolerance of one allows for rounding at the last step.
TEST(Time, FiftyStepsPerRealSecondAtAnyScale) {
    for (float scale : {1.0f, 0.5f, 0.1f, 0.02f}) {
        engine::Engine e;
        auto& c = e.createObject("c").addComponent<StepCounter>();
        e.time().setTimeScale(scale);
        for (int i = 0; i < 600; ++i) {
            e.frame();
        }
        EXPECT_NEAR(c.steps, 500, 1) << "scale " << scale;
    }
}

// The step length is zero here too, so the number of steps cannot be found by dividing elapsed
// time by it.
TEST(Time, ScaleZeroRunsNoSteps) {
    engine::Engine e;
    auto& c = e.createObject("c").addComponent<StepCounter>();
    e.time().setTimeScale(0.0f);
    for (int i = 0; i < 60; ++i) {
        e.frame();
    }
    EXPECT_EQ(c.steps, 0);
    EXPECT_FLOAT_EQ(e.time().time(), 0.0f);
    EXPECT_NEAR(e.time().unscaledTime(), 1.0f, 1e-4f);
}

TEST(Time, SmoothedDeltaFollowsTheScaledDelta) {
    engine::Engine e;
    // One frame at normal speed first, so that the smoothed value has something to fall from.
    e.frame();
    e.time().setTimeScale(0.0f);
    for (int i = 0; i < 40; ++i) {
        e.frame();
    }
    EXPECT_LT(e.time().smoothDeltaTime(), 1e-4f);
}

}  // namespace
