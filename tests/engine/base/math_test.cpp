/*
 * Checks rotation, angle and random-number helpers by calling them directly, with no engine
 * running. Quaternion results are compared within small tolerances, except where a step reaches
 * its goal and must equal it exactly. The random test draws from two generators in lockstep,
 * because one extra draw on either side would shift the later numbers.
 */
#include <gtest/gtest.h>

#include "engine/base/math.hpp"
#include "engine/base/random.hpp"

namespace {

using engine::Quat;
using engine::Vec3;

TEST(Quat, EulerRoundTrips) {
    const Vec3 cases[] = {{0, 0, 0},    {0, 0, 89},  {0, 0, 270},
                          {20, 270, 0}, {270, 0, 0}, {30, 40, 50}};
    // The two rotations are compared, not the angle triples, since different Euler angles can
    // describe one and the same rotation.
    for (Vec3 c : cases) {
        Vec3 back = Quat::euler(c).eulerAngles();
        Quat q1 = Quat::euler(c), q2 = Quat::euler(back);
        EXPECT_LT(Quat::angle(q1, q2), 0.01f) << c.x << "," << c.y << "," << c.z;
    }
}

TEST(Quat, ZComponentOfA2DRotation) {
    // Game code reads the raw z: 89 degrees about z is about 0.7.
    EXPECT_NEAR(Quat::fromZ(89.0f).z, 0.7009f, 1e-3f);
    EXPECT_NEAR(Quat::fromZ(23.0f).z, 0.1994f, 1e-3f);
}

TEST(Quat, RotatesVectorsCounterClockwise) {
    Vec3 v = Quat::fromZ(90.0f) * Vec3{1, 0, 0};
    EXPECT_NEAR(v.x, 0.0f, 1e-6f);
    EXPECT_NEAR(v.y, 1.0f, 1e-6f);
}

TEST(Quat, FromToAndRotateTowards) {
    Quat q = Quat::fromToRotation({1, 0, 0}, {0, -1, 0});
    EXPECT_NEAR(q.eulerAngles().z, 270.0f, 1e-3f);
    Quat step = Quat::rotateTowards(Quat::identity(), Quat::fromZ(90.0f), 30.0f);
    EXPECT_NEAR(step.eulerAngles().z, 30.0f, 1e-3f);
    // The remaining 10 degrees are less than the 30 degree step, so the result is the target
    // itself, without overshoot.
    EXPECT_EQ(Quat::rotateTowards(Quat::identity(), Quat::fromZ(10.0f), 30.0f), Quat::fromZ(10.0f));
}

TEST(Math, SignedAngleFromUp) {
    EXPECT_NEAR(engine::signedAngleFromUp({0, 1}), 0.0f, 1e-5f);
    EXPECT_NEAR(engine::signedAngleFromUp({-1, 0}), 90.0f, 1e-5f);
    EXPECT_NEAR(engine::signedAngleFromUp({1, 0}), -90.0f, 1e-5f);
}

TEST(Random, SameSeedSameNumbersAndRangesHold) {
    engine::Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        int x = a.range(3, 7);
        EXPECT_EQ(x, b.range(3, 7));
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 7) << "integer ranges exclude the maximum";
        float f = a.range(-1.0f, 1.0f);
        EXPECT_EQ(f, b.range(-1.0f, 1.0f));
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    // An empty range yields its bound.
    EXPECT_EQ(a.range(5, 5), 5);
}

}  // namespace
