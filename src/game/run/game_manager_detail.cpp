/*
 * Small helpers that reach the sound module and the slow-motion manager through an engine, doing
 * nothing where no manager is found.
 */
#include "game/run/game_manager_detail.hpp"

#include "engine/audio/sound_manager.hpp"
#include "engine/engine.hpp"
#include "game/run/slowmotion_manager.hpp"

namespace game::game_manager_detail {

engine::SoundManager* sound(engine::Engine& engine) {
    return engine.module<engine::SoundManager>();
}

void slowmotion(engine::Engine& engine, float target, float in, float hold, float out) {
    if (auto* sm = SlowmotionManager::instance(engine)) {
        sm->CreateSlowmotion({target, in, hold, out});
    }
}

void stopSlowmotion(engine::Engine& engine) {
    // Stopping uses the if-exists lookup, since without a manager there is nothing to stop.
    if (auto* sm = SlowmotionManager::InstanceIfExist(engine)) {
        sm->StopSlowmotion();
    }
}

}  // namespace game::game_manager_detail
