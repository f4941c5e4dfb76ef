#pragma once

#include <filesystem>

namespace engine {
class Engine;
}

namespace app {

class InputRecorder;

// Gives the engine the game's replay hub: it learns each level's start state just before the
// level is built (the scene loader is wrapped for it), reads the level's input from `recorder`
// (attached to the engine, outliving it) and replays runs in hidden engines over `assetRoot`.
void attachReplay(engine::Engine& engine, const std::filesystem::path& assetRoot,
                  InputRecorder& recorder);

}  // namespace app
