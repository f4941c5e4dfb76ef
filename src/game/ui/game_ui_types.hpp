#pragma once

namespace engine {
class Engine;
}

namespace game {

// Registers the screen fader, the material fade and the loading screen.
void registerGameUiTypes(engine::Engine& engine);

}  // namespace game
