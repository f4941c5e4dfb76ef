#include "game/menus/menu_fade.hpp"

#include "engine/engine.hpp"
#include "game/run/panel_fade.hpp"

namespace game {

void fadeMenuPanel(engine::Engine& engine, bool inOrOut, engine::GameObject* target) {
    // Menus fade their panels exactly as the run screen does.
    if (target) {
        fadeRunPanel(engine, inOrOut, *target);
    }
}

}  // namespace game
