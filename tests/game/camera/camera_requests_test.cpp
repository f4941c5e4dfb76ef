#include <gtest/gtest.h>

#include "engine/camera/pro_camera_2d.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/core/event_bus.hpp"
#include "game/run/run_test_support.hpp"

namespace {

// What the run asks of the follow camera in the shipped level.
class CameraRequestsTest : public run_test::RunTest {
protected:
    CameraRequestsTest() {
        engine_.scenes().setBuildList({"MainGamePlay", "Loading", "SelectMap", "LV0"});
    }
    engine::ProCamera2D& cam() { return *engine::ProCamera2D::instance(engine_); }
};

TEST_F(CameraRequestsTest, SetUpFollowsOnlyTheStickmanAtTheStoredSizeWithTheCarsOffset) {
    engine_.prefs().setFloat("SizeCamera", 12.0f);
    engine_.scenes().switchNow("LV0");
    frames(2);
    ASSERT_TRUE(gm().Player);
    const auto targets = cam().cameraTargets();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].target.get(), &gm().Player->transform());
    EXPECT_FLOAT_EQ(targets[0].influenceH, 1.0f);
    EXPECT_FLOAT_EQ(targets[0].influenceV, 1.0f);
    EXPECT_FLOAT_EQ(cam().screenSize(), 12.0f);
    auto car = gm().carInfo();
    ASSERT_TRUE(car);
    EXPECT_FLOAT_EQ(cam().overallOffset().x, car->OffsetCam.x);
    EXPECT_FLOAT_EQ(cam().overallOffset().y, car->OffsetCam.y);
}

// The throw is framed close enough for the flying stickman to read as a figure: 8 m half
// height (45 px a metre at 720 px), the flyer a little behind the centre.
TEST_F(CameraRequestsTest, WallHitClosesInOnTheLaunch) {
    engine_.scenes().switchNow("LV0");
    frames(2);
    EXPECT_FLOAT_EQ(cam().screenSize(), 9.0f) << "the drive's framing";
    game::PostEvent(gm(), game::EventID::OnCarCollisionWall);
    EXPECT_TRUE(cam().isZooming());
    seconds(6.0);  // the zoom runs on the camera's clock, through the slow motion
    EXPECT_FLOAT_EQ(cam().screenSize(), 8.0f);
    EXPECT_FLOAT_EQ(cam().overallOffset().x, 4.0f);
    EXPECT_FLOAT_EQ(cam().overallOffset().y, 1.0f);
}

}  // namespace
