#pragma once

#include "engine/assets/asset.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/sound_manager.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// A sound carried by scene data, played through the engine's SoundManager. With `music` set it
// becomes the music track, so each scene brings its own music; when the source goes (its scene
// is left, its object deactivated) the track fades out, unless the next scene names the same
// clip, which then plays on without a restart. An effect stops with its object.
class AudioSource : public Component {
    RAGDRIVE_TYPE(AudioSource, Component)
public:
    static void reflect(TypeBuilder& t);

    AssetRef<AudioClip> clip;  // "Sounds/<name>"
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    // Plays each time the object becomes active.
    bool playOnAwake = true;
    bool music = false;

    void play();
    void stop();
    bool isPlaying() const;

    void onEnable() override;
    void onDisable() override;

private:
    SoundManager* manager() const;

    SoundHandle handle_ = kNoSound;
};

}  // namespace engine
