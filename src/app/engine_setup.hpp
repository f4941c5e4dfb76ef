#pragma once

namespace engine {
class Engine;
}

namespace app {

// Everything a fresh engine needs before data is attached: the game's types, the sound
// manager, the interface and the "scene_log" report section. Runs and validation share it, so
// both know the same types.
void setUpEngine(engine::Engine& engine);

}  // namespace app
