/*
 * Passes a request for an achievement check to the controller, or does nothing when there is none.
 */
#include "game/ragdoll/stickman_progress.hpp"

#include "game/progression/achievement_controller.hpp"

namespace game::stickman_progress {

void CheckAchievement(engine::Engine& engine) {
    if (AchievementController* controller = AchievementController::Instance(engine)) {
        controller->CheckAchievement();
    }
}

}  // namespace game::stickman_progress
