#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/engine.hpp"

namespace engine {

class AudioClip;
class AudioOutput;

// Identifies one play of a sound; 0 is "nothing played". Never reused within a run.
using SoundHandle = uint32_t;
inline constexpr SoundHandle kNoSound = 0;

struct EffectPlay {
    float volume = 1.0f;
    float pitch = 1.0f;
    float delay = 0.0f;  // seconds of scaled time before the sound starts
    bool loop = false;
};

struct MusicPlay {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = true;
};

enum class SoundOutput {
    automatic,     // none headless, the system's default device in a window
    none,          // no device: sounds are only kept track of
    nullDevice,    // OpenAL Soft's "No Output" device (needs ALSOFT_DRIVERS to list "null")
    systemDevice,  // the system's default device
};

struct SoundOptions {
    SoundOutput output = SoundOutput::automatic;
    // How long a new music track takes to replace the old one (unscaled seconds).
    float musicFadeSeconds = 0.5f;
};

// One sound that started to be heard: `t` is the unscaled time at its start (after any delay).
struct SoundRecord {
    enum class Kind { effect, music };
    double t = 0.0;
    std::string clip;
    Kind kind = Kind::effect;
};

// The game's sounds: one music track (a new track cross-fades over the old one) and any number
// of effects by clip name. Every sound that starts while not muted is recorded, with or without
// an audio device, so headless runs report exactly what a player would have heard.
//
// Gains: effect = volume x effects volume x master; music = volume x fade x music volume x
// master; all 0 while muted. Volumes are kept in 0..1 and pitch in 0.01..8. Muting silences
// what plays and drops effects that would start; music started while muted or paused is
// recorded when it becomes audible. Delays run on the scaled clock; once started, sounds and
// fades run on the unscaled one, so a slow-motion scene does not stretch them.
class SoundManager final : public EngineModule {
public:
    // The engine's sound manager, added on first call together with the clip loader and the
    // AudioSource component type. Later calls return it and ignore `options`.
    static SoundManager& install(Engine& engine, SoundOptions options = {});

    SoundManager(Engine& engine, SoundOptions options);
    ~SoundManager() override;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Whether sounds reach an OpenAL device.
    bool hasOutput() const { return output_ != nullptr; }

    // --- clips ---
    // The clip `Resources/Sounds/<name>.wav`, loaded once; null (logged once) when unknown or
    // unreadable.
    std::shared_ptr<const AudioClip> clip(std::string_view name);
    // Puts a clip made in code under a name; it wins over a file of that name.
    void addClip(std::string name, std::shared_ptr<const AudioClip> clip);

    // --- effects ---
    SoundHandle playEffect(std::string_view clipName, const EffectPlay& play = {});
    SoundHandle playEffect(const std::shared_ptr<const AudioClip>& clip,
                           const EffectPlay& play = {});
    // Stops an effect (waiting or sounding) or, given the music's handle, the music.
    void stop(SoundHandle handle);
    // Waiting for its delay or sounding (paused counts as sounding).
    bool isPlaying(SoundHandle handle) const;
    // Every effect, waiting ones included; the music goes on.
    void stopAllEffects();
    size_t effectCount() const { return effects_.size(); }

    // --- music ---
    // Starts a track, cross-fading from the current one. The same clip, playing or still fading
    // out, goes on with the new volume and pitch instead of starting over.
    SoundHandle playMusic(std::string_view clipName, const MusicPlay& play = {});
    SoundHandle playMusic(const std::shared_ptr<const AudioClip>& clip, const MusicPlay& play = {});
    void stopMusic();
    // Fades the music out if `handle` is still the current track (its source went away).
    void fadeOutMusic(SoundHandle handle);
    void pauseMusic();
    void resumeMusic();
    bool musicPlaying() const { return music_.has_value(); }
    bool musicPaused() const { return musicPaused_; }
    // The current track's clip name ("" without music).
    std::string musicClip() const;

    // --- everything ---
    // Holds effects (and their delays) and music until resumeAll; a music pause stays.
    void pauseAll();
    void resumeAll();
    bool allPaused() const { return allPaused_; }

    void setMasterVolume(float v);
    float masterVolume() const { return master_; }
    void setMusicVolume(float v);
    float musicVolume() const { return musicVolume_; }
    void setEffectsVolume(float v);
    float effectsVolume() const { return effectsVolume_; }
    void setMuted(bool muted);
    bool muted() const { return muted_; }

    // The gain a sound plays at now, fades and volumes included (0 when waiting or unknown).
    float gainOf(SoundHandle handle) const;

    const std::vector<SoundRecord>& played() const { return played_; }
    // The report's "sounds" section: [{"t": S, "clip": "name", "kind": "effect"|"music"}].
    void writeReport(nlohmann::json& out) const;

    void afterLateUpdate() override;

private:
    struct Voice {
        SoundHandle handle = kNoSound;
        std::shared_ptr<const AudioClip> clip;
        std::string name;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool started = false;
        bool recorded = false;
        double startAt = 0.0;  // scaled clock, while waiting
        double played = 0.0;   // seconds of the clip played
        // The frame it was asked for, then the one it started in: that frame's time is not
        // played yet.
        int64_t startFrame = -1;
        uint32_t source = 0;
        float fade = 1.0f;
        float fadeTarget = 1.0f;
    };

    void start(Voice& voice, SoundRecord::Kind kind);
    // Moves the current track to the fading ones (or stops it when fades are off).
    void retireMusic();
    void record(Voice& voice, SoundRecord::Kind kind);
    // Records the current track when it can be heard (after a resume or an unmute).
    void recordMusicIfAudible();
    void release(Voice& voice);
    bool advance(Voice& voice, double dt, bool music);
    float effectGain(const Voice& voice) const;
    float musicGain(const Voice& voice) const;
    void applyGains();
    void applyPause();
    bool voicePaused(bool music) const { return allPaused_ || (music && musicPaused_); }
    // Logs `message` the first time `key` comes up.
    void warnOnce(const std::string& key, const std::string& message);

    Engine& engine_;
    SoundOptions options_;
    std::unique_ptr<AudioOutput> output_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    std::set<std::string, std::less<>> warned_;
    std::vector<Voice> effects_;
    std::optional<Voice> music_;
    std::vector<Voice> fadingMusic_;
    std::vector<SoundRecord> played_;
    SoundHandle nextHandle_ = 1;
    double lastScaledTime_ = 0.0;
    float master_ = 1.0f;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    bool muted_ = false;
    bool musicPaused_ = false;
    bool allPaused_ = false;
};

}  // namespace engine
