/*
 * Answers questions about the current run, looking the managers up on every call instead of
 * keeping pointers to them. Without a game manager the state checks give false and the object
 * lookups give null, so callers must test what they receive.
 */
#include "game/ragdoll/stickman_run_access.hpp"

#include "game/ragdoll/player_controller.hpp"
#include "game/ragdoll/stickman_player.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/logic_manager.hpp"

namespace game::stickman_run {

GameManager* manager(engine::Engine& engine) {
    return GameManager::InstanceIfExist(engine);
}

bool inGameplay(engine::Engine& engine) {
    GameManager* gm = manager(engine);
    return gm && gm->gameState() == GameState::gameplay;
}

bool paused(engine::Engine& engine) {
    GameManager* gm = manager(engine);
    // Pause is a flag separate from the game state, and inGameplay does not look at it.
    return gm && gm->pause;
}

bool freeTrial(engine::Engine& engine) {
    LogicManager* logic = LogicManager::instance(engine);
    return logic && logic->isFreeTrial();
}

PlayerController* playerCtrl(engine::Engine& engine) {
    GameManager* gm = manager(engine);
    return gm ? gm->_PlayerCtrl.get() : nullptr;
}

StickmanPlayer* stickmanPlayer(engine::Engine& engine) {
    GameManager* gm = manager(engine);
    return gm ? gm->_StickmanPlayer.get() : nullptr;
}

engine::GameObject* player(engine::Engine& engine) {
    GameManager* gm = manager(engine);
    return gm ? gm->Player.get() : nullptr;
}

}  // namespace game::stickman_run
