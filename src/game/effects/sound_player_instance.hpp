#pragma once

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "game/core/stage_pool_object.hpp"

namespace game {

struct SoundPlaySettings {
    float volume = 1.0f;
    float pitch = 1.0f;
};

// One pooled voice: an audio source that goes back to the stage pool once its one-shot clip has
// been heard out. Loop players stay out of the pool until someone pushes them back.
class SoundPlayerInstance final : public StagePoolObject {
    RAGDRIVE_TYPE(SoundPlayerInstance, StagePoolObject)

public:
    static void reflect(engine::TypeBuilder&) {}
    // Real seconds a one-shot keeps its player: the clip at `pitch`, plus a margin. The pitch is
    // held in the engine's 0.01..8 so a pitch of 0 cannot keep the player out for ever.
    static float lifetimeOf(double clipLength, float pitch);

    void awake() override;

    void PlaySoundOnce(const std::shared_ptr<const engine::AudioClip>& clip,
                       const SoundPlaySettings& s);
    void PlaySoundLoop(const std::shared_ptr<const engine::AudioClip>& clip,
                       const SoundPlaySettings& s);
    void StopSoundLoop(const std::shared_ptr<const engine::AudioClip>& clip);

    engine::Ref<engine::AudioSource> audioSource;

private:
    void setup(const std::shared_ptr<const engine::AudioClip>& clip, const SoundPlaySettings& s,
               bool loop);

    // Counts plays, so that the return of an earlier play cannot cut a later one short.
    int plays_ = 0;
};

}  // namespace game
