#include "game/game_types.hpp"

#include "engine/scene/type_registry.hpp"
#include "game/core/core_types.hpp"

namespace game {

void registerGameTypes(engine::TypeRegistry& types) {
    registerCoreTypes(types);
}

}  // namespace game
