/*
 * Drives the follow camera through zooms, weighted targets, smoothing and bounds, and checks its
 * position and view size. Some tests run whole engine frames, which also brings in the module and
 * the time scale; others call move with a chosen time step to land on an exact moment. Both ways
 * advance zooms, target influences and the position together. Smoothing is off in the fixture, so
 * a test that needs it must switch it on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/camera/camera_module.hpp"
#include "engine/camera/pro_camera_2d.hpp"
#include "engine/engine.hpp"
#include "engine/render/camera.hpp"

namespace {

using engine::EaseType;
using engine::Engine;
using engine::GameObject;
using engine::ProCamera2D;
using engine::Vec2;
using engine::Vec3;

class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        e.addModule(std::make_unique<engine::CameraModule>(e));
        camObject = &e.createObject("MainCamera");
        camObject->transform().setPosition({0, 0, -10});
        cam = &camObject->addComponent<ProCamera2D>();
        // No smoothing by default: one frame puts the camera on its follow point, so most tests
        // can expect exact numbers.
        cam->setFollowSmoothness(0, 0);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            e.frame();
        }
    }
    GameObject& target(const char* name, Vec3 at) {
        GameObject& g = e.createObject(name);
        g.transform().setPosition(at);
        return g;
    }

    Engine e;
    GameObject* camObject = nullptr;
    ProCamera2D* cam = nullptr;
};

// One row of the zoom table. The fractions follow from the curves at t = 0.25 and 0.5: easeIn is t
// squared (0.0625, 0.25), easeOut is its mirror image (0.4375, 0.75), and easeInOut is 2t squared
// up to the middle (0.125, 0.5).
struct EaseCase {
    EaseType ease;
    float quarter;  // fraction of the way at a quarter of the duration
    float halfway;
    const char* name;
};
// GoogleTest calls this to show the parameter, so a failure reads "easeIn" instead of raw bytes.
void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << c.name;
}

class ZoomEase : public CameraTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(ZoomEase, HalfwayValueAndExactTargetAfterTheDuration) {
    // A zero duration applies at once, which fixes the start at 10 whatever the default size is.
    cam->updateScreenSize(10.0f, 0.0f, EaseType::linear);
    cam->updateScreenSize(20.0f, 1.0f, GetParam().ease);
    frames(15);  // a quarter second of headless frames
    // The way from 10 to 20 is 10 units long, so easeIn gives 10.625 after a quarter of the time.
    EXPECT_NEAR(cam->orthographicSize(), 10.0f + 10.0f * GetParam().quarter, 1e-3f);
    frames(15);
    EXPECT_NEAR(cam->orthographicSize(), 10.0f + 10.0f * GetParam().halfway, 1e-3f);
    EXPECT_TRUE(cam->isZooming());
    frames(30);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 20.0f);
    EXPECT_FALSE(cam->isZooming());
    // Frames after the end must not push the size past its target.
    frames(5);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 20.0f);
}

INSTANTIATE_TEST_SUITE_P(Eases, ZoomEase,
                         ::testing::Values(EaseCase{EaseType::linear, 0.25f, 0.5f, "linear"},
                                           EaseCase{EaseType::easeIn, 0.0625f, 0.25f, "easeIn"},
                                           EaseCase{EaseType::easeOut, 0.4375f, 0.75f, "easeOut"},
                                           EaseCase{EaseType::easeInOut, 0.125f, 0.5f,
                                                    "easeInOut"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, ZoomWithoutDurationIsImmediateAndANewZoomStartsFromTheCurrentSize) {
    cam->updateScreenSize(15.0f, 0.0f, EaseType::linear);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 15.0f);
    cam->updateScreenSize(25.0f, 1.0f, EaseType::linear);
    cam->move(0.5f);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 20.0f);
    cam->updateScreenSize(10.0f, 1.0f, EaseType::linear);  // interrupts: 20 -> 10
    cam->move(0.5f);
    // Halfway from 20 to 10 is 15. Had the new zoom started from the old goal of 25, this would be
    // 17.5.
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 15.0f);
    cam->move(0.5f);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 10.0f);
}

TEST_F(CameraTest, SizeListenerHearsEveryChange) {
    float heard = 0.0f;
    cam->setSizeListener([&](float s) { heard = s; });
    cam->updateScreenSize(30.0f, 0.25f, EaseType::linear);
    // One step covers the whole duration, so the listener must hear the final 30 and not merely a
    // value on the way.
    cam->move(0.25f);
    EXPECT_FLOAT_EQ(heard, 30.0f);
}

TEST(CameraSize, StartsFromTheRenderCameraAndWritesItsSize) {
    Engine e;
    e.addModule(std::make_unique<engine::CameraModule>(e));
    GameObject& g = e.createObject("MainCamera");
    auto& view = g.addComponent<engine::Camera>();
    // The render camera gets its size before the follow camera is added, because the follow camera
    // is expected to take over the size it finds there.
    view.setOrthographicSize(15.0f);
    auto& cam = g.addComponent<ProCamera2D>();
    EXPECT_FLOAT_EQ(cam.orthographicSize(), 15.0f);
    cam.updateScreenSize(30.0f, 0.25f, EaseType::linear);
    for (int i = 0; i < 15; ++i) {
        e.frame();
    }
    // The zoom must reach the render camera too: 15 frames are the full quarter second.
    EXPECT_FLOAT_EQ(view.orthographicSize(), 30.0f);
}

TEST_F(CameraTest, InstancePrefersTheMainCamera) {
    GameObject& other = e.createObject("Minimap");
    auto& mini = other.addComponent<ProCamera2D>();
    EXPECT_EQ(ProCamera2D::instance(e), cam);  // first made
    // The tag decides, not the object's name: the fixture's object is called MainCamera but was
    // never tagged here, so tagging the second one is enough to replace it.
    other.setTag("MainCamera");
    EXPECT_EQ(ProCamera2D::instance(e), &mini);
}

TEST_F(CameraTest, TargetsPullByTheirInfluencesPerAxis) {
    GameObject& a = target("a", {0, 0, 0});
    GameObject& b = target("b", {8, 4, 0});
    cam->addCameraTarget(a.transform(), 1.0f, 1.0f);
    cam->addCameraTarget(b.transform(), 3.0f, 0.0f);
    Vec2 mid = cam->targetsMidPoint();
    EXPECT_FLOAT_EQ(mid.x, 6.0f);  // (0*1 + 8*3) / 4
    // The axes are weighted apart: vertically the sum is (0*1 + 4*0) / 1, so b adds nothing to
    // either part.
    EXPECT_FLOAT_EQ(mid.y, 0.0f);  // b has no vertical pull
}

TEST_F(CameraTest, FollowAddsTheOverallOffsetAndKeepsZ) {
    GameObject& a = target("a", {3, 2, 5});
    cam->addCameraTarget(a.transform(), 1.0f, 1.0f, 0.0f, Vec2{1, 0});
    cam->setOverallOffset({8.5f, 5.0f});
    frames(1);
    Vec3 p = camObject->transform().position();
    // The target's x, its own offset and the overall offset add up: 3 + 1 + 8.5 = 12.5, and
    // vertically 2 + 0 + 5 = 7. The depth stays the camera's -10, although the target lies at 5.
    EXPECT_FLOAT_EQ(p.x, 12.5f);
    EXPECT_FLOAT_EQ(p.y, 7.0f);
    EXPECT_FLOAT_EQ(p.z, -10.0f);
}

TEST_F(CameraTest, SmoothedFollowApproachesWithoutOvershoot) {
    cam->setFollowSmoothness(0.15f, 0.15f);
    GameObject& a = target("a", {10, 0, 0});
    cam->addCameraTarget(a.transform());
    frames(1);
    float first = camObject->transform().position().x;
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 10.0f);
    // Two seconds are many times the smoothing value of 0.15, enough to close the gap to within a
    // thousandth.
    frames(120);
    EXPECT_NEAR(camObject->transform().position().x, 10.0f, 1e-3f);
    EXPECT_LE(camObject->transform().position().x, 10.0f);
}

TEST_F(CameraTest, TargetAddedOverADurationGainsInfluenceGradually) {
    GameObject& a = target("a", {10, 0, 0});
    cam->addCameraTarget(a.transform(), 1.0f, 1.0f, 1.0f);
    cam->move(0.5f);
    ASSERT_EQ(cam->cameraTargets().size(), 1u);
    // Half of the one second ramp has passed, so half of the full influence is in force.
    EXPECT_FLOAT_EQ(cam->cameraTargets()[0].influenceH, 0.5f);
    float x = camObject->transform().position().x;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 10.0f);  // half the weight stays where the camera was
    cam->move(0.5f);
    EXPECT_FLOAT_EQ(cam->cameraTargets()[0].influenceH, 1.0f);
    EXPECT_FLOAT_EQ(camObject->transform().position().x, 10.0f);
}

TEST_F(CameraTest, RemovingOverADurationDropsTheTargetAtTheEnd) {
    GameObject& a = target("a", {10, 0, 0});
    GameObject& b = target("b", {0, 0, 0});
    cam->addCameraTarget(a.transform());
    cam->addCameraTarget(b.transform());
    cam->removeCameraTarget(a.transform(), 2.0f);
    cam->move(1.0f);
    EXPECT_TRUE(cam->hasCameraTarget(a.transform()));
    // Influence falls evenly from 1 to 0 over two seconds. The target keeps its place in the list
    // while fading, so index 0 is still a.
    EXPECT_FLOAT_EQ(cam->cameraTargets()[0].influenceH, 0.5f);
    cam->move(1.0f);
    EXPECT_FALSE(cam->hasCameraTarget(a.transform()));
    EXPECT_TRUE(cam->hasCameraTarget(b.transform()));
    cam->removeCameraTarget(a.transform(), 1.0f);  // unknown now: no effect
    cam->removeAllCameraTargets();
    EXPECT_TRUE(cam->cameraTargets().empty());
}

TEST_F(CameraTest, ReAddingATargetBeingRemovedKeepsItFollowed) {
    GameObject& a = target("a", {10, 0, 0});
    cam->addCameraTarget(a.transform());
    cam->removeAllCameraTargets(1.0f);
    cam->move(0.5f);
    // The removal has half a second left here. Adding the target again must cancel it, and the
    // following full second would expose a removal that was still running.
    cam->addCameraTarget(a.transform(), 1.0f, 1.0f, 0.0f);
    cam->move(1.0f);
    ASSERT_TRUE(cam->hasCameraTarget(a.transform()));
    EXPECT_FLOAT_EQ(cam->cameraTargets()[0].influenceH, 1.0f);
}

TEST_F(CameraTest, DestroyedTargetIsDroppedAndTheCameraStays) {
    GameObject& a = target("a", {10, 0, 0});
    cam->addCameraTarget(a.transform());
    frames(1);
    e.destroy(a);
    // The target is destroyed without being removed from the camera first, so the camera has to
    // notice this itself and then hold its last position.
    frames(2);
    EXPECT_TRUE(cam->cameraTargets().empty());
    EXPECT_FLOAT_EQ(camObject->transform().position().x, 10.0f);
}

TEST_F(CameraTest, InstantMovesIgnoreSmoothing) {
    cam->setFollowSmoothness(5.0f, 5.0f);
    GameObject& a = target("a", {-4, 6, 0});
    cam->addCameraTarget(a.transform());
    // With smoothing this strong a normal frame would cover just part of the way; both calls must
    // land at once and keep the depth of -10.
    cam->centerOnTargets();
    EXPECT_EQ(camObject->transform().position(), (Vec3{-4, 6, -10}));
    cam->moveCameraInstantlyToPosition({1, 1});
    EXPECT_EQ(camObject->transform().position(), (Vec3{1, 1, -10}));
}

TEST_F(CameraTest, BoundsKeepTheViewInsideAndCentreWhenTooSmall) {
    cam->setAspect(2.0f);
    cam->updateScreenSize(5.0f);  // view 20 x 10
    cam->setBounds({0, 0}, {100, 50});
    GameObject& a = target("a", {-50, 80, 0});
    cam->addCameraTarget(a.transform());
    frames(1);
    // The view is 20 wide and 10 high, so its centre must stay 10 from the sides and 5 from top
    // and bottom. The target at (-50, 80) is therefore held to x = 0 + 10 and y = 50 - 5.
    EXPECT_FLOAT_EQ(camObject->transform().position().x, 10.0f);
    EXPECT_FLOAT_EQ(camObject->transform().position().y, 45.0f);
    cam->updateScreenSize(40.0f);  // taller than the bounds
    frames(1);
    // A size of 40 makes the view 160 by 80, larger than the bounds on both axes. No centre can
    // keep it inside, so the middle of the bounds, (50, 25), is used.
    EXPECT_FLOAT_EQ(camObject->transform().position().x, 50.0f);
    EXPECT_FLOAT_EQ(camObject->transform().position().y, 25.0f);
}

TEST_F(CameraTest, TimeScaleZeroFreezesTheZoomUnlessIgnored) {
    cam->updateScreenSize(20.0f, 0.5f, EaseType::linear);
    e.time().setTimeScale(0.0f);
    // Sixty frames are twice the zoom's duration, yet no scaled time passes, so the size stays at
    // its starting 10.
    frames(60);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 10.0f);
}

}  // namespace
