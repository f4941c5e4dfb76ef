#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace app {

// Connects the engine to the game data: build list and scene loader. Returns an error
// message, empty on success.
std::string attachData(engine::Engine& engine);

}  // namespace app
