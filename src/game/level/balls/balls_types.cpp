/*
 * Adds the ball, goal, ring and glove components to the type registry in one call, which
 * registerLevelTypes makes along with the other level groups.
 */
#include "game/level/balls/balls_types.hpp"

#include "engine/scene/type_registry.hpp"
#include "game/level/balls/ball_goals.hpp"
#include "game/level/balls/goal_group.hpp"

namespace game {

void registerBallTypes(engine::TypeRegistry& types) {
    types.add<FootBall>();
    types.add<GoalKeeper>();
    types.add<basketball>();
    types.add<ClingFire>();
    types.add<ringScript>();
    types.add<GlovesScript>();
    types.add<GoalGroup>();
}

}  // namespace game
