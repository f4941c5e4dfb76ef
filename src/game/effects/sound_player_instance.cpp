/*
 * Runs an audio source as a reusable pooled voice. Both play calls configure the source through
 * setup and raise plays_, which ties a pending return to the play that scheduled it. One-shots
 * then queue their own Push on the CoroutineManager, while loops queue none.
 */
#include "game/effects/sound_player_instance.hpp"

#include <algorithm>

#include "game/core/coroutine_manager.hpp"

namespace game {

namespace {
constexpr float kReturnMargin = 0.5f;
}

float SoundPlayerInstance::lifetimeOf(double clipLength, float pitch) {
    const float p = std::clamp(pitch, 0.01f, 8.0f);
    // A 3 s clip at pitch 1.5 gives 3 / 1.5 + 0.5 = 2.5 s.
    return static_cast<float>(clipLength) / p + kReturnMargin;
}

void SoundPlayerInstance::awake() {
    StagePoolObject::awake();
    audioSource = getComponent<engine::AudioSource>();
    if (!audioSource) {
        audioSource = &gameObject().addComponent<engine::AudioSource>();
    }
    // Sound should begin only from play(), after setup has assigned the clip.
    audioSource->playOnAwake = false;
}

void SoundPlayerInstance::setup(const std::shared_ptr<const engine::AudioClip>& clip,
                                const SoundPlaySettings& s, bool loop) {
    if (!audioSource) {
        return;
    }
    audioSource->music = false;
    audioSource->loop = loop;
    audioSource->volume = s.volume;
    // The same limits as in lifetimeOf, so the wait matches the pitch actually played.
    audioSource->pitch = std::clamp(s.pitch, 0.01f, 8.0f);
    audioSource->clip = engine::AssetRef<engine::AudioClip>(clip);
}

void SoundPlayerInstance::PlaySoundOnce(const std::shared_ptr<const engine::AudioClip>& clip,
                                        const SoundPlaySettings& s) {
    setup(clip, s, false);
    if (audioSource && clip) {
        audioSource->play();
    }
    // Without a clip the wait is just the 0.5 s margin, so the player still goes back.
    const float wait = lifetimeOf(clip ? clip->length() : 0.0, s.pitch);
    // The scheduler owns the wait: this object may be pushed or disabled before it ends.
    engine::Ref<SoundPlayerInstance> self(*this);
    const int play = ++plays_;
    if (CoroutineManager* co = CoroutineManager::instance(engine())) {
        co->RunAction(
            [self, play] {
                // A player pushed early is inactive in the pool and must not be pushed a second
                // time.
                if (self && self->plays_ == play && self->gameObject().activeSelf()) {
                    self->Push();
                }
            },
            wait);
    }
}

void SoundPlayerInstance::PlaySoundLoop(const std::shared_ptr<const engine::AudioClip>& clip,
                                        const SoundPlaySettings& s) {
    setup(clip, s, true);
    // Cancels the return still pending from an earlier one-shot, which could otherwise push this
    // player in the middle of its loop.
    ++plays_;
    if (audioSource && clip) {
        audioSource->play();
    }
}

void SoundPlayerInstance::StopSoundLoop(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (!audioSource) {
        return;
    }
    audioSource->clip = engine::AssetRef<engine::AudioClip>(clip);
    audioSource->stop();
}

}  // namespace game
