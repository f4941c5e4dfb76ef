/*
 * Checks how button presses reach the run: holding aim shows the arrow and its release posts a
 * direction, while gas starts the run and drives the vehicle. A press takes effect in the next
 * frame, so the tests press, step a frame, then look at the manager or at a listener that records
 * the posts. The last test reloads a level, after which gas has to act on the new vehicle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/event_bus.hpp"
#include "game/run/input_manager.hpp"
#include "game/run/run_test_support.hpp"
#include "game/vehicles/arrow_auto_rotate.hpp"
#include "game/vehicles/simple_car_controller.hpp"

namespace {

class AimListener : public engine::Component {
public:
    void onAim(const engine::Vec3* direction) {
        // Noted at the moment of the post and before the null check, so a post without a direction
        // still adds an entry here but none to directions.
        arrowShownWhenPosted.push_back(arrow && arrow->activeSelf());
        if (direction) {
            directions.push_back(*direction);
        }
    }
    engine::Ref<engine::GameObject> arrow;
    std::vector<engine::Vec3> directions;
    std::vector<bool> arrowShownWhenPosted;
};

class InputManagerTest : public run_test::RunTest {
protected:
    void SetUp() override {
        openLevel("LV0");
        engine::GameObject& arrow = engine_.createObject("Arrow");
        engine::GameObject& swing = engine_.createObject("Swing", &arrow.transform());
        auto_ = &swing.addComponent<game::ArrowAutoRotate>();
        arrow.setActive(false);
        gm().Arrow = &arrow;
        game::InputManager::Instance(engine_);
        listener_ = &engine_.createObject("listener").addComponent<AimListener>();
        listener_->arrow = &arrow;
        game::RegisterListener(*listener_, game::EventID::OnGetDirecArrow, &AimListener::onAim);
        frames(1);
    }

    game::ArrowAutoRotate* auto_ = nullptr;
    AimListener* listener_ = nullptr;
};

TEST_F(InputManagerTest, HoldingAimShowsTheSwingingArrowAndReleasePostsItsDirection) {
    engine_.input().press(game::InputManager::kDirec);
    frames(1);
    EXPECT_TRUE(gm().Arrow->activeSelf());
    EXPECT_TRUE(gm().ArrowFollowCar);
    EXPECT_TRUE(auto_->isActive);
    frames(20);
    engine_.input().release(game::InputManager::kDirec);
    // Read after the release but before the frame that handles it, so this is the direction the
    // arrow last had, and the post has to carry the same one.
    const engine::Vec3 aimed = auto_->ArrDirrec;
    frames(1);
    EXPECT_FALSE(gm().Arrow->activeSelf());
    EXPECT_FALSE(auto_->isActive);
    ASSERT_EQ(listener_->directions.size(), 1u);
    EXPECT_FLOAT_EQ(listener_->directions[0].x, aimed.x);
    EXPECT_FLOAT_EQ(listener_->directions[0].y, aimed.y);
    EXPECT_FALSE(listener_->arrowShownWhenPosted[0]);  // hidden before the launch is posted
}

TEST_F(InputManagerTest, PressAndReleaseInOneFramePostsOnce) {
    engine_.input().press(game::InputManager::kDirec);
    engine_.input().release(game::InputManager::kDirec);
    frames(1);
    // Both edges fall between two frames, so the manager must handle press and release in the same
    // step and leave the arrow hidden.
    EXPECT_EQ(listener_->directions.size(), 1u);
    EXPECT_FALSE(gm().Arrow->activeSelf());
}

TEST_F(InputManagerTest, GasWithoutAVehicleStillStartsTheRun) {
    ASSERT_FALSE(gm().Car);
    engine_.input().press(game::InputManager::kGas);
    frames(1);
    EXPECT_EQ(gm().gameState(), game::GameState::gameplay);
}

}  // namespace

namespace {

class InputAcrossReloadTest : public run_test::RunTest {
protected:
    InputAcrossReloadTest() {
        // Counting from zero, LV0 sits at build index 3, as in the other tests.
        engine_.scenes().setBuildList({"MainGamePlay", "Loading", "SelectMap", "LV0"});
    }
};

TEST_F(InputAcrossReloadTest, AfterAReloadGasDrivesTheNewVehicle) {
    engine_.scenes().switchNow("LV0");
    frames(2);
    engine::GameObject* first = gm().Car.get();
    ASSERT_NE(first, nullptr);
    // The reload builds a new vehicle, so gm().Car is read again below; `first` belongs to the old
    // scene.
    engine_.scenes().loadScene("LV0");
    frames(2);
    ASSERT_TRUE(gm().Car);
    auto* car = gm().Car->getComponent<game::SimpleCarController>();
    ASSERT_NE(car, nullptr);
    engine_.input().press(game::InputManager::kGas);
    frames(1);
    EXPECT_TRUE(car->isGasing);
    // The input manager's own reference must be the new controller, not one left from before the
    // reload.
    EXPECT_EQ(game::InputManager::InstanceIfExist(engine_)->_Car.get(), car);
}

}  // namespace
