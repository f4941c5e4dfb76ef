/*
 * Drives the shipped vehicle prefabs along a straight track into a wall, once without and once
 * with a launch zone in front of it. Track sets up an engine over the shipped assets and builds
 * the ground, the wall and, on request, the zone. A test then places a vehicle, lets it settle,
 * holds the gas until the controller reports a collision and compares the damage, the launch event
 * and the death flag. Both tests run for each name in the list at the end.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/anim_module.hpp"
#include "engine/assets/prefab.hpp"
#include "engine/assets/resources.hpp"
#include "engine/audio/sound_manager.hpp"
#include "engine/camera/camera_module.hpp"
#include "engine/engine.hpp"
#include "engine/particles/particle_module.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/wheel_joint2d.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_assets.hpp"
#include "engine/ui/ui_types.hpp"
#include "game/core/core_state.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/game_types.hpp"
#include "game/vehicles/carbroken_controller.hpp"
#include "game/vehicles/simple_car_controller.hpp"
#include "game/vehicles/wheel_joint_car_movement.hpp"
#include "support/asset_config.hpp"

namespace {

// Every shipped vehicle, on flat ground with a wall ahead, driven with the gas held.
class ShippedVehicle : public ::testing::TestWithParam<std::string> {};

struct Track {
    // The game and render types, the sprite loader and the modules are all in place before the
    // core starts and the resources are attached, so a vehicle prefab loaded later finds them
    // there.
    explicit Track(bool launchZone) : e(test_support::assetConfig()) {
        game::registerGameTypes(e);
        engine::registerRenderTypes(e.types());
        engine::addSpriteLoader(e.resources());
        engine::SoundManager::install(e);
        engine::installUi(e);
        engine::CameraModule::install(e);
        engine::AnimationModule::install(e);
        engine::ParticleModule::install(e);
        game::startCore(e);
        e.resources().attach();
        {
            engine::Engine::Batch batch(e);
            auto& ground = e.createObject("Ground");
            ground.setLayer(8);
            // The box is 2 high and centred at y -1, so its upper face lies at y 0.
            ground.transform().setPosition({0, -1, 0});
            ground.addComponent<engine::BoxCollider2D>().setSize({400, 2});
            auto& wall = e.createObject("Wall");
            wall.setTag("WALL");
            wall.setLayer(8);
            // The wall is 1 wide, so its near face is at x 44.5, and it stands on the ground from
            // y 0 to 10.
            wall.transform().setPosition({45, 5, 0});
            wall.addComponent<engine::BoxCollider2D>().setSize({1, 10});
            if (launchZone) {
                auto& zone = e.createObject("LaunchZone");
                zone.setTag("OUTCAR2");
                // The zone covers x 37 to 39 and starts below the ground's surface, so a car on
                // the ground cannot miss it on the way to the wall. Being a trigger, it does not
                // stop the car.
                zone.transform().setPosition({38, 3, 0});
                auto& box = zone.addComponent<engine::BoxCollider2D>();
                box.setSize({2, 8});
                box.setIsTrigger(true);
            }
        }
    }
    // Puts the vehicle at x 0, a little above the ground, and runs 60 frames, one second, so that
    // the drop is over before a test notes the start position or gives gas.
    engine::GameObject& place(const std::string& name) {
        auto prefab = e.resources().load<engine::Prefab>("Car/CarPrebs/" + name);
        engine::GameObject& car = e.resources().instantiate(*prefab, engine::Vec3{0, 1.5f, 0});
        for (int i = 0; i < 60; ++i) {
            e.frame();  // settle on the ground
        }
        return car;
    }
    // Holds the gas until the car hit the wall (at most 8 s).
    void driveToTheWall(game::SimpleCarController& controller) {
        controller.isGasing = true;
        // The loop ends after 480 frames even if the wall was not reached, so callers have to
        // check isCollision themselves. The gas is still held on return.
        for (int i = 0; i < 60 * 8 && !controller.isCollision; ++i) {
            e.frame();
        }
    }
    int wallPosts() {
        const auto& posts = game::CoreState::of(e).posts();
        auto it = posts.find(game::EventID::OnCarCollisionWall);
        return it == posts.end() ? 0 : it->second;
    }

    engine::Engine e;
};

TEST_P(ShippedVehicle, DrivesToTheWallAndBreaks) {
    Track track(false);
    engine::GameObject& car = track.place(GetParam());
    auto* controller = car.getComponent<game::SimpleCarController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->MyCarInfo) << "the template names its catalogue entry";
    ASSERT_NE(car.getComponent<game::WheelJointCarMovement>(), nullptr);
    EXPECT_GE(car.getComponents<engine::WheelJoint2D>().size(), 2u);
    ASSERT_TRUE(controller->_Carbroken);
    EXPECT_FALSE(controller->_Carbroken->ListObjectNormalDame.empty());
    EXPECT_TRUE(controller->postionInstantPlayer);
    EXPECT_TRUE(controller->PositionArrow);

    const float startX = car.transform().position().x;
    track.driveToTheWall(*controller);
    // The car starts near x 0 and the wall begins at 44.5, so asking for 30 leaves over 14 units
    // for the car's length and for being thrown back.
    EXPECT_GT(car.transform().position().x, startX + 30.0f) << "drives right";
    ASSERT_TRUE(controller->isCollision) << "reaches the wall within 8 s";
    EXPECT_GT(controller->tempcol, 0.0f);
    EXPECT_GT(controller->_Carbroken->brokenPieces(), 0);
    // The crash alone costs pieces. The launch event and the death flag need the zone as well,
    // which this track does not have.
    EXPECT_EQ(track.wallPosts(), 0) << "unarmed: no launch";
    EXPECT_FALSE(controller->isDeath);
}

// Through the launch zone at full throttle: armed, so the wall throws everything and launches.
TEST_P(ShippedVehicle, ArmedInTheLaunchZoneItLaunchesAtTheWall) {
    Track track(true);
    engine::GameObject& car = track.place(GetParam());
    auto* controller = car.getComponent<game::SimpleCarController>();
    ASSERT_NE(controller, nullptr);
    track.driveToTheWall(*controller);
    ASSERT_TRUE(controller->isCollision);
    // The drive stops in the first frame that shows the collision, so the launch, the death and
    // the emptied piece lists must all have happened by the end of that frame. The count of
    // exactly 1 also rules out a second post by another contact in the same crash.
    EXPECT_TRUE(controller->isMaxForce);
    EXPECT_EQ(track.wallPosts(), 1);
    EXPECT_TRUE(controller->isDeath);
    EXPECT_TRUE(controller->_Carbroken->ListObjectNormalDame.empty());
    EXPECT_TRUE(controller->_Carbroken->ListObjectNormalDame1.empty());
    EXPECT_TRUE(controller->_Carbroken->ListObjectNormalDame2.empty());
    std::printf("%s: armed crash at damage %.1f, %d pieces off\n", GetParam().c_str(),
                controller->tempcol, controller->_Carbroken->brokenPieces());
}

// Each name is the last part of a path under Car/CarPrebs/. Four names and two tests give eight
// runs, and a vehicle added here gets both tests.
INSTANTIATE_TEST_SUITE_P(Catalogue, ShippedVehicle,
                         ::testing::Values("Standart", "MotorBike", "Tank", "SportCar"));

}  // namespace
