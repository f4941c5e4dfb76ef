#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Makes every game component and data-asset type known to data loading.
void registerGameTypes(engine::TypeRegistry& types);

}  // namespace game
