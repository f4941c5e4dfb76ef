/*
 * Declares the registration call for the goal components, which registerLevelTypes makes.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {
void registerGoalTypes(engine::TypeRegistry& types);
}
