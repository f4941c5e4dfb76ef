/*
 * Gives the ragdoll tests a running engine, builders for bodies and a way to fake contacts. The
 * fixture constructor registers the game types, starts the core, loads a small level and runs two
 * frames, so the managers exist before a test body begins. Tests then build a stickman and boxes,
 * run at least one frame so the new components start, and call play() when contacts should count.
 * From there they either pass contact() results to a limb's handlers or advance time with frames()
 * and seconds().
 */
#pragma once
// A level-like scene with a run controller and a run record, and a small stickman built in
// code: a torso root, a thigh and two hands, each a simulated limb with its controller.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/core_state.hpp"
#include "game/core/event_bus.hpp"
#include "game/game_types.hpp"
#include "game/ragdoll/player_controller.hpp"
#include "game/ragdoll/stickman_hand_control.hpp"
#include "game/ragdoll/stickman_physics_controller.hpp"
#include "game/ragdoll/stickman_physics_limb.hpp"
#include "game/ragdoll/stickman_player.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/race_stats_manager.hpp"
#include "support/asset_config.hpp"

namespace ragdoll_test {

inline constexpr int kGroundLayer = 8;

// A set of plain pointers to objects that the engine owns. Copies refer to the same stickman, and
// none of them may be used after the fixture's engine is gone.
struct Stickman {
    engine::GameObject* root = nullptr;
    engine::GameObject* thigh = nullptr;
    std::vector<engine::GameObject*> hands;
    game::PlayerController* pc = nullptr;
    game::StickmanPlayer* sp = nullptr;

    // The result is dereferenced unchecked, so `part` must have been built by RagdollTest::part or
    // carry a limb of its own.
    game::StickmanPhysicsLimb& limb(engine::GameObject* part) const {
        return *part->getComponent<game::StickmanPhysicsLimb>();
    }
    // Searched again on each call from the root down, so it also covers bodies added after the
    // stickman was built.
    std::vector<engine::Rigidbody2D*> bodies() const {
        return root->getComponentsInChildren<engine::Rigidbody2D>(true);
    }
};

class RagdollTest : public ::testing::Test {
protected:
    RagdollTest() : engine_(test_support::assetConfig()) {
        game::registerGameTypes(engine_);
        game::startCore(engine_);
        engine_.scenes().setBuildList({"MainGamePlay", "Loading", "SelectMap", "LV0"});
        // The level has to be registered before it is loaded by name. Its setup creates just the
        // two managers that the helpers below rely on.
        engine_.scenes().registerScene("LV0", [](engine::Engine& e) {
            e.createObject("RaceStatsManager").addComponent<game::RaceStatsManager>();
            e.createObject("GameManager").addComponent<game::GameManager>();
        });
        engine_.scenes().loadScene("LV0");
        frames(2);
    }

    // Both accessors dereference without a check, so they work only while the loaded level's
    // managers exist.
    game::GameManager& gm() { return *game::GameManager::InstanceIfExist(engine_); }
    game::RaceStatsManager& stats() { return *game::RaceStatsManager::instance(engine_); }
    int fractures() { return stats().currentRaceStats.fracturesCount; }
    void play() { gm().setgameState(game::GameState::gameplay); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine_.frame();
        }
    }
    // Converts at 60 frames per second. Adding 0.5 rounds to the nearest frame, so 0.1 s gives 6
    // frames even if the product lands slightly under 6.
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

    // One simulated part under `parent` (a root when null) at world `at`.
    engine::GameObject& part(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                             game::PhysicsLimbType type) {
        engine::GameObject& go =
            engine_.createObject(name, parent ? &parent->transform() : nullptr);
        // Tests of the thrown layer expect parts to start on 20.
        go.setLayer(20);
        go.setTag("Player");
        go.transform().setPosition({at.x, at.y, 0.0f});
        go.addComponent<engine::Rigidbody2D>();
        go.addComponent<engine::BoxCollider2D>().setSize({0.2f, 0.4f});
        go.addComponent<engine::SpriteRenderer>().setColor({0, 0, 0, 1});
        auto& limb = go.addComponent<game::StickmanPhysicsLimb>();
        limb.limbName = name;
        limb.physicsLimbType = type;
        auto& ctrl = go.addComponent<game::StickmanPhysicsController>();
        // The mask holds one bit per layer: layer 8 sets bit 8, the value 256. Contacts with other
        // layers do not ground the limb.
        ctrl.groundedLayerMask = 1 << kGroundLayer;
        return go;
    }

