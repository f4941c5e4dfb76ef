/*
 * Finds the stickman's two controllers, keeps them in GameManager and lets the run code act
 * through them. resolve() has to run after Player changes; while a link is empty, the actions do
 * nothing and the readers return defaults.
 */
#include "game/run/player_link.hpp"

#include "game/ragdoll/player_controller.hpp"
#include "game/ragdoll/stickman_player.hpp"
#include "game/run/game_manager.hpp"

namespace game::player_link {

void resolve(GameManager& gm) {
    if (!gm.Player) {
        gm._PlayerCtrl = nullptr;
        gm._StickmanPlayer = nullptr;
        return;
    }
    gm._PlayerCtrl = gm.Player->getComponent<PlayerController>();
    gm._StickmanPlayer = gm.Player->getComponent<StickmanPlayer>();
}

// One missing controller is enough to look both up again.
void resolveIfMissing(GameManager& gm) {
    if (gm.Player && (!gm._PlayerCtrl || !gm._StickmanPlayer)) {
        resolve(gm);
    }
}

void setLaunchForce(GameManager& gm, float force) {
    if (PlayerController* pc = gm._PlayerCtrl.get()) {
        pc->rateJump = force;
    }
}

void gripVehicle(GameManager& gm, engine::Rigidbody2D* vehicleBody) {
    if (PlayerController* pc = gm._PlayerCtrl.get()) {
        pc->SetHandControl(vehicleBody, true);
    }
}

void offGrab(GameManager& gm) {
    if (PlayerController* pc = gm._PlayerCtrl.get()) {
        pc->OffGrab();
    }
}

bool isOutCar(const GameManager& gm) {
    const PlayerController* pc = gm._PlayerCtrl.get();
    return pc && pc->isOutCar;
}

// found tells whether the numbers and state come from a StickmanPlayer; otherwise they are
// defaults and state is empty. isOutCar comes from the other controller, so it is filled in
// independently of found.
RunValues values(const GameManager& gm) {
    RunValues v;
    if (const StickmanPlayer* sp = gm._StickmanPlayer.get()) {
        v.found = true;
        v.airTime = sp->airTime;
        v.maxXPos = sp->maxXPos;
        v.maxYPos = sp->maxYPos;
        const std::string* name = engine::EnumTraits<StickmanPlayerState>::info().nameOf(
            static_cast<int>(sp->playerState));
        // A state value without a registered name is reported as "alive".
        v.state = name ? *name : "alive";
    }
    v.isOutCar = isOutCar(gm);
    return v;
}

}  // namespace game::player_link
