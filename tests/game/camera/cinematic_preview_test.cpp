#include <gtest/gtest.h>

#include "engine/camera/pro_camera_2d.hpp"
#include "engine/camera/pro_camera_2d_cinematics.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/camera/camera_cenimatic_controller.hpp"
#include "game/core/event_bus.hpp"
#include "game/run/input_manager.hpp"
#include "game/run/run_test_support.hpp"
#include "game/vehicles/simple_car_controller.hpp"

namespace {

constexpr const char* kSeenKey = "CameraCenimatic_3";  // LV0 is build index 3

// The first-visit fly-over of the shipped LV0 and how it hands the run back.
class CinematicPreviewTest : public run_test::RunTest {
protected:
    CinematicPreviewTest() {
        engine_.scenes().setBuildList({"MainGamePlay", "Loading", "SelectMap", "LV0"});
        markPreviewsSeen(false);
    }
    void open() {
        engine_.scenes().switchNow("LV0");
        engine_.frame();
        ASSERT_TRUE(engine_.failure().empty()) << engine_.failure();
        ASSERT_NE(controller(), nullptr);
        ASSERT_NE(cine(), nullptr);
    }
    void until(double t) {
        while (engine_.time().unscaledTimeExact() < t) {
            engine_.frame();
        }
    }
    game::CameraCenimaticController* controller() {
        return game::CameraCenimaticController::InstanceIfExist(engine_);
    }
    engine::ProCamera2DCinematics* cine() {
        engine::GameObject* cam = engine_.findWithTag("MainCamera");
        return cam ? cam->getComponent<engine::ProCamera2DCinematics>() : nullptr;
    }
    bool seenStored() { return engine_.prefs().getInt(kSeenKey, 0) == 1; }
    bool controlsShown() { return shown("botomButton") && shown("btnHomeSplash"); }
    float cameraSize() { return engine::ProCamera2D::instance(engine_)->screenSize(); }
    // The stored camera size the preview hands back at.
    static constexpr float kStoredSize = 11.0f;
};

TEST_F(CinematicPreviewTest, FirstVisitFliesOverThenHandsBackTheControls) {
    engine_.prefs().setFloat("SizeCamera", kStoredSize);
    open();
    // Set up at once: the run controls hidden from the first frame (not flashed by a fade-out),
    // the home bar faded out, the visit stored before anything plays.
    for (int f = 0; f < 30; ++f) {
        ASSERT_FALSE(shown("botomButton")) << "frame " << f;
        ASSERT_FALSE(shown("OptionSlash")) << "frame " << f;
        engine_.frame();
    }
    until(1.0);
    EXPECT_FALSE(shown("botomButton"));
    EXPECT_FALSE(shown("btnHomeSplash"));
    EXPECT_FALSE(shown("BtnSkip"));
    EXPECT_TRUE(seenStored());
    EXPECT_FALSE(cine()->isPlaying());
    EXPECT_TRUE(game::CameraCenimaticController::holdsControls(engine_));

    // After the 2 s delay the camera flies, offering the skip, zoomed out over the stops.
    until(2.2);
    EXPECT_TRUE(cine()->isPlaying());
    EXPECT_TRUE(shown("BtnSkip"));
    until(3.5);
    EXPECT_GT(cameraSize(), 15.0f);
    EXPECT_GT(engine_.findWithTag("MainCamera")->transform().position().x, 60.0f);

    // Three stops of 1.2 + 0.8 s and a 1.5 s return: over by 9.5 s.
    until(9.6);
    EXPECT_FALSE(cine()->isPlaying());
    until(10.0);  // the skip button fades out
    EXPECT_TRUE(controlsShown());
    EXPECT_FALSE(shown("BtnSkip"));
    EXPECT_FLOAT_EQ(cameraSize(), kStoredSize);
    EXPECT_FALSE(game::CameraCenimaticController::holdsControls(engine_));
    EXPECT_TRUE(controller()->isCheck);
}

TEST_F(CinematicPreviewTest, KeysDoNotDriveUntilThePreviewHandsBack) {
    open();
    until(0.5);
    engine_.input().press(game::InputManager::kGas);
    engine_.input().press(game::InputManager::kDirec);
    until(3.0);
    auto* car = gm().Car->getComponent<game::SimpleCarController>();
    ASSERT_NE(car, nullptr);
    EXPECT_FALSE(car->isGasing);
    EXPECT_EQ(gm().gameState(), game::GameState::before_gameplay);
    EXPECT_FALSE(gm().Arrow->activeSelf());
    engine_.input().release(game::InputManager::kGas);
    engine_.input().release(game::InputManager::kDirec);

    until(10.0);
    engine_.input().press(game::InputManager::kGas);
    engine_.frame();
    EXPECT_TRUE(car->isGasing);
    EXPECT_EQ(gm().gameState(), game::GameState::gameplay);
}

TEST_F(CinematicPreviewTest, ASeenLevelOpensItsControlsAndNeverFlies) {
    engine_.prefs().setInt(kSeenKey, 1);
    open();
    EXPECT_TRUE(controlsShown());
    EXPECT_FALSE(game::CameraCenimaticController::holdsControls(engine_));
    until(4.0);
    EXPECT_FALSE(cine()->isPlaying());
    EXPECT_FALSE(shown("BtnSkip"));
}

// A trial offers the skip at once and does not count as the visit; a skip during the delay
// stops the delay, so the sequence never plays.
TEST_F(CinematicPreviewTest, TrialSkippedDuringTheDelayNeverPlaysAndStoresNothing) {
    engine_.prefs().setInt("ISFREETRIAL", 1);
    open();
    until(0.45);  // past every panel fade of the set-up
    EXPECT_TRUE(shown("BtnSkip"));
    EXPECT_FALSE(shown("botomButton"));
    until(0.5);
    gm().SkipPreview();
    EXPECT_TRUE(controller()->GetSkip());
    until(1.0);
    EXPECT_TRUE(controlsShown());
    EXPECT_FALSE(shown("BtnSkip"));
    EXPECT_FALSE(game::CameraCenimaticController::holdsControls(engine_));
    until(5.0);
    EXPECT_FALSE(cine()->isPlaying());
    EXPECT_FALSE(controller()->checktiming);
    EXPECT_FALSE(seenStored());
}

TEST_F(CinematicPreviewTest, SkipMidFlightStopsTheCameraAndRestoresOnce) {
    engine_.prefs().setFloat("SizeCamera", kStoredSize);
    open();
    until(4.0);
    ASSERT_TRUE(cine()->isPlaying());
    game::PostEvent(*controller(), game::EventID::OnSkipPreviewEvent);
    engine_.frame();
    EXPECT_FALSE(cine()->isPlaying());
    EXPECT_TRUE(shown("botomButton"));
    EXPECT_FLOAT_EQ(cameraSize(), kStoredSize);
    // A second skip is taken once: the button stays as it is.
    until(4.5);
    gui().BtnSkip->setActive(true);
    gm().SkipPreview();
    until(5.0);
    EXPECT_TRUE(shown("BtnSkip"));
}

// A cinematic with no points never plays; waiting for it would hide the controls for good.
TEST_F(CinematicPreviewTest, ACinematicWithoutPointsHandsBackWhenTheDelayEnds) {
    open();
    cine()->setSequence(engine::CinematicSequence{});
    until(1.9);
    EXPECT_FALSE(shown("botomButton"));
    until(2.2);
    EXPECT_TRUE(controlsShown());
    EXPECT_FALSE(game::CameraCenimaticController::holdsControls(engine_));
}

// Without a run controller the preview still flies and ends, and touches no panel.
TEST_F(CinematicPreviewTest, WithoutARunControllerItStillFliesAndEnds) {
    engine_.scenes().registerScene("LV0", [](engine::Engine& e) {
        engine::GameObject& cam = e.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<engine::ProCamera2D>();
        auto& c = cam.addComponent<engine::ProCamera2DCinematics>();
        engine::CinematicSequence seq;
        engine::CinematicPoint p;
        p.position = {30.0f, 5.0f};
        seq.points.push_back(p);
        seq.returnTime = 0.5f;
        c.setSequence(seq);
        addGui(e);
        e.createObject("Preview").addComponent<game::CameraCenimaticController>();
    });
    engine_.scenes().loadScene("LV0");
    engine_.frame();
    until(2.5);
    EXPECT_TRUE(cine()->isPlaying());
    until(5.0);
    EXPECT_FALSE(cine()->isPlaying());
    EXPECT_TRUE(controller()->isCheck);
    EXPECT_FALSE(shown("botomButton"));  // closed for the preview, never reopened
}

}  // namespace
