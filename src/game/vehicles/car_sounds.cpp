#include "game/vehicles/car_sounds.hpp"

#include "game/effects/effects_manager.hpp"

namespace game {

engine::SoundHandle playEffect(engine::Engine& engine, std::string_view clip,
                               const engine::EffectPlay& play) {
    auto* sound = engine.module<engine::SoundManager>();
    return sound ? sound->playEffect(clip, play) : engine::kNoSound;
}

void stopEffect(engine::Engine& engine, engine::SoundHandle handle) {
    auto* sound = engine.module<engine::SoundManager>();
    if (sound && handle != engine::kNoSound) {
        sound->stop(handle);
    }
}

void stopAllEffects(engine::Engine& engine) {
    if (auto* sound = engine.module<engine::SoundManager>()) {
        sound->stopAllEffects();
    }
}

void playCrash(engine::Engine& engine) {
    // Drawn even without sound so that runs with and without audio stay alike.
    const char* clip = engine.random().range(0, 2) == 0 ? "crash" : "crash-1";
    const float pitch = engine.random().range(0.5f, 1.5f);
    // Through the effects manager with no repeat delay, like every throttled effect sound.
    if (EffectsManager* fx = EffectsManager::instance(engine)) {
        fx->PlaySoundOnce(clip, {0.25f, pitch}, 0.0f);
    }
}

}  // namespace game
