#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/type_info.hpp"

namespace game {

enum class GoalProgress : int32_t { failed = 0, none = 1, completed = 2 };

// How far the mission road of a level has been filled.
enum class RoadType : int32_t { None = 0, Ms1Cpl = 1, Ms2Cpl = 2, Ms3Cpl = 3 };

// The quantity an achievement measures.
enum class TypeMission : int32_t {
    none = 0,
    AirTime = 1,
    Height = 2,
    Distance = 3,
    Fractures = 4,
    others = 5,
};

// Points earned for a goal.
struct Stats {
    RAGDRIVE_RECORD(Stats)
    static void reflect(engine::TypeBuilder& b) {
        b.field("numStats", &Stats::numStats).field("val", &Stats::val);
    }

    int numStats = 0;
    int val = 0;
};

// The goal a level's run is judged by; always carries its (zeroed) Stats.
struct LevelGoal {
    RAGDRIVE_RECORD(LevelGoal)
    static void reflect(engine::TypeBuilder& b) {
        b.field("goalName", &LevelGoal::goalName)
            .field("goalReward", &LevelGoal::goalReward)
            .field("goalDisplayName", &LevelGoal::goalDisplayName)
            .field("Stats", &LevelGoal::Stats)
            .field("progress", &LevelGoal::progress);
    }

    std::string goalName;
    float goalReward = 1.0f;
    std::string goalDisplayName;
    game::Stats Stats;
    GoalProgress progress = GoalProgress::failed;
};

}  // namespace game

RAGDRIVE_ENUM(game::GoalProgress, {{"failed", 0}, {"none", 1}, {"completed", 2}})
RAGDRIVE_ENUM(game::RoadType, {{"None", 0}, {"Ms1Cpl", 1}, {"Ms2Cpl", 2}, {"Ms3Cpl", 3}})
RAGDRIVE_ENUM(
    game::TypeMission,
    {{"none", 0}, {"AirTime", 1}, {"Height", 2}, {"Distance", 3}, {"Fractures", 4}, {"others", 5}})
