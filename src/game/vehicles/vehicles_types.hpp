#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The vehicle components, for scene and template data.
void registerVehicleTypes(engine::TypeRegistry& types);

}  // namespace game
