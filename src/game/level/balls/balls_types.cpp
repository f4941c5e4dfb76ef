#include "game/level/balls/balls_types.hpp"

#include "engine/scene/type_registry.hpp"
#include "game/level/balls/ball_goals.hpp"

namespace game {

void registerBallTypes(engine::TypeRegistry& types) {
    types.add<FootBall>();
    types.add<GoalKeeper>();
    types.add<basketball>();
    types.add<ClingFire>();
    types.add<ringScript>();
    types.add<GlovesScript>();
}

}  // namespace game
