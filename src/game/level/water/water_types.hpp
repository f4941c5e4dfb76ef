/*
 * Declares the registration of water types, needing only a forward-declared registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {
void registerWaterTypes(engine::TypeRegistry& types);
}
