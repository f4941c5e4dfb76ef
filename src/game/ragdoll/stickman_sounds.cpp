/*
 * Picks random scream and impact clip names and plays clips through the sound manager. The longer
 * play overload remembers when a clip last started and refuses it again too early; the shorter one
 * neither checks nor updates that memory.
 */
#include "game/ragdoll/stickman_sounds.hpp"

#include <array>

#include "engine/audio/sound_manager.hpp"
#include "engine/engine.hpp"

namespace game {

namespace {
constexpr std::array<const char*, 3> kScreams{"scream_0", "scream_2", "scream_3"};
constexpr std::array<const char*, 4> kImpacts{"impact_1", "impact_3", "impact_4", "impact_5"};
}  // namespace

std::string StickmanSounds::randomScream(engine::Engine& engine) const {
    // The index stays inside the array as long as range leaves out its upper bound, here 3.
    return kScreams[static_cast<size_t>(
        engine.random().range(0, static_cast<int>(kScreams.size())))];
}

std::string StickmanSounds::randomImpact(engine::Engine& engine) const {
    return kImpacts[static_cast<size_t>(
        engine.random().range(0, static_cast<int>(kImpacts.size())))];
}

bool StickmanSounds::play(engine::Engine& engine, std::string_view clip, float volume, float pitch,
                          float repeatDelay) {
    const float now = engine.time().time();
    auto it = lastPlayed_.find(clip);
    // With a delay of 0.5, a clip started at 10.0 is refused at 10.4 and accepted at 10.5. A
    // refusal leaves the stored time alone, so steady contacts cannot silence a clip for good.
    if (it != lastPlayed_.end() && now < it->second + repeatDelay) {
        return false;
    }
    lastPlayed_.insert_or_assign(std::string(clip), now);
    if (auto* sound = engine.module<engine::SoundManager>()) {
        engine::EffectPlay how;
        how.volume = volume;
        how.pitch = pitch;
        sound->playEffect(clip, how);
    }
    return true;
}

void StickmanSounds::play(engine::Engine& engine, std::string_view clip) {
    if (auto* sound = engine.module<engine::SoundManager>()) {
        sound->playEffect(clip);
    }
}

namespace stickman_progress {
void CheckAchievement(engine::Engine& /*engine*/) {}
}  // namespace stickman_progress

}  // namespace game
