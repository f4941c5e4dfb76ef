/*
 * Carries the stickman on a rocket from pick-up to release. The pick-up zone takes him out of
 * physics, hangs him below itself and starts the path; the rocket notices the running path and
 * lights its particles. The zone's `isconfiged` tells the rocket whether it has a rider, and each
 * way a flight ends goes through one release that hands him back to physics.
 */
#include "game/level/rockets/rocket.hpp"

#include "engine/engine.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/core/physics_utils.hpp"
#include "game/level/level_fx.hpp"
#include "game/level/movers.hpp"
#include "game/ragdoll/player_controller.hpp"
#include "game/ragdoll/stickman_control_rotate.hpp"
#include "game/run/game_manager.hpp"

namespace game {

void rocketConfigPlayer::onTriggerEnter(engine::Collider2D& other) {
    if (isconfiged || other.gameObject().tag() != "Player") {
        return;
    }
    // Set before the player is looked up, so the zone is used up by the first touch even if there
    // is nobody to seat.
    isconfiged = true;
    GameManager* gm = GameManager::InstanceIfExist(engine());
    if (!gm || !gm->Player) {
        return;
    }
    engine::GameObject& player = *gm->Player;
    // He is put on the zone before being parented, so the ride carries him from this spot.
    player.transform().setPosition(transform().position());
    if (auto* grab = player.getComponentInChildren<StickmanGrabRocketController>(true)) {
        grab->SetStateGrab(true);
    }
    if (PlayerController* ctrl = gm->_PlayerCtrl.get()) {
        ctrl->transform().setParent(&transform(), true);
        ctrl->SetOffVelocity();
        // The argument is a gravity value: releaseRider() gives GetGravity() back through the same
        // call.
        ctrl->SetAllRigibody(0.0f);
        ctrl->setIsKillnematicAll(true);
    }
    if (auto* path = gameObject().getComponentInParent<WayPoints>()) {
        path->isactive = true;
    }
}

void rocketController::reflect(engine::TypeBuilder& b) {
    b.field("particles", &rocketController::particles)
        .field("layersEnems", &rocketController::layersEnems)
        .field("positionConfig", &rocketController::positionConfig);
}

void rocketController::start() {
    setOnOff(false);
    Ways = getComponent<WayPoints>();
    // Without a pick-up zone `rocketconfig` stays empty, and releaseRider() then does nothing.
    if (positionConfig) {
        rocketconfig = positionConfig->gameObject().getComponent<rocketConfigPlayer>();
    }
    if (GameManager* gm = GameManager::InstanceIfExist(engine()); gm && gm->Player) {
        stickmanControl = gm->Player->getComponentInChildren<StickmanControlRotate>(true);
    }
}

void rocketController::update() {
    if (NeverActive && Ways && Ways->isactive) {
        NeverActive = false;
        setOnOff(true);
    }
    // Asked on every frame after the path's end; `released` makes the repeats do nothing.
    if (Ways && Ways->finished()) {
        releaseRider();
    }
}

void rocketController::setOnOff(bool on) {
    for (auto& p : particles) {
        if (p) {
            p->setActive(on);
        }
    }
}

void rocketController::setisactive(bool on) {
    if (Ways) {
        Ways->isactive = on;
    }
}

void rocketController::releaseRider() {
    // A rocket that never picked him up must not touch him, since what follows resets his parent,
    // velocity and gravity.
    if (released || !rocketconfig || !rocketconfig->isconfiged) {
        return;
    }
    released = true;
    GameManager* gm = GameManager::InstanceIfExist(engine());
    PlayerController* ctrl = gm ? gm->_PlayerCtrl.get() : nullptr;
    if (!ctrl) {
        return;
    }
    ctrl->transform().setParent(nullptr, true);
    ctrl->SetOffVelocity();
    ctrl->SetAllRigibody(ctrl->GetGravity());
    ctrl->setIsKillnematicAll(false);
    if (auto* grab =
            ctrl->gameObject().getComponentInChildren<StickmanGrabRocketController>(true)) {
        grab->SetStateGrab(false);
    }
}

void rocketController::onTriggerEnter(engine::Collider2D& other) {
    if (isbombed || !PhysicsUtils::LayerIsInLayerMask(other.gameObject().layer(), layersEnems)) {
        return;
    }
    isbombed = true;
    const engine::Vec3 at = other.gameObject().transform().position();
    level_fx::showPooled(engine(), "Explosion 1", {at.x, at.y});
    level_fx::playSound(engine(), "explosion");
    // Released whether or not the pool had an explosion left.
    releaseRider();
    if (Ways) {
        Ways->isactive = false;
    }
    gameObject().setActive(false);
}

}  // namespace game
