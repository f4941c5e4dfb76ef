#include "game/vehicles/player_locator.hpp"

#include "engine/engine.hpp"

namespace game {

std::optional<engine::Vec3> locatePlayer(engine::Engine& engine) {
    if (engine::GameObject* player = engine.findWithTag("Player")) {
        return player->transform().position();
    }
    return std::nullopt;
}

}  // namespace game
