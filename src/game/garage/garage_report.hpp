#pragma once

namespace engine {
class Engine;
}

namespace game {

// Adds the "garage" report section: the equipped vehicle and outfit, and what is bought.
void registerGarageReport(engine::Engine& engine);

}  // namespace game
