/*
 * Keeps the level's goal and turns a run's distance or a finished task into its progress and
 * score. Other code reaches the live manager through instance: CompleteGoal adds to its goal
 * directly, while HandGoal passes a goal to GetGoal. LevelGoalManager's own GetGoal returns the
 * goal unchanged, Level0GoalManager grades distance against values loaded in start, and
 * Level1GoalManager adopts the goal it is handed.
 */
#include "game/level/goals/level_goal_manager.hpp"

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/run/game_manager_detail.hpp"
#include "game/run/logic_manager.hpp"
#include "game/run/race_stats.hpp"

namespace game {

void LevelGoalManager::reflect(engine::TypeBuilder& b) {
    b.field("goal", &LevelGoalManager::goal);
}

LevelGoalManager* LevelGoalManager::instance(engine::Engine& engine) {
    LevelGoalManager* live = instance_.get();
    // The cached manager counts only if it belongs to the engine asked about; otherwise that
    // engine is searched and the cache replaced. A failed search caches null, so the next call
    // searches again.
    if (live && &live->engine() == &engine) {
        return live;
    }
    live = engine.findObjectOfType<LevelGoalManager>();
    instance_ = live;
    return live;
}

// The newest manager wins, and the warning is given only when the one it replaces belongs to the
// same engine.
void LevelGoalManager::awake() {
    LevelGoalManager* other = instance_.get();
    if (other && other != this && &other->engine() == &engine()) {
        engine::log::warn("LevelGoalManager: a second goal manager (" + gameObject().name() +
                          ") replaces " + other->gameObject().name());
    }
    instance_ = this;
}

void LevelGoalManager::onDestroy() {
    // Clears the cache only for the current manager, so destroying one that was replaced leaves
    // its successor registered.
    if (instance_.get() == this) {
        instance_ = nullptr;
    }
}

LevelGoal LevelGoalManager::GetGoal(const RaceStats& /*raceStats*/) {
    return goal;
}

// The goal handed in is ignored here, so HandGoal changes nothing on a manager that uses this
// version.
LevelGoal LevelGoalManager::GetGoal(const LevelGoal& /*g*/) {
    return goal;
}

void LevelGoalManager::CompleteGoal(engine::Engine& engine, int score, const std::string& who) {
    LevelGoalManager* m = instance(engine);
    if (!m) {
        engine::log::info(who + ": no level goal manager; goal not recorded");
        return;
    }
    m->goal.progress = GoalProgress::completed;
    // Scores add up: calls with 300 and 50 raise numStats by 350.
    m->goal.Stats.numStats += score;
}

void LevelGoalManager::HandGoal(engine::Engine& engine, const LevelGoal& g,
                                const std::string& who) {
    LevelGoalManager* m = instance(engine);
    if (!m) {
        engine::log::info(who + ": no level goal manager; goal not recorded");
        return;
    }
    // The result is dropped because the call is made for what GetGoal stores in the manager.
    m->GetGoal(g);
}

std::shared_ptr<const MapsInfoScriptObjectAble> currentMissionMap(engine::Engine& engine) {
    LogicManager* logic = LogicManager::InstanceIfExist(engine);
    if (logic && logic->CurrrentMap) {
        return logic->CurrrentMap;
    }
    // Without a map from LogicManager, the ID comes from the scene's place: the scene three after
    // kFirstLevelIndex looks for the map with ID 3.
    const int id = engine.scenes().activeSceneIndex() - game_manager_detail::kFirstLevelIndex;
    if (auto* loader = LoadFromResources::instance(engine)) {
        for (const auto& map : loader->GetAllMaps()) {
            if (map && map->ID == id) {
                return map;
            }
        }
    }
    return nullptr;
}

// Gives three zeros when the map or its mission is missing, so callers need no check of their own.
std::array<int, 3> missionValues(const MapsInfoScriptObjectAble* map) {
    if (!map || !map->MapMission) {
        return {0, 0, 0};
    }
    const MapsMission& m = map->MapMission->MissionMap;
    return {m.MissionVal1, m.MissionVal2, m.MissionVal3};
}

void Level0GoalManager::reflect(engine::TypeBuilder& b) {
    b.field("Coin1Val", &Level0GoalManager::Coin1Val)
        .field("Coin2Val", &Level0GoalManager::Coin2Val)
        .field("Coin3Val", &Level0GoalManager::Coin3Val);
}

void Level0GoalManager::start() {
    map = currentMissionMap(engine());
    // Without a map the values set on the component stay; a map without a mission replaces them
    // with zeros.
    if (!map) {
        return;
    }
    const auto values = missionValues(map.get());
    Coin1Val = values[0];
    Coin2Val = values[1];
    Coin3Val = values[2];
}

// A distance of 120 earns Coin1Val, exactly 150 earns Coin2Val and 230 earns Coin3Val. Under 50
// only the progress changes, to failed, and from 50 up to 100 the goal stays as it was.
LevelGoal Level0GoalManager::GetGoal(const RaceStats& raceStats) {
    const float d = raceStats.maxDistance;
    if (d < 50.0f) {
        goal.progress = GoalProgress::failed;
    }
    if (d >= 100.0f && d < 150.0f) {
        goal.progress = GoalProgress::completed;
        goal.Stats.numStats = Coin1Val;
    }
    if (d >= 150.0f && d < 200.0f) {
        goal.progress = GoalProgress::completed;
        goal.Stats.numStats = Coin2Val;
    }
    if (d >= 200.0f) {
        goal.progress = GoalProgress::completed;
        goal.Stats.numStats = Coin3Val;
    }
    return goal;
}

LevelGoal Level1GoalManager::GetGoal(const LevelGoal& g) {
    // Copied before the goal is overwritten, since the level's names are restored from it below.
    const LevelGoal scene = goal;
    goal = g;
    // Detectors hand unnamed goals: the finish screen keeps showing the level's own text.
    if (goal.goalDisplayName.empty()) {
        goal.goalDisplayName = scene.goalDisplayName;
    }
    if (goal.goalName.empty()) {
        goal.goalName = scene.goalName;
    }
    return goal;
}

}  // namespace game
