/*
 * Adds the goal managers and the mission components to the type registry; GoalGroup is not among
 * them, as registerBallTypes adds it.
 */
#include "game/level/goals/goals_types.hpp"

#include "engine/scene/type_registry.hpp"
#include "game/level/goals/level_goal_manager.hpp"
#include "game/level/goals/road_mission_lv0.hpp"
#include "game/level/goals/roadmapmission.hpp"

namespace game {

void registerGoalTypes(engine::TypeRegistry& types) {
    types.add<LevelGoalManager>();
    types.add<Level0GoalManager>();
    types.add<Level1GoalManager>();
    types.add<roadmapmission>();
    types.add<roadMissionLV0>();
    types.add<FlagMision21>();
}

}  // namespace game
