/*
 * Checks the forces that keep a figure upright, the limit on its starting spin, and the camera
 * zoom after a hard hit. The force test calls the component directly, without an engine, while the
 * other two step a small scene. The zoom test feeds one collision to a limb and then follows the
 * controller's flags and the camera size as time passes.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera_module.hpp"
#include "engine/camera/pro_camera_2d.hpp"
#include "game/ragdoll/active_ragdoll.hpp"
#include "ragdoll_rig.hpp"

namespace {

using ragdoll_test::RagdollTest;

TEST(ActiveRagdoll, UprightPairLiftsAndActsAboutTheBody) {
    game::ActiveRagdoll upright;
    // The second position shows that the points of attack move with the body instead of staying
    // near the world origin.
    for (engine::Vec2 at : {engine::Vec2{0.0f, 0.0f}, engine::Vec2{250.0f, -40.0f}}) {
        const auto pair = upright.forcesAt(at, 0.0f);
        EXPECT_FLOAT_EQ(pair.upperForce.y + pair.lowerForce.y, 20.0f) << "lifts by 20";
        EXPECT_NEAR(pair.upperPoint.x - at.x, -1.45f, 1e-4f) << "offset turned by 90 degrees";
        EXPECT_NEAR(pair.lowerPoint.x - at.x, 1.45f, 1e-4f);
        EXPECT_NEAR(pair.upperPoint.y, at.y, 1e-4f);
    }
}

TEST_F(RagdollTest, ActiveRagdollClampsTheSpinOnceAtStart) {
    engine::GameObject& go = engine_.createObject("Figure");
    auto& body = go.addComponent<engine::Rigidbody2D>();
    // Gravity and the upright forces are switched off, so the start-up clamp is what brings the
    // spin from 500 down to 40.
    body.setGravityScale(0.0f);
    body.setAngularVelocity(500.0f);
    auto& upright = go.addComponent<game::ActiveRagdoll>();
    upright.keepUpright = false;
    frames(1);
    EXPECT_NEAR(body.angularVelocity(), 40.0f, 0.5f);
}

// A hard hit on a free skin zooms the camera in to 6 and back to the stored size, in real time.
TEST_F(RagdollTest, HardHitZoomsInAndBack) {
    engine::CameraModule::install(engine_);
    auto& cam = engine_.createObject("MainCamera").addComponent<engine::ProCamera2D>();
    // The camera starts at 15 on purpose: the zoom must return to the stored size, 9 by default,
    // and not to the size it had before the hit.
    cam.updateScreenSize(15.0f, 0.0f);
    ragdoll_test::Stickman s = stickman();
    engine::GameObject& ground = box("Ground", {0.0f, -1.0f}, {40.0f, 1.0f}, 8);
    frames(1);
    play();
    auto* ctrl = s.thigh->getComponent<game::StickmanPhysicsController>();
    s.limb(s.thigh).onCollisionEnter(contact(*s.thigh, ground, 20.0f));  // b = 500 > T
    EXPECT_TRUE(ctrl->iszoomping);
    EXPECT_TRUE(ctrl->isDisPlaybones);
    seconds(0.6);
    EXPECT_NEAR(cam.screenSize(), 6.0f, 0.01f);
    seconds(0.6);
    EXPECT_FALSE(ctrl->isDisPlaybones) << "the overlay may flash again after 1 s";
    seconds(1.5);
    EXPECT_FALSE(ctrl->iszoomping);
    EXPECT_NEAR(cam.screenSize(), 9.0f, 0.01f) << "the default of \"SizeCamera\"";
}

}  // namespace
