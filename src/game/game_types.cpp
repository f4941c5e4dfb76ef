#include "game/game_types.hpp"

#include "engine/engine.hpp"
#include "game/core/core_types.hpp"
#include "game/core/load_from_resources.hpp"

namespace game {

void registerGameTypes(engine::Engine& engine) {
    registerCoreTypes(engine.types());
    registerCoreDataTypes(engine.resources());
}

}  // namespace game
