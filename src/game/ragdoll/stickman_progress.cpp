#include "game/ragdoll/stickman_progress.hpp"

namespace game::stickman_progress {

void CheckAchievement(engine::Engine& /*engine*/) {}

}  // namespace game::stickman_progress
