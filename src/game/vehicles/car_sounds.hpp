#pragma once

#include <string_view>

#include "engine/audio/sound_manager.hpp"

namespace game {

// Vehicle sounds through the engine's sound manager; all do nothing when no sound manager was
// installed (bare test engines).
engine::SoundHandle playEffect(engine::Engine& engine, std::string_view clip,
                               const engine::EffectPlay& play);
void stopEffect(engine::Engine& engine, engine::SoundHandle handle);
void stopAllEffects(engine::Engine& engine);
// One of "crash" and "crash-1", volume 0.25, pitch in [0.5, 1.5].
void playCrash(engine::Engine& engine);

}  // namespace game
