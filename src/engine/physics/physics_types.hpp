#pragma once

namespace engine {

class TypeRegistry;

// Makes every physics component nameable by scene and template data.
void registerPhysicsTypes(TypeRegistry& registry);

}  // namespace engine
