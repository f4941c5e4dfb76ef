#pragma once

namespace engine {
class Engine;
}

namespace game {

// Makes every game component, record and data-asset type known to data loading and validation.
void registerGameTypes(engine::Engine& engine);

}  // namespace game
