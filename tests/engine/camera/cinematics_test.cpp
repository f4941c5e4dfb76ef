/*
 * Plays camera sequences frame by frame and checks where the camera stands, its view size and who
 * controls it. The fixture puts the follow camera and the cinematics on one object, so playing
 * must pause the follow, and finishing, stopping or disabling must release it. Expected positions
 * come from adding up the move, hold and return times of the sequence. The last tests cover bad
 * sequence data and a component that was given no sequence.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/data_error.hpp"
#include "engine/camera/camera_module.hpp"
#include "engine/camera/pro_camera_2d.hpp"
#include "engine/camera/pro_camera_2d_cinematics.hpp"
#include "engine/engine.hpp"

namespace {

using engine::CinematicSequence;
using engine::Engine;
using engine::GameObject;
using engine::Json;
using engine::ProCamera2D;
using engine::ProCamera2DCinematics;
using engine::Vec3;

const char* kTwoStops = R"({
    "points": [
        {"position": [10, 0], "moveTime": 0.5, "holdTime": 0.5, "ease": "linear", "size": 20},
        {"target": "Goal", "moveTime": 0.5, "holdTime": 0.25, "ease": "easeInOut"}
    ],
    "returnTime": 0.5,
    "returnEase": "linear"
})";

class CinematicsTest : public ::testing::Test {
protected:
    CinematicsTest() {
        e.addModule(std::make_unique<engine::CameraModule>(e));
        camObject = &e.createObject("MainCamera");
        camObject->transform().setPosition({0, 0, -10});
        cam = &camObject->addComponent<ProCamera2D>();
        // With no smoothing the follow reaches its goal in one frame, so positions can be compared
        // directly once control is handed back.
        cam->setFollowSmoothness(0, 0);
        cine = &camObject->addComponent<ProCamera2DCinematics>();
        GameObject& goal = e.createObject("Goal");
        goal.transform().setPosition({10, 10, 0});
        cine->setSequence(CinematicSequence::fromJson(Json::parse(kTwoStops), "cine.json"));
    }
    void seconds(float s) {
        // Adding 0.5 rounds to the nearest whole frame at 60 per second: 0.25 s gives 15.5, cut to
        // 15 frames.
        for (int i = 0, n = static_cast<int>(s * 60.0f + 0.5f); i < n; ++i) {
            e.frame();
        }
    }

    Engine e;
    GameObject* camObject = nullptr;
    ProCamera2D* cam = nullptr;
    ProCamera2DCinematics* cine = nullptr;
};

TEST_F(CinematicsTest, TravelsHoldsReturnsAndFinishesOnce) {
    int finished = 0;
    cine->setOnFinished([&] { ++finished; });
    cine->play();
    ASSERT_TRUE(cine->isPlaying());
    seconds(0.25f);
    EXPECT_NEAR(camObject->transform().position().x, 5.0f, 0.01f);  // linear, half way
    seconds(0.5f);                                                  // arrived, holding
    EXPECT_NEAR(camObject->transform().position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(cam->orthographicSize(), 20.0f, 1e-4f);
    // At 0.75 s the 0.5 s move is over and half of the 0.5 s hold has passed, so the index is
    // still 0.
    EXPECT_EQ(cine->currentPoint(), 0);
    seconds(0.75f);  // second stop: the named object
    EXPECT_EQ(cine->currentPoint(), 1);
    // The clock is at 1.5 s: the first stop ended at 1.0 and the second move took another 0.5, so
    // the camera has just reached Goal.
    EXPECT_NEAR(camObject->transform().position().y, 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(camObject->transform().position().z, -10.0f);
    seconds(0.75f);  // return to the follow point (no targets: where it stands) and the size
    // The second hold ends at 1.75 s and the return takes 0.5, so the sequence is over at 2.25 s,
    // the time reached here.
    EXPECT_FALSE(cine->isPlaying());
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(cam->orthographicSize(), 10.0f, 1e-4f);
    EXPECT_FALSE(cam->followPaused());
    seconds(1.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(CinematicsTest, FollowIsPausedWhilePlayingAndStopHandsBack) {
    GameObject& runner = e.createObject("runner");
    runner.transform().setPosition({-20, 0, 0});
    cam->addCameraTarget(runner.transform());
    cine->play();
    seconds(0.5f);
    EXPECT_NEAR(camObject->transform().position().x, 10.0f, 1e-4f);
    cine->stop();
    EXPECT_FALSE(cine->isPlaying());
    // The runner at -20 was ignored while the sequence played; a few frames after the stop the
    // camera must be on it.
    seconds(0.1f);
    EXPECT_FLOAT_EQ(camObject->transform().position().x, -20.0f);
}

TEST_F(CinematicsTest, DisablingMidWayEndsQuietlyAndFreesTheFollow) {
    int finished = 0;
    cine->setOnFinished([&] { ++finished; });
    cine->play();
    seconds(0.25f);
    cine->setEnabled(false);
    EXPECT_FALSE(cine->isPlaying());
    EXPECT_FALSE(cam->followPaused());
    // Disabling ends the sequence without calling the callback, whereas the explicit stop further
    // down does call it.
    EXPECT_EQ(finished, 0);
    cine->setEnabled(true);
    cine->play();
    cine->stop();
    EXPECT_EQ(finished, 1);  // the callback survived the quiet end
}

TEST_F(CinematicsTest, ReturnGoesToTheLiveFollowPoint) {
    GameObject& runner = e.createObject("runner");
    runner.transform().setPosition({-20, 0, 0});
    cam->addCameraTarget(runner.transform());
    cine->play();
    // All moves and holds add up to 1.75 s, so the runner is moved just as the return begins. The
    // camera must end at the new -30, not at the -20 that was current when play was called.
    seconds(1.75f);
    runner.transform().setPosition({-30, 0, 0});
    seconds(0.5f);
    EXPECT_FALSE(cine->isPlaying());
    EXPECT_NEAR(camObject->transform().position().x, -30.0f, 1e-3f);
}

TEST(CinematicSequenceData, BadValueNamesFileAndPath) {
    Json doc = Json::parse(R"({"points": [{"moveTime": "slow"}]})");
    try {
        CinematicSequence::fromJson(doc, "Cine/Level1.json");
        FAIL() << "expected a data error";
    } catch (const engine::DataError& err) {
        EXPECT_EQ(err.file(), "Cine/Level1.json");
        // The pointer gives the place inside the document, here the first point's moveTime, so a
        // wrong value can be found in a long sequence.
        EXPECT_NE(err.pointer().find("/points/0/moveTime"), std::string::npos) << err.pointer();
    }
}

TEST(CinematicSequenceData, EmptySequenceDoesNotPlay) {
    Engine e;
    e.addModule(std::make_unique<engine::CameraModule>(e));
    GameObject& cam = e.createObject("MainCamera");
    auto& cine = cam.addComponent<ProCamera2DCinematics>();
    cine.play();
    EXPECT_FALSE(cine.isPlaying());
}

}  // namespace
