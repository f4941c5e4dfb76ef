/*
 * Collects the values of the current run in one record and turns them into distances, gold and a
 * judged goal. Initialize starts an empty record, the setters fill in single values, and
 * CalculateStats then derives the rest. Because the gold formula reads the record, values such as
 * the fracture count must be set before CalculateStats is called.
 */
#include "game/run/race_stats_manager.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "game/core/gold_math.hpp"
#include "game/level/goals/level_goal_manager.hpp"

namespace game {

void RaceStatsManager::reflect(engine::TypeBuilder& b) {
    b.field("levelMoneyModifier", &RaceStatsManager::levelMoneyModifier);
}

// Uses the cached manager if it belongs to this engine, otherwise searches the scene and caches
// the result.
RaceStatsManager* RaceStatsManager::instance(engine::Engine& engine) {
    RaceStatsManager* live = instance_.get();
    if (live && &live->engine() == &engine) {
        return live;
    }
    live = engine.findObjectOfType<RaceStatsManager>();
    instance_ = live;
    return live;
}

void RaceStatsManager::awake() {
    instance_ = this;
    // Captures this, so levelMoneyModifier is read at each calculation and later changes to it
    // take effect.
    defaultStatsSumizer = [this](const RaceStats& stats) {
        return defaultGoldFormula(stats, levelMoneyModifier);
    };
}

void RaceStatsManager::onDestroy() {
    // Clears the reference only if it is still this object, so a manager registered since then
    // stays reachable.
    if (instance_.get() == this) {
        instance_ = nullptr;
    }
}

void RaceStatsManager::Initialize() {
    currentRaceStats = RaceStats{};
}
void RaceStatsManager::SetAirTime(float value) {
    currentRaceStats.airTime = value;
}
void RaceStatsManager::SetMaxHeight(float value) {
    currentRaceStats.maxHeight = value;
}
void RaceStatsManager::SetMaxDistance(float value) {
    currentRaceStats.maxDistance = value;
}
void RaceStatsManager::SetFracturesCount(int value) {
    currentRaceStats.fracturesCount = value;
}
void RaceStatsManager::SetLevelGoal(bool value) {
    currentRaceStats.reachedLevelGoal = value;
}
void RaceStatsManager::SetAdditionalMoneyCollected(int value) {
    currentRaceStats.additionalMoneyCollected = value;
}
void RaceStatsManager::EditStats(const std::function<RaceStats(RaceStats)>& edit) {
    if (edit) {
        // The function works on a copy and its result replaces the whole record.
        currentRaceStats = edit(currentRaceStats);
    }
}

// Measures from the ramp, not the origin: with the ramp at x 20 and a farthest x of 65, the
// distance is 45. Results behind or below the ramp become 0. The fracture argument is ignored; the
// count in the record is used.
void RaceStatsManager::CalculateStats(float airTime, float maxXPos, float maxYPos,
                                      int /*fracturesCount*/) {
    engine::Vec3 rampPosition;
    // The ramp is looked up by tag once and kept; the search repeats only while the reference is
    // empty.
    if (!ramp_) {
        if (engine::GameObject* bridge = engine().findWithTag("Bridge")) {
            ramp_ = &bridge->transform();
        }
    }
    if (ramp_) {
        rampPosition = ramp_->position();
    } else {
        engine::log::warn("RaceStatsManager: no ramp tagged \"Bridge\"; measuring from the origin");
    }
    RaceStats& s = currentRaceStats;
    s.maxHeight = std::max(0.0f, maxYPos - rampPosition.y);
    s.maxDistance = std::max(0.0f, maxXPos - rampPosition.x);
    s.airTime = airTime;
    // Assigned, not added, and only after height, distance and air time are set, so calculating
    // again does not pile up gold.
    s.totalMoneyEarned =
        defaultStatsSumizer ? defaultStatsSumizer(s) : defaultGoldFormula(s, levelMoneyModifier);
    // Cleared first, so an earlier run's goal cannot survive when no source supplies a new one.
    // goalSource_, if set, takes precedence over the LevelGoalManager.
    s.goal.reset();
    if (goalSource_) {
        s.goal = goalSource_(s);
    } else if (LevelGoalManager* goals = LevelGoalManager::instance(engine())) {
        s.goal = goals->GetGoal(s);
    }
    if (s.goal) {
        // The bonus depends on the active scene's index and is 0 unless the goal was completed.
        s.totalMoneyEarned =
            addGold(s.totalMoneyEarned, goalBonus(*s.goal, engine().scenes().activeSceneIndex()));
    }
}

}  // namespace game
