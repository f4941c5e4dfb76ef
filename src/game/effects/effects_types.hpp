/*
 * Declares the one call that registers the effect component types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {
void registerEffectsTypes(engine::TypeRegistry& types);
}
