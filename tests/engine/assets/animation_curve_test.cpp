/*
 * Checks keyframe curves through evaluate and addKey: what they give outside their keys, between
 * them, and where two keys share a time. Expected values are worked out by hand from the cubic
 * Hermite formula, so a change to the tangents or the time scaling shows up as a wrong number.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/assets/animation_curve.hpp"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurve, HoldsTheEndValuesOutsideItsKeys) {
    AnimationCurve c = AnimationCurve::linear(1.0f, 10.0f, 3.0f, 20.0f);
    EXPECT_EQ(c.evaluate(-5.0f), 10.0f);
    EXPECT_EQ(c.evaluate(1.0f), 10.0f);
    EXPECT_EQ(c.evaluate(3.0f), 20.0f);
    EXPECT_EQ(c.evaluate(100.0f), 20.0f);
    // NaN compares false with every key time, so a search through the keys cannot place it; the
    // curve has to answer with its first value, 10.
    EXPECT_EQ(c.evaluate(NAN), 10.0f);
    EXPECT_EQ(AnimationCurve{}.evaluate(0.5f), 0.0f);
    AnimationCurve single{{Keyframe{2.0f, 4.0f, 0.0f, 0.0f}}};
    EXPECT_EQ(single.evaluate(0.0f), 4.0f);
    EXPECT_EQ(single.evaluate(9.0f), 4.0f);
}

TEST(AnimationCurve, InterpolatesWithHermiteSegments) {
    struct Case {
        AnimationCurve curve;
        float t;
        float expected;
    };
    AnimationCurve twoSegments{{{0, 0, 0, 0}, {1, 1, 0, 0}, {3, 0, 0, 0}}};
    // For s = 0.25 the ease gives 3 * 0.0625 - 2 * 0.015625 = 0.15625. With a start tangent of 2,
    // h10(0.5) = 0.125 and the result is 0.125 * 1 * 2 = 0.25. An infinite tangent holds the left
    // value until the next key.
    for (const Case& c : {
             Case{AnimationCurve::linear(0, 0, 2, 4), 0.5f, 1.0f},  // tangents = slope: a line
             Case{AnimationCurve::linear(0, 0, 2, 4), 1.5f, 3.0f},
             Case{AnimationCurve::easeInOut(0, 0, 1, 1), 0.5f, 0.5f},
             Case{AnimationCurve::easeInOut(0, 0, 1, 1), 0.25f, 0.15625f},     // 3s^2 - 2s^3
             Case{AnimationCurve::easeInOut(0, 0, 2, 1), 0.5f, 0.15625f},      // time scaled
             Case{AnimationCurve{{{0, 0, 0, 2}, {1, 0, 0, 0}}}, 0.5f, 0.25f},  // h10 * dt * m0
             Case{twoSegments, 2.0f, 0.5f}, Case{twoSegments, 1.0f, 1.0f},
             Case{AnimationCurve::constant(0, 1, 7), 0.3f, 7.0f},
             Case{AnimationCurve{{{0, 1, 0, INFINITY}, {1, 5, 0, 0}}}, 0.9f, 1.0f},  // a step
         }) {
        EXPECT_NEAR(c.curve.evaluate(c.t), c.expected, 1e-6f) << "t = " << c.t;
    }
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndEqualTimesDoNotDivideByZero) {
    AnimationCurve c;
    // addKey returns the index where the key landed: time 0 goes in front of 2, then time 1 goes
    // between them at index 1.
    EXPECT_EQ(c.addKey({2, 20, 0, 0}), 0);
    EXPECT_EQ(c.addKey({0, 0, 0, 0}), 0);
    EXPECT_EQ(c.addKey({1, 10, 0, 0}), 1);
    ASSERT_EQ(c.keys.size(), 3u);
    EXPECT_EQ(c.keys[2].time, 2.0f);
    AnimationCurve jump{{{0, 0, 0, 0}, {1, 1, 0, 0}, {1, 5, 0, 0}, {2, 5, 0, 0}}};
    // The two keys at time 1 span no time, so dividing by their distance would give NaN. Only
    // finiteness is asked for there; past the jump both ends are 5.
    EXPECT_TRUE(std::isfinite(jump.evaluate(1.0f)));
    EXPECT_EQ(jump.evaluate(1.5f), 5.0f);
}

}  // namespace
