/*
 * Passes the fade on to fadePanel, which takes the target as a pointer.
 */
#include "game/run/panel_fade.hpp"

#include "game/ui/ui_fader.hpp"

namespace game {

void fadeRunPanel(engine::Engine& engine, bool inOrOut, engine::GameObject& target) {
    fadePanel(engine, inOrOut, &target);
}

}  // namespace game
