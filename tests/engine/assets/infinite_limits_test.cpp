#include <gtest/gtest.h>

#include <limits>

#include "engine/assets/resources.hpp"
#include "engine/engine.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace {

// Joints are unlimited by default; a copy of a live object must stay unlimited rather than
// fail on a number JSON cannot hold.
TEST(InfiniteLimits, CloningAnUnlimitedJointKeepsItUnlimited) {
    engine::Engine e;
    auto& a = e.createObject("a");
    a.addComponent<engine::Rigidbody2D>();
    auto& j = a.addComponent<engine::HingeJoint2D>();
    ASSERT_TRUE(std::isinf(j.breakForce()));
    engine::GameObject& copy = e.resources().instantiate(a);
    auto* cj = copy.getComponent<engine::HingeJoint2D>();
    ASSERT_NE(cj, nullptr);
    EXPECT_EQ(cj->breakForce(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(cj->breakTorque(), std::numeric_limits<float>::infinity());
}

}  // namespace
