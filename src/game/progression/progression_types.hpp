#pragma once

namespace engine {
class Engine;
}

namespace game {

// Registers the progression components, data and report sections.
void registerProgressionTypes(engine::Engine& engine);

// At the application's start: the usage counters and the achievement checker, which live
// across every scene whichever opens first.
void startProgression(engine::Engine& engine);

}  // namespace game
