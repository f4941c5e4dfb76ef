/*
 * Gives the vehicle tests a car they can step and inspect without loading a scene or an asset.
 * CarRig creates the objects in one batch, hands the car controller its run link and steps one
 * frame, after which a test changes fields through the pointers and steps on. FakeRunLink answers
 * the controller from plain fields and counts what it is asked to do. The objects belong to the
 * engine passed in, so that engine must outlive the rig, and a pointer is of no use once its
 * object is destroyed.
 */
#pragma once
// A small vehicle built in code: body, two wheels on wheel joints, seat and wall pieces and
// break-up pieces in every grade, with a stand-in for the run around it.

#include <memory>
#include <vector>

#include "engine/engine.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/physics/wheel_joint2d.hpp"
#include "game/core/cars_info_objects_able.hpp"
#include "game/core/core_state.hpp"
#include "game/core/event_bus.hpp"
#include "game/vehicles/car_run_link.hpp"
#include "game/vehicles/carbroken_controller.hpp"
#include "game/vehicles/simple_car_controller.hpp"
#include "game/vehicles/wheel_joint_car_movement.hpp"

namespace vehicle_test {

// The first three fields are answers a test can change at any time, and the counters show how
// often the controller made a request. The defaults describe a run in progress with a bridge wall
// to take.
class FakeRunLink final : public game::CarRunLink {
public:
    bool isInMenu() const override { return inMenu; }
    bool isGameplay() const override { return gameplay; }
    // The call is counted before the answer is given, so a request turned down with hasWall false
    // counts too.
    bool takeBridgeWall() override {
        ++bridgeTaken;
        return hasWall;
    }
    void releasePlayerGrip() override { ++gripReleased; }
    bool isPlayerMotor() const override { return false; }
    void hideBottomButtons() override { ++bottomHidden; }
    void requestSlowMotion(float, float, float, float) override { ++slowMotions; }

    bool inMenu = false;
    bool gameplay = true;
    bool hasWall = true;
    int bridgeTaken = 0;
    int gripReleased = 0;
    int bottomHidden = 0;
    int slowMotions = 0;
};

struct CarRig {
    // Without a catalogue entry the rig makes a default one, so info is never empty unless a test
    // resets it. Passing one in lets a test set the car's values before the components start.
    explicit CarRig(engine::Engine& e, std::shared_ptr<game::CarsInfoObjectsAble> carInfo = {})
        : engine(e),
          info(carInfo ? std::move(carInfo) : std::make_shared<game::CarsInfoObjectsAble>()) {
        game::EventDispatcher::instance(e);  // the bus exists, as in a level
        {
            // The inner braces end the batch before the run link is set and the first frame runs.
            // By then the joints, the catalogue entry and the piece lists are all filled in, so no
            // component starts with half of its references.
            engine::Engine::Batch batch(e);
            body = &e.createObject("Car");
            body->transform().setPosition({0, 1, 0});
            bodyRb = &body->addComponent<engine::Rigidbody2D>();
            auto& shape = body->addComponent<engine::PolygonCollider2D>();
            shape.setPoints({{-1.5f, -0.3f}, {1.5f, -0.3f}, {1.5f, 0.4f}, {-1.5f, 0.4f}});
            for (float x : {-1.0f, 1.0f}) {
                auto& wheel = e.createObject("Wheel");
                wheel.transform().setPosition({x, 0.5f, 0});
                auto& rb = wheel.addComponent<engine::Rigidbody2D>();
                wheel.addComponent<engine::CircleCollider2D>();
                auto& joint = body->addComponent<engine::WheelJoint2D>();
                joint.setConnectedBody(&rb);
                // The anchor is local to the body, which stands at y 1, so -0.5 gives world height
                // 0.5, the height of the wheel's centre. Moving the body or a wheel alone would
                // start the joint under strain.
                joint.setAnchor({x, -0.5f});
                joint.setAutoConfigureConnectedAnchor(false);
                joints.push_back(&joint);
            }
            drive = &body->addComponent<game::WheelJointCarMovement>();
            broken = &body->addComponent<game::CarbrokenController>();
            car = &body->addComponent<game::SimpleCarController>();
            car->MyCarInfo = engine::AssetRef<game::CarsInfoObjectsAble>(info);
            car->_Carbroken = broken;
            // Each piece gets a collider but no rigid body of its own. loose() depends on that,
            // because it takes a rigid body as the sign that the piece has come off.
            auto piece = [&](const char* name) {
                engine::GameObject& o = e.createObject(name, &body->transform());
                o.transform().setLocalPosition({0.5f, 0.2f, 0});
                o.addComponent<engine::BoxCollider2D>().setSize({0.4f, 0.2f});
                return &o;
            };
            for (int i = 0; i < 2; ++i) {
                grade0.push_back(piece("bumper"));
                grade1.push_back(piece("door"));
                grade2.push_back(piece("roof"));
                specials.push_back(piece("mirror"));
            }
            chair = &e.createObject("Chair", &body->transform());
            wallPiece = &e.createObject("Wall", &body->transform());
            car->Chair = {chair};
            car->wall = {wallPiece};
            for (auto* o : grade0)
                broken->ListObjectNormalDame.emplace_back(o);
            for (auto* o : grade1)
                broken->ListObjectNormalDame1.emplace_back(o);
            for (auto* o : grade2)
                broken->ListObjectNormalDame2.emplace_back(o);
            for (auto* o : specials)
                broken->ListSpecial.emplace_back(o);
        }
        // The controller is given the address of a member of this rig. A copied or moved rig would
        // leave it pointing at the old link, and the engine should not be stepped once the rig is
        // gone.
        car->setRunLink(&link);
        e.frame();  // starts
    }

    // Expects a live piece. One that was destroyed in the meantime must not be passed in.
    static bool loose(const engine::GameObject* piece) {
        return piece->getComponent<engine::Rigidbody2D>() != nullptr;
    }
    static int looseCount(const std::vector<engine::GameObject*>& pieces) {
        int n = 0;
        for (auto* p : pieces)
            n += loose(p) ? 1 : 0;
        return n;
    }
    int wallPosts() const {
        const auto& posts = game::CoreState::of(engine).posts();
        auto it = posts.find(game::EventID::OnCarCollisionWall);
        return it == posts.end() ? 0 : it->second;
    }
    void runSeconds(float seconds) {
        // The cast cuts off the fraction and the extra frame makes up for it, so the time is fully
        // covered at 60 frames a second. 0.5 s gives 30 + 1 = 31 frames, and 0 s still runs one.
        const int frames = static_cast<int>(seconds * 60.0f) + 1;
        for (int i = 0; i < frames; ++i)
            engine.frame();
    }

    // Held by reference, which ties the rig to one engine for its whole life.
    engine::Engine& engine;
    std::shared_ptr<game::CarsInfoObjectsAble> info;
    FakeRunLink link;
    engine::GameObject* body = nullptr;
    engine::Rigidbody2D* bodyRb = nullptr;
    game::SimpleCarController* car = nullptr;
    game::WheelJointCarMovement* drive = nullptr;
    game::CarbrokenController* broken = nullptr;
    std::vector<engine::WheelJoint2D*> joints;
    std::vector<engine::GameObject*> grade0, grade1, grade2, specials;
    engine::GameObject* chair = nullptr;
    engine::GameObject* wallPiece = nullptr;
};

}  // namespace vehicle_test
