/*
 * Registers the enemy components together with types from the mover, target and rocket headers, so
 * one call covers them all. It keeps no state: each add goes straight into the registry the caller
 * passes in.
 */
#include "game/enemies/enemies_types.hpp"

#include "engine/scene/type_registry.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/enemy_physics.hpp"
#include "game/level/movers.hpp"
#include "game/level/rockets/rocket.hpp"
#include "game/level/target.hpp"

namespace game {

void registerEnemyTypes(engine::TypeRegistry& types) {
    types.add<EnemyController>();
    types.add<EnemyCpn>();
    types.add<EnemyControllerMission>();
    types.add<TriggerEnemy>();
    types.add<AIMove>();
    types.add<StickmanEnemyPhysicController>();
    types.add<StickmanEnemyPhysicLimb>();
    types.add<AutoMove>();
    types.add<WayPoints>();
    types.add<AutoRotate>();
    types.add<TargetScript>();
    types.add<TargetChildScript>();
    types.add<rocketConfigPlayer>();
    types.add<rocketController>();
}

}  // namespace game
