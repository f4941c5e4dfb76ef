/*
 * Declares the call that adds the hazard component types to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {
void registerHazardTypes(engine::TypeRegistry& types);
}
