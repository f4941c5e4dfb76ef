/*
 * Adds the physics component types to the given registry, followed by the oscillator component.
 */
#include "engine/engine_types.hpp"

#include "engine/physics/physics_types.hpp"
#include "engine/scene/oscillator.hpp"
#include "engine/scene/type_registry.hpp"

namespace engine {

void registerEngineTypes(TypeRegistry& types) {
    registerPhysicsTypes(types);
    types.add<Oscillator>();
}

}  // namespace engine
