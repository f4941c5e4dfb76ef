#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The stickman's components, for scene and template data.
void registerRagdollTypes(engine::TypeRegistry& types);

}  // namespace game
