#pragma once

namespace engine {
class Engine;
}

namespace game {

// Progress checks that belong to the achievements, which are not in the game yet.
namespace stickman_progress {
void CheckAchievement(engine::Engine& engine);
}

}  // namespace game
