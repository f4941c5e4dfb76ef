/*
 * Runs the follow camera in a bare engine and checks where it goes and how wide it looks. The
 * stored camera size is read while the component is being added, so a test that needs a certain
 * size must store it before makeCamera. After that the camera is driven through three kinds of
 * request, a plain target, a timed temporary follow and a held state, and the fixture's clock is
 * advanced between checks because the moves play out over time.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/camera/camera_follow.hpp"
#include "game/run/run_test_support.hpp"

namespace {

class CameraFollowTest : public run_test::RunTest {
protected:
    // The follow sits on the same object as the Camera, whose orthographic size a test later reads
    // back.
    game::CameraFollow& makeCamera() {
        engine::GameObject& o = engine_.createObject("MainCamera");
        o.setTag("MainCamera");
        o.addComponent<engine::Camera>();
        return o.addComponent<game::CameraFollow>();
    }
};

TEST_F(CameraFollowTest, FollowOffsetBlendsWithTheStoredCameraSize) {
    struct Case {
        float size;
        engine::Vec3 offset;
    };
    // Sizes from 5 to 10 blend the two offsets in a straight line and sizes outside are clamped.
    // At 7.5, halfway, x is (0.21 + 5) / 2 = 2.605 and y is (3.24 + 5) / 2 = 4.12.
    const Case cases[] = {
        {3.0f, {0.21f, 3.24f, 0.0f}}, {5.0f, {0.21f, 3.24f, 0.0f}}, {7.5f, {2.605f, 4.12f, 0.0f}},
        {10.0f, {5.0f, 5.0f, 0.0f}},  {14.0f, {5.0f, 5.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        engine_.prefs().setFloat("camera-size", c.size);
        game::CameraFollow& cam = makeCamera();
        EXPECT_NEAR(cam.followOffset.x, c.offset.x, 1e-4f) << c.size;
        EXPECT_NEAR(cam.followOffset.y, c.offset.y, 1e-4f) << c.size;
        EXPECT_FLOAT_EQ(cam.startCamSize, c.size);
        // The old camera goes and a frame passes before the next case adds another object with the
        // same tag.
        engine_.destroy(cam.gameObject());
        frames(1);
    }
}

TEST_F(CameraFollowTest, ATemporaryFollowIgnoresAnotherAndRetargetsWithTarget) {
    game::CameraFollow& cam = makeCamera();
    engine::GameObject& a = engine_.createObject("a");
    engine::GameObject& b = engine_.createObject("b");
    b.transform().setPosition({50.0f, 0.0f, 0.0f});
    game::TempFollowSettings first;
    first.target = &a.transform();
    first.targetCamSize = 4.0f;
    first.followTime = 1.0f;
    cam.TempFollow(first);
    ASSERT_FALSE(cam.TempCoroutineStoped());
    game::TempFollowSettings second = first;
    second.targetCamSize = 30.0f;
    cam.TempFollow(second);
    EXPECT_FLOAT_EQ(cam.currentRunningSettings.targetCamSize, 4.0f);

    // A new target replaces the one in the follow already running. Since a stays at the origin and
    // b is at 50, passing x = 10 shows that the camera is heading for b.
    cam.settarget(&b.transform());
    EXPECT_EQ(cam.currentRunningSettings.target.get(), &b.transform());
    seconds(0.5);
    EXPECT_GT(cam.transform().position().x, 10.0f);

    seconds(3.0);
    EXPECT_TRUE(cam.TempCoroutineStoped());
    EXPECT_FLOAT_EQ(cam.gameObject().getComponent<engine::Camera>()->orthographicSize(),
                    cam.startCamSize);
}

TEST_F(CameraFollowTest, DefaultFollowsPlayOneAfterAnother) {
    game::CameraFollow& cam = makeCamera();
    engine::GameObject& t = engine_.createObject("t");
    cam.settarget(&t.transform());
    cam.AddDefaultTempCameraFollow();
    cam.AddDefaultTempCameraFollow();
    cam.OnStartRunning();
    seconds(4.0);  // 1.5 + 2 + 1 s each: the first is ending
    EXPECT_FALSE(cam.TempCoroutineStoped());
    // At 4.5 s each, the second follow spans 4.5 to 9 s: this check falls at 6 s and the last at
    // 10 s. Follows played side by side would both be over by now.
    seconds(2.0);
    EXPECT_FALSE(cam.TempCoroutineStoped());  // the second plays after the first
    seconds(4.0);
    EXPECT_TRUE(cam.TempCoroutineStoped());
}

TEST_F(CameraFollowTest, AStateHoldsTheFramingUntilReturned) {
    game::CameraFollow& cam = makeCamera();
    engine::GameObject& t = engine_.createObject("t");
    cam.settarget(&t.transform());
    game::CameraState state;
    state.center = {20.0f, 8.0f, 0.0f};
    state.size = 25.0f;
    cam.SetCameraState(state);
    EXPECT_FALSE(cam.ReturnFromCameraState());  // refused while the transition runs
    seconds(1.0);
    EXPECT_NEAR(cam.transform().position().x, 20.0f, 1e-3f);
    // The target moves away during the hold, so a camera still following it would leave x = 20.
    t.transform().setPosition({-30.0f, 0.0f, 0.0f});
    seconds(1.0);
    EXPECT_NEAR(cam.transform().position().x, 20.0f, 1e-3f);  // the follow stays off
    EXPECT_TRUE(cam.ReturnFromCameraState());
    seconds(1.0);
    // The bound is looser than the target's -30 to leave room for the follow offset.
    EXPECT_LT(cam.transform().position().x, -20.0f);
}

}  // namespace
