/*
 * Plays clips through OpenAL. Starting a sound uploads its clip on first use, takes a source from
 * a pool or makes a new one, sets it up and hands its OpenAL number back as the voice. A source
 * that plays to its end stays taken until stop is called for it, so the caller must stop finished
 * voices too. Voice 0 means no sound, and the calls that take a voice ignore it.
 */
#include "engine/audio/audio_output.hpp"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "engine/audio/audio_clip.hpp"

namespace engine {

// Owns the device and its context, either of which may still be null when open gives up halfway.
struct AudioOutput::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    ~Device() {
        if (context) {
            // A context must not be current when it is destroyed, and the device can close only
            // after its context is gone. A context that belongs to another output is left current.
            if (alcGetCurrentContext() == context) {
                alcMakeContextCurrent(nullptr);
            }
            alcDestroyContext(context);
        }
        if (device) {
            alcCloseDevice(device);
        }
    }
};

namespace {

// OpenAL Soft mixes up to 256 sources by default; keep well below so music always gets one.
constexpr size_t kMaxSources = 64;

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::open(const std::string& deviceName) {
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!device->device) {
        return nullptr;
    }
    device->context = alcCreateContext(device->device, nullptr);
    // Returning here destroys the local Device, which cleans up whatever was opened.
    if (!device->context || alcMakeContextCurrent(device->context) != ALC_TRUE) {
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<AudioOutput> out(new AudioOutput());
    const ALCchar* name = alcGetString(device->device, ALC_ALL_DEVICES_SPECIFIER);
    out->deviceName_ = name ? name : deviceName;
    out->device_ = std::move(device);
    return out;
}

// OpenAL refuses to delete a buffer that is still attached to a source, so sources are stopped and
// detached before the buffers go. device_ is a member and outlives this body, which keeps the
// context usable throughout.
AudioOutput::~AudioOutput() {
    bind();
    for (ALuint s : allSources_) {
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
    }
    if (!allSources_.empty()) {
        alDeleteSources(static_cast<ALsizei>(allSources_.size()), allSources_.data());
    }
    for (auto& [clip, entry] : buffers_) {
        alDeleteBuffers(1, &entry.second);
    }
}

void AudioOutput::bind() const {
    if (alcGetCurrentContext() != device_->context) {
        alcMakeContextCurrent(device_->context);
    }
}

// Expects this context to be current, which start sees to. An uploaded clip keeps its buffer until
// the output is destroyed; a failed upload is not remembered, so the next start tries again.
uint32_t AudioOutput::bufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = buffers_.find(clip.get()); it != buffers_.end()) {
        return it->second.second;
    }
    if (clip->frames() == 0) {
        return 0;
    }
    // Clears an older error, which would otherwise look like a failure of alGenBuffers.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        return 0;
    }
    const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    const auto bytes = static_cast<ALsizei>(clip->samples().size() * sizeof(int16_t));
    alBufferData(buffer, format, clip->samples().data(), bytes, clip->sampleRate());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_[clip.get()] = {clip, buffer};
    return buffer;
}

uint32_t AudioOutput::start(const std::shared_ptr<const AudioClip>& clip, float gain, float pitch,
                            bool loop) {
    if (!clip) {
        return 0;
    }
    bind();
    ALuint buffer = bufferFor(clip);
    if (buffer == 0) {
        return 0;
    }
    ALuint source = 0;
    // Freed sources are reused before new ones are made. Once 64 exist and none is free, the sound
    // is refused rather than cutting off another.
    if (!freeSources_.empty()) {
        source = freeSources_.back();
        freeSources_.pop_back();
    } else if (allSources_.size() < kMaxSources) {
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            return 0;
        }
        allSources_.push_back(source);
    } else {
        return 0;
    }
    // Effects are not placed in the world: the source stays at the listener.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    // A source from the pool still has the settings of its last sound, so gain, pitch and looping
    // are all set again before it plays.
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(source);
    return source;
}

void AudioOutput::setGain(uint32_t voice, float gain) {
    if (voice != 0) {
        bind();
        alSourcef(voice, AL_GAIN, gain);
    }
}

void AudioOutput::setPitch(uint32_t voice, float pitch) {
    if (voice != 0) {
        bind();
        alSourcef(voice, AL_PITCH, pitch);
    }
}

void AudioOutput::pause(uint32_t voice) {
    if (voice != 0) {
        bind();
        alSourcePause(voice);
    }
}

void AudioOutput::resume(uint32_t voice) {
    if (voice == 0) {
        return;
    }
    bind();
    ALint state = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    // alSourcePlay on a playing source starts it over, and on a stopped one replays a finished
    // sound, so only a paused source is continued.
    if (state == AL_PAUSED) {
        alSourcePlay(voice);
    }
}

// Numbers this output did not create are ignored. After this call the number may be handed out for
// another sound, so the caller must forget it.
void AudioOutput::stop(uint32_t voice) {
    if (voice == 0 ||
        std::find(allSources_.begin(), allSources_.end(), voice) == allSources_.end()) {
        return;
    }
    bind();
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, 0);
    // Stopping twice must not put the source into the pool twice, or two later sounds would share
    // it.
    if (std::find(freeSources_.begin(), freeSources_.end(), voice) == freeSources_.end()) {
        freeSources_.push_back(voice);
    }
}

bool AudioOutput::active(uint32_t voice) const {
    if (voice == 0) {
        return false;
    }
    bind();
    ALint state = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED;
}

}  // namespace engine
