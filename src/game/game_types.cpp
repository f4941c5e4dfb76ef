#include "game/game_types.hpp"

#include "engine/scene/type_registry.hpp"

namespace game {

void registerGameTypes(engine::TypeRegistry& types) { (void)types; }

}  // namespace game
