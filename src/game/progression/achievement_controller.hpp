#pragma once

#include <memory>
#include <vector>

#include "game/core/achievement_script_objectable.hpp"
#include "game/core/persistent_singleton.hpp"

namespace game {

using AchievementPtr = std::shared_ptr<const AchievementScriptObjectable>;

// Marks achievements done the moment a stored best passes their target, and announces each
// on the bus once. Lives from the application's start, across scenes.
class AchievementController final : public PersistentSingleton<AchievementController> {
    RAGDRIVE_TYPE(AchievementController, PersistentSingleton<AchievementController>)

public:
    void start() override;
    // Called after a stored best was offered a new value (up to three times a frame).
    void CheckAchievement();

    std::vector<AchievementPtr> ALLAchie;
    bool isChecking = false;
};

namespace achievements {
// The catalogue, in folder order.
const std::vector<AchievementPtr>& all(engine::Engine& engine);
// The stored best an achievement measures and its target; both 0 for the kinds no run records.
float currentValue(engine::Engine& engine, const AchievementScriptObjectable& a);
float targetValue(const AchievementScriptObjectable& a);
// Whether a best completes it: strictly above the target, and only for the recorded kinds.
bool passes(const AchievementScriptObjectable& a, float best);
}  // namespace achievements

}  // namespace game
