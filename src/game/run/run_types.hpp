#pragma once

namespace engine {
class Engine;
}

namespace game {

// Registers the run-flow components (run controller, level set-up, input, slow motion, run
// record, score, countdown) and the run-report sections "run", "score", "player", "vehicle".
void registerRunTypes(engine::Engine& engine);
void registerRunReport(engine::Engine& engine);

}  // namespace game
