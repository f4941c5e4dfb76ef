#pragma once

namespace engine {
class Engine;
}

namespace game {

// Registers the start screen and the map screen components.
void registerMenuTypes(engine::Engine& engine);

}  // namespace game
