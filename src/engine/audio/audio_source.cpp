/*
 * Connects a component in a scene to the engine's SoundManager. Enabling the component may start
 * its clip and disabling it ends the sound, with handle_ linking the two.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/engine.hpp"

namespace engine {

void AudioSource::reflect(TypeBuilder& t) {
    t.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("music", &AudioSource::music)
        .method("play", &AudioSource::play)
        .method("stop", &AudioSource::stop);
}

// Null when no SoundManager is installed; the callers then do without sound.
SoundManager* AudioSource::manager() const {
    return engine().module<SoundManager>();
}

void AudioSource::play() {
    SoundManager* sounds = manager();
    if (!sounds || !clip) {
        return;
    }
    if (music) {
        // The old handle is not stopped first: that would cut the track, while playMusic carries
        // on with a clip that is already the music.
        handle_ = sounds->playMusic(clip.shared(), MusicPlay{volume, pitch, loop});
        return;
    }
    // One source holds one effect, so playing again replaces the sound still running.
    sounds->stop(handle_);
    handle_ = sounds->playEffect(clip.shared(), EffectPlay{volume, pitch, 0.0f, loop});
}

void AudioSource::stop() {
    if (SoundManager* sounds = manager()) {
        sounds->stop(handle_);
    }
    handle_ = kNoSound;
}

bool AudioSource::isPlaying() const {
    SoundManager* sounds = manager();
    return sounds && sounds->isPlaying(handle_);
}

void AudioSource::onEnable() {
    if (playOnAwake) {
        play();
    }
}

void AudioSource::onDisable() {
    SoundManager* sounds = manager();
    // Music fades here, whereas stop() cuts it at once. If another track has taken over, the
    // handle no longer matches and the call changes nothing.
    if (sounds && music) {
        sounds->fadeOutMusic(handle_);
    } else if (sounds) {
        sounds->stop(handle_);
    }
    handle_ = kNoSound;
}

}  // namespace engine
