/*
 * Keeps account of effects and music on the engine's clocks and mirrors them to OpenAL when a
 * device is open. Its own voices decide when a sound starts and ends, so timing and the report
 * work without a device too. One track is the current music, and replaced tracks move to a list
 * where they fade out. Play and stop calls act at once; afterLateUpdate then starts delayed
 * effects, retires finished voices and moves the fades on. Volume, mute and pause are shared
 * state, pushed to the sources by applyGains and applyPause.
 */
#include "engine/audio/sound_manager.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/data_error.hpp"
#include "engine/assets/resources.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_clip_loader.hpp"
#include "engine/audio/audio_output.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/type_registry.hpp"

namespace engine {

namespace {

// A delay is due when the scaled clock reaches it; frame times are sums of float deltas.
constexpr double kDueSlack = 1e-6;
// The lower bound stays above zero because played time grows by pitch: at 0 a one-shot would never
// end.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 8.0f;

// A value that is not finite becomes silence here, while usablePitch turns one into normal speed.
float volume01(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
float usablePitch(float p) {
    return std::isfinite(p) ? std::clamp(p, kMinPitch, kMaxPitch) : 1.0f;
}

const char* kindName(SoundRecord::Kind k) {
    return k == SoundRecord::Kind::music ? "music" : "effect";
}

}  // namespace

// Can be called again: a second call returns the first manager and ignores its options. The
// component type is registered here so that scene data can use AudioSource.
SoundManager& SoundManager::install(Engine& engine, SoundOptions options) {
    if (SoundManager* existing = engine.module<SoundManager>()) {
        return *existing;
    }
    engine.types().add<AudioSource>();
    auto manager = std::make_unique<SoundManager>(engine, options);
    SoundManager& ref = *manager;
    engine.addModule(std::move(manager));
    return ref;
}

SoundManager::SoundManager(Engine& engine, SoundOptions options)
    : engine_(engine), options_(options), lastScaledTime_(engine.time().timeExact()) {
    addAudioClipLoader(engine.resources());
    SoundOutput out = options.output;
    // A headless engine opens no device unless the options ask for one.
    if (out == SoundOutput::automatic) {
        out = engine.config().headless ? SoundOutput::none : SoundOutput::systemDevice;
    }
    if (out == SoundOutput::systemDevice) {
        output_ = AudioOutput::open("");
    } else if (out == SoundOutput::nullDevice) {
        // This is the name of OpenAL Soft's null device, which runs sources without sending them
        // to hardware.
        output_ = AudioOutput::open("No Output");
    }
    if (out != SoundOutput::none) {
        if (output_) {
            log::info("sound output: " + output_->deviceName());
        } else {
            log::warn("no sound device could be opened; sounds are kept track of but not heard");
        }
    }
    engine.setReportSection("sounds", [this](nlohmann::json& section) { writeReport(section); });
}

SoundManager::~SoundManager() {
    // Sources go before the device that owns them.
    effects_.clear();
    music_.reset();
    fadingMusic_.clear();
    output_.reset();
}

// ---- clips ----

std::shared_ptr<const AudioClip> SoundManager::clip(std::string_view name) {
    // Failed lookups are stored as null, so a bad name is looked up and warned about once, not on
    // each play.
    if (auto it = clips_.find(name); it != clips_.end()) {
        return it->second;
    }
    std::string n(name);
    std::shared_ptr<const AudioClip> found;
    Resources& resources = engine_.resources();
    const std::string path = soundPath(n);
    std::string missing = resources.check(AudioClip::staticType(), path);
    if (!missing.empty()) {
        warnOnce(n, "unknown sound clip '" + n + "': " + missing);
    } else {
        try {
            found = resources.load<AudioClip>(path);
        } catch (const DataError& e) {
            warnOnce(n, std::string("sound clip '") + n + "' cannot be used: " + e.what());
        }
    }
    clips_.emplace(n, found);
    return found;
}

// Replaces what the name stood for, a remembered failure included. Voices already playing hold
// their own pointer and keep the old clip.
void SoundManager::addClip(std::string name, std::shared_ptr<const AudioClip> clip) {
    clips_[std::move(name)] = std::move(clip);
}

void SoundManager::warnOnce(const std::string& key, const std::string& message) {
    if (warned_.insert(key).second) {
        log::warn(message);
    }
}

// ---- effects ----

SoundHandle SoundManager::playEffect(std::string_view clipName, const EffectPlay& play) {
    return playEffect(clip(clipName), play);
}

SoundHandle SoundManager::playEffect(const std::shared_ptr<const AudioClip>& clip,
                                     const EffectPlay& play) {
    if (!clip) {
        return kNoSound;
    }
    // An effect that would start now is dropped when muted, but one that has to wait is queued,
    // and mute is looked at when it falls due.
    const bool waits = play.delay > 0.0f || allPaused_;
    if (!waits && muted_) {
        return kNoSound;  // not heard, so not played
    }
    Voice v;
    v.handle = nextHandle_++;
    v.clip = clip;
    v.name = clip->name();
    v.volume = volume01(play.volume);
    v.pitch = usablePitch(play.pitch);
    v.loop = play.loop;
    // While everything is paused, an effect without a delay also waits here and starts in the
    // first update after the pause.
    v.startAt = engine_.time().timeExact() + std::max(0.0f, play.delay);
    v.startFrame = engine_.time().frameCount();
    if (!waits) {
        start(v, SoundRecord::Kind::effect);
    }
    effects_.push_back(std::move(v));
    return effects_.back().handle;
}

// Stopping the current music also cuts the tracks still fading out. The handle of a fading track
// matches nothing here, so that track finishes its fade.
void SoundManager::stop(SoundHandle handle) {
    if (handle == kNoSound) {
        return;
    }
    if (music_ && music_->handle == handle) {
        stopMusic();
        return;
    }
    auto it = std::find_if(effects_.begin(), effects_.end(),
                           [&](const Voice& v) { return v.handle == handle; });
    if (it != effects_.end()) {
        release(*it);
        effects_.erase(it);
    }
}

// Effects that are waiting or paused count as playing; music that is fading out does not.
bool SoundManager::isPlaying(SoundHandle handle) const {
    if (handle == kNoSound) {
        return false;
    }
    if (music_ && music_->handle == handle) {
        return true;
    }
    return std::any_of(effects_.begin(), effects_.end(),
                       [&](const Voice& v) { return v.handle == handle; });
}

float SoundManager::gainOf(SoundHandle handle) const {
    if (handle == kNoSound) {
        return 0.0f;
    }
    if (music_ && music_->handle == handle) {
        return musicGain(*music_);
    }
    for (const Voice& v : fadingMusic_) {
        if (v.handle == handle) {
            return musicGain(v);
        }
    }
    for (const Voice& v : effects_) {
        if (v.handle == handle) {
            return v.started ? effectGain(v) : 0.0f;
        }
    }
    return 0.0f;
}

void SoundManager::stopAllEffects() {
    for (Voice& v : effects_) {
        release(v);
    }
    effects_.clear();
}

// ---- music ----

SoundHandle SoundManager::playMusic(std::string_view clipName, const MusicPlay& play) {
    return playMusic(clip(clipName), play);
}

// There are three cases: the clip is already the music and only takes the new settings, it is
// fading out and is brought back, or it starts as a new track. The first two keep their handle and
// their position.
SoundHandle SoundManager::playMusic(const std::shared_ptr<const AudioClip>& clip,
                                    const MusicPlay& play) {
    if (!clip) {
        return kNoSound;
    }
    musicPaused_ = false;
    if (!(music_ && music_->clip == clip)) {
        // The same track on its way out (its scene's source just went) comes back rather
        // than starting over.
        auto fading = std::find_if(fadingMusic_.begin(), fadingMusic_.end(),
                                   [&](const Voice& v) { return v.clip == clip; });
        if (fading != fadingMusic_.end()) {
            // Taken out before retireMusic runs, since that may add to fadingMusic_ and make the
            // iterator invalid. The voice keeps its fade level, so a track caught at 0.4 rises
            // again from 0.4.
            Voice back = std::move(*fading);
            fadingMusic_.erase(fading);
            retireMusic();
            back.fadeTarget = 1.0f;
            music_ = std::move(back);
        }
    }
    if (music_ && music_->clip == clip) {
        music_->volume = volume01(play.volume);
        music_->pitch = usablePitch(play.pitch);
        music_->loop = play.loop;
        if (output_) {
            output_->setPitch(music_->source, music_->pitch);
        }
        applyPause();
        applyGains();
        return music_->handle;
    }
    Voice v;
    v.handle = nextHandle_++;
    v.clip = clip;
    v.name = clip->name();
    v.volume = volume01(play.volume);
    v.pitch = usablePitch(play.pitch);
    v.loop = play.loop;
    v.startFrame = engine_.time().frameCount();
    // Over an outgoing track the new one fades in; from silence it starts at full volume.
    const bool outgoing = music_ || !fadingMusic_.empty();
    // Has to be settled before retireMusic empties music_, which would make a replaced track look
    // like silence.
    v.fade = outgoing && options_.musicFadeSeconds > 0.0f ? 0.0f : 1.0f;
    retireMusic();
    music_ = std::move(v);
    start(*music_, SoundRecord::Kind::music);
    // The output starts a source playing at once, so under pauseAll the new track must be paused
    // here.
    applyPause();
    return music_->handle;
}

// Acts only while the handle is the current music, so a late call for an old track cannot end its
// successor.
void SoundManager::fadeOutMusic(SoundHandle handle) {
    if (handle != kNoSound && music_ && music_->handle == handle) {
        retireMusic();
    }
}

// Leaves music_ empty either way: the track moves to the fading list, or is released at once when
// no fade time is set.
void SoundManager::retireMusic() {
    if (!music_) {
        return;
    }
    if (options_.musicFadeSeconds > 0.0f) {
        music_->fadeTarget = 0.0f;
        fadingMusic_.push_back(std::move(*music_));
    } else {
        release(*music_);
    }
    music_.reset();
}

void SoundManager::stopMusic() {
    if (music_) {
        release(*music_);
        music_.reset();
    }
    for (Voice& v : fadingMusic_) {
        release(v);
    }
    fadingMusic_.clear();
    musicPaused_ = false;
}

// Called when a pause or mute ends, to report a track that began unheard. record ignores one that
// is already in the report.
void SoundManager::recordMusicIfAudible() {
    if (music_ && !voicePaused(true) && !muted_) {
        record(*music_, SoundRecord::Kind::music);
    }
}

void SoundManager::pauseMusic() {
    if (music_ || !fadingMusic_.empty()) {
        musicPaused_ = true;
        applyPause();
    }
}

void SoundManager::resumeMusic() {
    if (!musicPaused_) {
        return;
    }
    musicPaused_ = false;
    applyPause();
    recordMusicIfAudible();
}

std::string SoundManager::musicClip() const {
    return music_ ? music_->name : std::string();
}

// ---- everything ----

void SoundManager::pauseAll() {
    allPaused_ = true;
    applyPause();
}

void SoundManager::resumeAll() {
    if (!allPaused_) {
        return;
    }
    allPaused_ = false;
    applyPause();
    recordMusicIfAudible();
}

void SoundManager::setMasterVolume(float v) {
    master_ = volume01(v);
    applyGains();
}

void SoundManager::setMusicVolume(float v) {
    musicVolume_ = volume01(v);
    applyGains();
}

void SoundManager::setEffectsVolume(float v) {
    effectsVolume_ = volume01(v);
    applyGains();
}

// Muting sets gains to zero but does not hold the voices: they run on and can end unheard.
void SoundManager::setMuted(bool muted) {
    if (muted_ == muted) {
        return;
    }
    muted_ = muted;
    applyGains();
    recordMusicIfAudible();
}

void SoundManager::writeReport(nlohmann::json& out) const {
    out = nlohmann::json::array();
    for (const SoundRecord& r : played_) {
        // Rounded so that reports read well; the clock itself is exact per frame.
        double t = std::round(r.t * 1e6) / 1e6;
        out.push_back({{"t", t}, {"clip", r.clip}, {"kind", kindName(r.kind)}});
    }
}

// ---- frame ----

void SoundManager::afterLateUpdate() {
    const Time& time = engine_.time();
    const double now = time.timeExact();
    const double scaledDt = now - lastScaledTime_;
    lastScaledTime_ = now;
    const double realDt = time.unscaledDeltaTime();
    const int64_t frame = time.frameCount();

    // Delays run on the scaled clock and hold while everything is paused.
    std::erase_if(effects_, [&](Voice& v) {
        if (v.started) {
            return false;
        }
        if (allPaused_) {
            // Moves the start along with the clock so the remaining wait stays the same: due at 12
            // when the time is 10, after a 0.5 second frame it is due at 12.5 with 2 seconds left.
            // The frame that queued the effect is skipped, as its start was counted from that
            // frame's time.
            if (v.startFrame != frame) {
                v.startAt += scaledDt;
            }
            return false;
        }
        if (v.startAt > now + kDueSlack) {
            return false;
        }
        // A delayed effect that falls due while muted is dropped, not kept for later.
        if (muted_) {
            return true;
        }
        start(v, SoundRecord::Kind::effect);
        return false;
    });
    std::erase_if(effects_, [&](Voice& v) {
        if (advance(v, realDt, false)) {
            release(v);
            return true;
        }
        return false;
    });

    if (!voicePaused(true)) {
        // The share of a full fade that this frame covers: 0.1 seconds of a 2 second fade is 0.05.
        // Real time is used, so slowed game time does not stretch a fade.
        const double step =
            options_.musicFadeSeconds > 0.0f ? realDt / options_.musicFadeSeconds : 1.0;
        if (music_) {
            music_->fade =
                static_cast<float>(std::min<double>(music_->fadeTarget, music_->fade + step));
        }
        std::erase_if(fadingMusic_, [&](Voice& v) {
            v.fade = static_cast<float>(std::max(0.0, v.fade - step));
            // A fading one-shot may reach its end before it is silent, and either one frees its
            // source.
            if (v.fade <= 0.0f || advance(v, realDt, true)) {
                release(v);
                return true;
            }
            return false;
        });
    }
    if (music_ && advance(*music_, realDt, true)) {
        release(*music_);
        music_.reset();
    }
    applyGains();
}

// The voice counts as started even without a device or a free source, so it still ends on time.
// Setting startFrame again keeps advance from charging it for the frame in which it starts.
void SoundManager::start(Voice& v, SoundRecord::Kind kind) {
    v.started = true;
    v.played = 0.0;
    v.startFrame = engine_.time().frameCount();
    const bool isMusic = kind == SoundRecord::Kind::music;
    if (output_) {
        float gain = isMusic ? musicGain(v) : effectGain(v);
        v.source = output_->start(v.clip, gain, v.pitch, v.loop);
        if (v.source == 0) {
            warnOnce("source:" + v.name, "sound '" + v.name + "' got no OpenAL source");
        }
    }
    // The report lists what could be heard; music that starts muted or paused is added later by
    // recordMusicIfAudible.
    if (!muted_ && !voicePaused(isMusic)) {
        record(v, kind);
    }
}

void SoundManager::record(Voice& v, SoundRecord::Kind kind) {
    if (v.recorded) {
        return;
    }
    v.recorded = true;
    played_.push_back({engine_.time().unscaledTimeExact(), v.name, kind});
}

// Can be repeated: the source is zeroed, so a second call cannot stop another sound that has since
// been given the same source.
void SoundManager::release(Voice& v) {
    if (output_ && v.source != 0) {
        output_->stop(v.source);
    }
    v.source = 0;
}

// Plays on the unscaled clock; true once a one-shot has run its length at its pitch.
bool SoundManager::advance(Voice& v, double dt, bool music) {
    if (!v.started || v.startFrame == engine_.time().frameCount() || voicePaused(music)) {
        return false;
    }
    // Counts seconds of the clip, not of the clock: at pitch 2 a 3 second clip ends after 1.5
    // seconds.
    v.played += dt * v.pitch;
    const double length = v.clip->length();
    if (v.loop) {
        // Wraps to the position within the loop, so 3.2 in a 3 second clip becomes 0.2. An empty
        // clip is kept out because fmod by zero gives no number.
        if (length > 0.0 && v.played >= length) {
            v.played = std::fmod(v.played, length);
        }
        return false;
    }
    return v.played >= length;
}

float SoundManager::effectGain(const Voice& v) const {
    return muted_ ? 0.0f : v.volume * effectsVolume_ * master_;
}

// The factors multiply: volume 0.5, fade 0.5, music 0.8 and master 1 give 0.2. Muting leaves them
// untouched, so the old level returns afterwards.
float SoundManager::musicGain(const Voice& v) const {
    return muted_ ? 0.0f : v.volume * v.fade * musicVolume_ * master_;
}

// Effects that have not started have source 0, which the output ignores.
void SoundManager::applyGains() {
    if (!output_) {
        return;
    }
    for (const Voice& v : effects_) {
        output_->setGain(v.source, effectGain(v));
    }
    if (music_) {
        output_->setGain(music_->source, musicGain(*music_));
    }
    for (const Voice& v : fadingMusic_) {
        output_->setGain(v.source, musicGain(v));
    }
}

void SoundManager::applyPause() {
    if (!output_) {
        return;
    }
    // Goes over all voices each time, which does no harm because resume only continues sources
    // that are paused.
    auto set = [&](const Voice& v, bool paused) {
        if (paused) {
            output_->pause(v.source);
        } else {
            output_->resume(v.source);
        }
    };
    for (const Voice& v : effects_) {
        set(v, voicePaused(false));
    }
    if (music_) {
        set(*music_, voicePaused(true));
    }
    for (const Voice& v : fadingMusic_) {
        set(v, voicePaused(true));
    }
}

}  // namespace engine
