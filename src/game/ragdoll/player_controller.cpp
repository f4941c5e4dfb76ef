/*
 * Drives the stickman as a set of bodies, joints, sprites and hands, and throws it when the
 * vehicle hits a wall. start gathers the parts and sets joint limits, masses and gravity. Arrow
 * events keep ArrowDirec up to date, and the wall event uses the latest value to release the hands
 * and launch the bodies. Leaving an out-of-car zone is the other way out; isOutCar and isJumped
 * make each path run once and stop a throw after an exit.
 */
#include "game/ragdoll/player_controller.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/physics_utils.hpp"
#include "game/ragdoll/stickman_hand_control.hpp"
#include "game/ragdoll/stickman_player.hpp"
#include "game/ragdoll/stickman_run_access.hpp"
#include "game/run/game_manager.hpp"

namespace game {

void PlayerController::reflect(engine::TypeBuilder& b) {
    b.field("Gravity", &PlayerController::Gravity);
    b.field("rateJump", &PlayerController::rateJump);
    b.field("isPlayerMotor", &PlayerController::isPlayerMotor);
    b.field("ArrowDirec", &PlayerController::ArrowDirec);
    b.method("setlayerPhysic", &PlayerController::setlayerPhysic);
    b.method("OffGrab", &PlayerController::OffGrab);
    b.method("setJump", &PlayerController::setJump);
    b.method("SetOffVelocity", &PlayerController::SetOffVelocity);
}

void PlayerController::awake() {
    stickman = getComponent<StickmanPlayer>();
    RegisterListener(*this, EventID::OnGetDirecArrow, &PlayerController::OnGetDirecArrow);
    RegisterListener(*this, EventID::OnCarCollisionWall,
                     &PlayerController::OnCarCollisionWallEvent);
    subscribed_ = true;
}

// The flag pairs removal with the registration in awake, so a component destroyed before awake ran
// removes nothing.
void PlayerController::onDestroy() {
    if (!subscribed_) {
        return;
    }
    RemoveEvent(*this, EventID::OnGetDirecArrow, &PlayerController::OnGetDirecArrow);
    RemoveEvent(*this, EventID::OnCarCollisionWall, &PlayerController::OnCarCollisionWallEvent);
    subscribed_ = false;
}

void PlayerController::start() {
    isOutCar = false;
    // The parts must be gathered before the joint loop, which compares against the body and hand
    // lists; with an empty body list, joints between the stickman's own limbs would count as
    // outside ones and be skipped.
    collect();
    for (auto& joint : _MyHingeJoin2D) {
        // Grips to the vehicle keep their own, weaker limits: only the stickman's own joints
        // (connected inside the stickman, or to nothing) take the body limits.
        engine::Rigidbody2D* connected = joint->connectedBody();
        const bool inside =
            !connected || std::any_of(_MylistRigi.begin(), _MylistRigi.end(),
                                      [&](const auto& body) { return body.get() == connected; });
        const bool grip = std::any_of(Hands.begin(), Hands.end(), [&](const auto& hand) {
            return hand && hand->ownsJoint(*joint);
        });
        if (!inside || grip) {
            continue;
        }
        joint->setAutoConfigureConnectedAnchor(false);
        joint->setBreakForce(kJointBreakLimit);
        joint->setBreakTorque(kJointBreakLimit);
    }
    SetAllRigibody(Gravity);
}

// The lists are cleared first so that a repeated call does not add a part twice. LocalpositionCpn
// is filled alongside _MylistRigi, so the same index in both refers to the same body.
void PlayerController::collect() {
    _MylistRigi.clear();
    _MyHingeJoin2D.clear();
    _MySprites.clear();
    LocalpositionCpn.clear();
    VeloZero.clear();
    for (auto* body : gameObject().getComponentsInChildren<engine::Rigidbody2D>(true)) {
        _MylistRigi.emplace_back(body);
        LocalpositionCpn.push_back(body->transform().localPosition());
    }
    for (auto* joint : gameObject().getComponentsInChildren<engine::HingeJoint2D>(true)) {
        _MyHingeJoin2D.emplace_back(joint);
    }
    for (auto* sprite : gameObject().getComponentsInChildren<engine::SpriteRenderer>(true)) {
        _MySprites.emplace_back(sprite);
    }
    findHands();
}

void PlayerController::findHands() {
    Hands.clear();
    for (auto* hand : gameObject().getComponentsInChildren<StickmanhandControl>(true)) {
        Hands.emplace_back(hand);
    }
}

bool PlayerController::grounded() const {
    return stickman && stickman->isGrounded;
}

// The hand list is rebuilt on each call here and in OffGrab, so hands added or removed since start
// are taken into account. The break force is set before the grab state, and depends on whether the
// stickman rides a motor.
void PlayerController::SetHandControl(engine::Rigidbody2D* rigi, bool isState) {
    findHands();
    for (auto& hand : Hands) {
        hand->setBreakForce(isPlayerMotor ? kMotorGripBreakForce : kGripBreakForce);
        hand->SetIsGrabMobile(rigi, isState);
    }
}

void PlayerController::OffGrab() {
    findHands();
    for (auto& hand : Hands) {
        hand->SetIsGrabMobile();
    }
}

// Turns an aim angle in degrees into a share of full strength. Angles below 20 count as 20, giving
// 20 / 70, about 0.29; 45 gives about 0.64; from 70 upward the result is 1. Negative angles
// therefore get the 20 degree minimum.
float PlayerController::launchFactor(float a) {
    return std::clamp(std::clamp(a, 20.0f, 90.0f) / 70.0f, 0.0f, 1.0f);
}

// Only the direction of the aim matters, since it is normalized first. With rateJump 100, an aim
// at 45 degrees gives a force about 64 long.
engine::Vec2 PlayerController::launchForce(engine::Vec2 aim, float rateJump) {
    const engine::Vec2 dir = aim.normalized();
    const float k = launchFactor(PhysicsUtils::GetSignedAngle(dir));
    return dir * (k * rateJump);
}

void PlayerController::setJump() {
    const engine::Vec2 force = launchForce(ArrowDirec, rateJump);
    for (auto& body : _MylistRigi) {
        if (!body) {
            continue;
        }
        // Clearing the old velocity makes the launch depend on the aim alone. Because the impulse
        // is scaled by mass, each body gains the same velocity, force * kLaunchStep, and the limbs
        // leave together instead of pulling at their joints.
        body->setVelocity({});
        // One step's worth of the force, as an impulse: the throw does not weaken when the
        // step shrinks under slow motion.
        body->addImpulse(force * (kLaunchStep * body->mass()));
    }
}

// Unlike setJump, this applies a plain force with no mass factor, so heavier bodies would gain
// less speed. Direc is not normalized, so its length scales the result, and its z is dropped.
void PlayerController::SetVerticalForce(float Force, engine::Vec3 Direc) {
    for (auto& body : _MylistRigi) {
        if (!body) {
            continue;
        }
        body->setVelocity({});
        body->addForce(engine::Vec2{Direc.x, Direc.y} * Force);
    }
}

void PlayerController::setvelocity(engine::Vec2 velo) {
    for (auto& body : _MylistRigi) {
        if (body) {
            body->setVelocity(velo);
        }
    }
}

void PlayerController::SetOffVelocity() {
    setvelocity({});
}

void PlayerController::setIsKillnematicAll(bool istrue) {
    for (auto& body : _MylistRigi) {
        if (body) {
            body->setIsKinematic(istrue);
        }
    }
}

// Automatic mass is turned off so that the fixed mass of 1 stands. Every limb then weighs the same
// whatever its size.
void PlayerController::SetAllRigibody(float gra) {
    for (auto& body : _MylistRigi) {
        if (body) {
            body->setUseAutoMass(false);
            body->setMass(1.0f);
            body->setGravityScale(gra);
        }
    }
}

void PlayerController::SetLayerSprite(const std::string& idex) {
    for (auto& sprite : _MySprites) {
        if (sprite) {
            sprite->setSortingLayerName(idex);
        }
    }
}

// This goes through the sprites, not the bodies, so only objects that carry a collected sprite
// change layer.
void PlayerController::setlayerPhysic() {
    for (auto& sprite : _MySprites) {
        if (sprite) {
            sprite->gameObject().setLayer(kThrownLayer);
        }
    }
}

// The sender may pass the aim as a Vec3, whose z is ignored, or as a Vec2. A payload of another
// type leaves the previous aim in place.
void PlayerController::OnGetDirecArrow(const EventParam& param) {
    if (const auto* v3 = param.as<engine::Vec3>()) {
        ArrowDirec = {v3->x, v3->y};
    } else if (const auto* v2 = param.as<engine::Vec2>()) {
        ArrowDirec = *v2;
    }
}

// A grounded, already thrown or already exited stickman ignores the hit. isJumped is set before
// the other steps, so a further wall event cannot start a second throw. The hands are told to let
// go before setJump applies the launch.
void PlayerController::OnCarCollisionWallEvent() {
    if (grounded() || isOutCar || isJumped) {
        return;
    }
    isJumped = true;
    OffGrab();
    if (GameManager* gm = stickman_run::manager(engine())) {
        gm->SetOffWall();
    }
    setJump();
    SetLayerSprite("Player");
}

void PlayerController::onTriggerExit(engine::Collider2D& other) {
    engine::GameObject& zone = other.gameObject();
    // The zones may overlap or be left more than once, yet OnOutCar is posted a single time
    // because isOutCar is set on the first exit.
    if ((zone.compareTag("OUTCAR") || zone.compareTag("OUTCAR2")) && !isOutCar) {
        isOutCar = true;
        OffGrab();
        PostEvent(*this, EventID::OnOutCar);
    }
    if (zone.compareTag("CheckOutCar")) {
        // The call is delayed by 1.0 and names the method by string, matching the name registered
        // in reflect, so a rename has to change both. It does not depend on isOutCar.
        invoke("setlayerPhysic", 1.0f);
    }
}

}  // namespace game
