#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The core's components, for scene and template data.
void registerCoreTypes(engine::TypeRegistry& types);

}  // namespace game
