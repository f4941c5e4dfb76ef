/*
 * Finds the player's position for other code, preferring the run controller's stickman over a tag
 * search, and returns an empty optional when both fail.
 */
#include "game/vehicles/player_locator.hpp"

#include "engine/engine.hpp"
#include "game/run/game_manager.hpp"

namespace game {

std::optional<engine::Vec3> locatePlayer(engine::Engine& engine) {
    if (GameManager* gm = GameManager::InstanceIfExist(engine); gm && gm->Player) {
        return gm->Player->transform().position();
    }
    if (engine::GameObject* limb = engine.findWithTag("Player")) {
        return limb->transform().position();
    }
    return std::nullopt;
}

}  // namespace game
