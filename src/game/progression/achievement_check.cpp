/*
 * Walks the achievement catalogue and collects a readable line for each data mistake that would
 * keep an entry from working in play. Id, measured kind and reward are checked independently, so
 * one entry can add several lines. Nothing is changed, and without a catalogue the list comes back
 * empty, just as when no problem is found.
 */
#include "game/progression/achievement_check.hpp"

#include <set>

#include "engine/engine.hpp"
#include "game/core/load_from_resources.hpp"

namespace game {

namespace {

// The same three kinds achievements::passes can complete; a kind added there has to be added here
// too, or it is reported as never completing.
bool recordedKind(TypeMission kind) {
    return kind == TypeMission::AirTime || kind == TypeMission::Height ||
           kind == TypeMission::Distance;
}

}  // namespace

std::vector<std::string> checkAchievementData(engine::Engine& engine) {
    std::vector<std::string> problems;
    LoadFromResources* catalogue = LoadFromResources::instance(engine);
    if (!catalogue) {
        return problems;
    }
    std::set<std::string> seen;
    for (const auto& a : catalogue->GetAllAchievement()) {
        if (!a) {
            continue;
        }
        const std::string where = "Achievement '" + a->path() + "': ";
        // Empty ids stay out of `seen`. Of several entries sharing an id, the first passes and
        // each later one is reported, since insert() then returns false.
        if (a->id.empty()) {
            problems.push_back(where + "empty id (its flags would be shared)");
        } else if (!seen.insert(a->id).second) {
            problems.push_back(where + "id '" + a->id + "' used twice (the flags would be shared)");
        }
        if (!recordedKind(a->_TypeMission)) {
            problems.push_back(where + "no run records this kind of target; it never completes");
        }
        switch (a->_TypeAchievement) {
            case TypeAchievement::gold:
                break;
            case TypeAchievement::gold_vehicle: {
                bool found = false;
                // Matches on VType, as OnSetChangeVehicle does when it grants the reward.
                for (const auto& car : catalogue->GetAllCars()) {
                    found |= car && car->VType == a->_Gold_Vehicle.VehicleBonus;
                }
                if (!found) {
                    problems.push_back(where + "no vehicle of the reward's kind");
                }
                break;
            }
            case TypeAchievement::gold_skin: {
                bool found = false;
                for (const auto& skin : catalogue->GetAllSkins()) {
                    found |= skin && skin->Link == a->_Gold_skin.SkinBonus;
                }
                if (!found) {
                    problems.push_back(where + "no outfit of the reward's kind");
                }
                break;
            }
            default:
                problems.push_back(where + "this reward kind grants nothing");
                break;
        }
    }
    return problems;
}

}  // namespace game
