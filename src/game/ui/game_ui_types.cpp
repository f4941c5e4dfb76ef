#include "game/ui/game_ui_types.hpp"

#include "engine/engine.hpp"

namespace game {

void registerGameUiTypes(engine::Engine&) {}

}  // namespace game
