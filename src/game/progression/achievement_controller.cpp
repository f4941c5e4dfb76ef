/*
 * Decides when achievements are complete by comparing the player's stored bests with each entry's
 * target. CheckAchievement() takes the measure from currentValue(), lets passes() judge it, then
 * stores the done flag in the prefs and posts an event. The list rows read their numbers through
 * the same free functions, so what they show is what is judged.
 */
#include "game/progression/achievement_controller.hpp"

#include "game/core/event_bus.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/core/storage_local.hpp"

namespace game {

namespace achievements {

const std::vector<AchievementPtr>& all(engine::Engine& engine) {
    // Static, so the reference returned without a catalogue stays valid.
    static const std::vector<AchievementPtr> kNone;
    LoadFromResources* catalogue = LoadFromResources::instance(engine);
    return catalogue ? catalogue->GetAllAchievement() : kNone;
}

float currentValue(engine::Engine& engine, const AchievementScriptObjectable& a) {
    StorageLocal* store = StorageLocal::instance(engine);
    if (!store) {
        return 0.0f;
    }
    switch (a._TypeMission) {
        case TypeMission::AirTime:
            return a._AirTimeReach.CurentAirtime(*store);
        case TypeMission::Height:
            return a._HeightReach.CurentHeightReach(*store);
        case TypeMission::Distance:
            return a._DistanceReach.CurrentDistanceReach(*store);
        default:
            return 0.0f;
    }
}

float targetValue(const AchievementScriptObjectable& a) {
    switch (a._TypeMission) {
        case TypeMission::AirTime:
            return a._AirTimeReach.MaxAirTimeReach;
        case TypeMission::Height:
            return a._HeightReach.MaxHeightReach;
        case TypeMission::Distance:
            return a._DistanceReach.MaxDistance;
        default:
            return 0.0f;
    }
}

bool passes(const AchievementScriptObjectable& a, float best) {
    switch (a._TypeMission) {
        case TypeMission::AirTime:
        case TypeMission::Height:
        case TypeMission::Distance:
            // Reaching the target is not enough: with a target of 5, a best of 5.0 fails and 5.1
            // passes.
            return best > targetValue(a);
        default:
            return false;
    }
}

}  // namespace achievements

void AchievementController::start() {
    ALLAchie = achievements::all(engine());
}

void AchievementController::CheckAchievement() {
    // Covers a call made before start(), or a catalogue that was not there yet when it ran.
    if (ALLAchie.empty()) {
        ALLAchie = achievements::all(engine());
    }
    isChecking = true;
    for (const AchievementPtr& a : ALLAchie) {
        // Skipping finished entries is what keeps the event to one per achievement.
        if (!a || a->IsEndMission(engine().prefs())) {
            continue;
        }
        if (achievements::passes(*a, achievements::currentValue(engine(), *a))) {
            // Stored before posting, so a listener that reads the flags already finds this one
            // done.
            a->setIsEndMission(engine().prefs(), true);
            PostEvent(*this, EventID::OnActiveEffectAchievement);
        }
    }
    isChecking = false;
}

}  // namespace game
