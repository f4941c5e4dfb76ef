/*
 * Adds the water and shark components to the registry it is given, one call per type, and keeps no
 * state of its own.
 */
#include "game/level/water/water_types.hpp"

#include "engine/scene/type_registry.hpp"
#include "game/level/water/shark.hpp"
#include "game/level/water/water.hpp"

namespace game {

void registerWaterTypes(engine::TypeRegistry& types) {
    types.add<Water2DController>();
    types.add<WaterLine2D>();
    types.add<Buoyancy2D>();
    types.add<bubbleScript>();
    types.add<SharkID>();
    types.add<SharkController>();
    types.add<SharkMovement>();
    types.add<SharkHeadController>();
}

}  // namespace game
