#include "game/menus/menus_types.hpp"

#include "engine/engine.hpp"

namespace game {

void registerMenuTypes(engine::Engine&) {}

}  // namespace game
