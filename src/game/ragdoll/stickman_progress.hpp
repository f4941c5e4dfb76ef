#pragma once

namespace engine {
class Engine;
}

namespace game {

// The stickman's records feed the achievements.
namespace stickman_progress {
void CheckAchievement(engine::Engine& engine);
}

}  // namespace game
