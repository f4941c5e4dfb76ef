#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/component.hpp"
#include "game/core/level_goal.hpp"
#include "game/core/maps_info_script_object_able.hpp"

namespace game {

struct RaceStats;

// The goal a level's run is judged by, one per level scene. Mission detectors add to its goal
// in place or hand it one of their own; the run statistics ask it for the goal at the end.
class LevelGoalManager : public engine::Component {
    RAGDRIVE_TYPE(LevelGoalManager, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    // The live manager of `engine`'s loaded level, or null. A manager of a scene that is gone
    // never answers, so a level without one pays no old goal.
    static LevelGoalManager* instance(engine::Engine& engine);

    void awake() override;
    void onDestroy() override;

    virtual LevelGoal GetGoal(const RaceStats& raceStats);
    virtual LevelGoal GetGoal(const LevelGoal& g);

    // The goal step of a detector: the level's goal completed with `score` more points. With
    // no manager the step is skipped with a log line naming `who`.
    static void CompleteGoal(engine::Engine& engine, int score, const std::string& who);
    // The other goal step: `g` handed to the manager.
    static void HandGoal(engine::Engine& engine, const LevelGoal& g, const std::string& who);

    LevelGoal goal;

private:
    static inline engine::Ref<LevelGoalManager> instance_;
};

// The map whose missions the running level pays: the one chosen on the map screen, else the
// map of the level scene being played (a direct start or a restart). Null when neither exists.
std::shared_ptr<const MapsInfoScriptObjectAble> currentMissionMap(engine::Engine& engine);
// MissionVal1..3 of `map`, zeros without one.
std::array<int, 3> missionValues(const MapsInfoScriptObjectAble* map);

// Judges a distance goal on the farthest distance of the run, paying the mission value of the
// band reached.
class Level0GoalManager final : public LevelGoalManager {
    RAGDRIVE_TYPE(Level0GoalManager, LevelGoalManager)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;
    LevelGoal GetGoal(const RaceStats& raceStats) override;
    using LevelGoalManager::GetGoal;

    std::shared_ptr<const MapsInfoScriptObjectAble> map;
    int Coin1Val = 0;
    int Coin2Val = 0;
    int Coin3Val = 0;
};

// Keeps the last goal a detector handed over.
class Level1GoalManager final : public LevelGoalManager {
    RAGDRIVE_TYPE(Level1GoalManager, LevelGoalManager)

public:
    static void reflect(engine::TypeBuilder&) {}

    LevelGoal GetGoal(const LevelGoal& g) override;
    using LevelGoalManager::GetGoal;
};

}  // namespace game