    // The default limit of 400 is far from the 25000 that the body joints get at start, so a test
    // can see that the start really changed it. Both objects need their Rigidbody2D first.
    engine::HingeJoint2D& hinge(engine::GameObject& child, engine::GameObject& parent,
                                float breakLimit = 400.0f) {
        auto& j = child.addComponent<engine::HingeJoint2D>();
        j.setConnectedBody(parent.getComponent<engine::Rigidbody2D>());
        j.setBreakForce(breakLimit);
        j.setBreakTorque(breakLimit);
        return j;
    }

    // Built in one batch: nothing has started until the next frame. With `asRunPlayer` the
    // run controller knows it as the run's stickman.
    Stickman stickman(engine::Vec2 at = {0.0f, 5.0f}, bool asRunPlayer = true) {
        Stickman s;
        {
            // The inner scope ends the batch before the stickman is returned. Inside it the
            // hinges, limbs and controllers can be wired up in any state without a half-built
            // stickman starting.
            engine::Engine::Batch batch(engine_);
            s.root = &part("body", nullptr, at, game::PhysicsLimbType::root);
            s.thigh =
                &part("LL1", s.root, at + engine::Vec2{0.0f, -0.5f}, game::PhysicsLimbType::child);
            hinge(*s.thigh, *s.root);
            for (const char* name : {"IT1", "IT2"}) {
                engine::GameObject& hand =
                    part(name, s.root, at + engine::Vec2{0.3f, 0.0f}, game::PhysicsLimbType::child);
                hinge(hand, *s.root);
                hand.addComponent<game::StickmanhandControl>();
                s.hands.push_back(&hand);
            }
            s.pc = &s.root->addComponent<game::PlayerController>();
            s.sp = &s.root->addComponent<game::StickmanPlayer>();
        }
        if (asRunPlayer) {
            // All three fields are set together, because the run controller should not follow the
            // body of one stickman and the controller of another.
            gm().Player = s.root;
            gm()._PlayerCtrl = s.pc;
            gm()._StickmanPlayer = s.sp;
        }
        return s;
    }

    // A static or dynamic box on `layer`.
    engine::GameObject& box(const std::string& name, engine::Vec2 at, engine::Vec2 size, int layer,
                            bool dynamic = false) {
        engine::GameObject& go = engine_.createObject(name);
        go.setLayer(layer);
        go.transform().setPosition({at.x, at.y, 0.0f});
        // A dynamic box has gravity off, so it stays put until something pushes it. A static one
        // gets no Rigidbody2D at all.
        if (dynamic) {
            go.addComponent<engine::Rigidbody2D>().setGravityScale(0.0f);
        }
        go.addComponent<engine::BoxCollider2D>().setSize(size);
        return go;
    }

    // A contact of `part` with `other` at relative speed `speed`, as the physics step reports it.
    static engine::Collision2D contact(engine::GameObject& part, engine::GameObject& other,
                                       float speed) {
        engine::Collision2D c;
        c.thisObject = &part;
        c.thisRigidbody = part.getComponent<engine::Rigidbody2D>();
        c.otherObject = &other;
        c.otherRigidbody = other.getComponent<engine::Rigidbody2D>();
        c.otherCollider = other.getComponent<engine::Collider2D>();
        // Purely vertical, so its length is the given speed whatever the positions of the two
        // objects. Exit and stay contacts in the tests pass 0.
        c.relativeVelocity = {0.0f, speed};
        engine::ContactPoint2D p;
        // The contact point is simply the centre of `part`, not a point on its surface.
        p.point = {part.transform().position().x, part.transform().position().y};
        p.normal = {0.0f, 1.0f};
        c.contacts.push_back(p);
        return c;
    }

    engine::Engine engine_;
};

}  // namespace ragdoll_test
