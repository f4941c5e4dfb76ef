/*
 * Declares the call that adds the enemy types to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {
void registerEnemyTypes(engine::TypeRegistry& types);
}
