/*
 * Table tests for the stateless helpers in PhysicsUtils: an angle from a direction, damage from a
 * speed and a test of a layer against a bit mask.
 */
#include <gtest/gtest.h>

#include "engine/physics/collision2d.hpp"
#include "game/core/physics_utils.hpp"

namespace {

using engine::Vec2;
using engine::Vec3;
using game::PhysicsUtils;

TEST(PhysicsUtils, SignedAngleToStraightUp) {
    struct Case {
        Vec2 d;
        float degrees;
    };
    // Angles are measured from straight up and grow towards +x, so {1, 1} gives 45. Length plays
    // no part: {3, 0} gives 90 just like {1, 0}.
    for (const Case& c :
         {Case{{1, 0}, 90}, Case{{0, 1}, 0}, Case{{-1, 0}, -90}, Case{{1, 1}, 45},
          Case{{-1, 1}, -45}, Case{{1, -1}, 135}, Case{{-1, -1}, -135}, Case{{3, 0}, 90}}) {
        EXPECT_NEAR(PhysicsUtils::GetSignedAngle(c.d), c.degrees, 1e-4f) << c.d.x << "," << c.d.y;
    }
    // Straight down may come out as 180 or -180, so the sign is left open.
    EXPECT_NEAR(std::abs(PhysicsUtils::GetSignedAngle({0, -1})), 180.0f, 1e-4f);
}

TEST(PhysicsUtils, DamageIsFiveTimesTheRelativeSpeed) {
    struct Case {
        Vec2 v;
        float damage;
    };
    // {3, 4} has length 5, and 5 * 5 = 25. Both overloads must agree.
    for (const Case& c : {Case{{0, 0}, 0}, Case{{3, 4}, 25}, Case{{-3, -4}, 25}, Case{{30, 0}, 150},
                          Case{{0, -30.1f}, 150.5f}}) {
        EXPECT_NEAR(PhysicsUtils::GetDamageByCollision(c.v), c.damage, 1e-3f);
        engine::Collision2D contact;
        contact.relativeVelocity = c.v;
        EXPECT_NEAR(PhysicsUtils::GetDamageByCollision(contact), c.damage, 1e-3f);
    }
    // The lengths are 5 and 2, and 5 * 5 * 2 = 50.
    EXPECT_NEAR(PhysicsUtils::GetDamageByCollision(Vec3{3, 4, 0}, Vec3{0, 2, 0}), 50.0f, 1e-3f);
}

TEST(PhysicsUtils, LayerInMask) {
    const int bits8and9 = (1 << 8) | (1 << 9);
    EXPECT_TRUE(PhysicsUtils::LayerIsInLayerMask(8, bits8and9));
    EXPECT_FALSE(PhysicsUtils::LayerIsInLayerMask(8, 1 << 9));
    EXPECT_TRUE(PhysicsUtils::LayerIsInLayerMask(31, -1));
    // 40 mod 32 = 8, and in the same way -1 wraps to bit 31.
    EXPECT_TRUE(PhysicsUtils::LayerIsInLayerMask(40, 1 << 8)) << "layer mod 32";
    EXPECT_TRUE(PhysicsUtils::LayerIsInLayerMask(-1, static_cast<int>(1u << 31)));
    EXPECT_FALSE(PhysicsUtils::LayerIsInLayerMask(0, 0));
}

}  // namespace
