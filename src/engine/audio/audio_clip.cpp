/*
 * Turns WAV files, or samples made in code, into clips of 16-bit interleaved samples. Loading
 * checks the header from libsndfile first and sets memory aside only once the layout, rate and
 * length are acceptable. Samples that are already 16-bit go straight into the clip, while float
 * and double ones pass through a buffer and are converted. A file that fails any step throws, so
 * no half-filled clip gets out.
 */
#include "engine/audio/audio_clip.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/data_error.hpp"

namespace engine {

namespace {

// Closes the file on every path out of load.
struct SndFileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};
using SndFilePtr = std::unique_ptr<SNDFILE, SndFileCloser>;

// A clip longer than this is a broken or wrong file, not a game sound.
constexpr sf_count_t kMaxFrames = sf_count_t{48000} * 60 * 10;

// Scales by 32767 on both sides, so the result stays within -32767 to 32767: 1.5 clamps to 1.0 and
// gives 32767, and 0.5 gives 16383.5, rounded to 16384.
int16_t toPcm16(float v) {
    float clamped = std::clamp(v, -1.0f, 1.0f);
    return static_cast<int16_t>(std::lround(clamped * 32767.0f));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::load(const std::filesystem::path& file,
                                           const std::string& fileLabel) {
    // libsndfile wants the format field to be zero when it opens a file for reading.
    SF_INFO info{};
    SndFilePtr f(sf_open(file.c_str(), SFM_READ, &info));
    if (!f) {
        // There is no handle after a failed open; with null, sf_strerror gives the error of that
        // last open.
        throw DataError(fileLabel, "", std::string("cannot read sound: ") + sf_strerror(nullptr));
    }
    const int major = info.format & SF_FORMAT_TYPEMASK;
    if (major != SF_FORMAT_WAV && major != SF_FORMAT_WAVEX) {
        throw DataError(fileLabel, "", "not a WAV file");
    }
    const int subtype = info.format & SF_FORMAT_SUBMASK;
    const bool pcm16 = subtype == SF_FORMAT_PCM_16;
    const bool floating = subtype == SF_FORMAT_FLOAT || subtype == SF_FORMAT_DOUBLE;
    if (!pcm16 && !floating) {
        throw DataError(fileLabel, "", "expected 16-bit or float samples");
    }
    if (info.channels != 1 && info.channels != 2) {
        throw DataError(
            fileLabel, "",
            "expected mono or stereo, found " + std::to_string(info.channels) + " channels");
    }
    if (info.samplerate < 8000 || info.samplerate > 192000) {
        throw DataError(fileLabel, "", "unusable sample rate " + std::to_string(info.samplerate));
    }
    // The limit counts frames, not seconds: 28,800,000 frames are 10 minutes at 48000 Hz but 150
    // seconds at 192000 Hz.
    if (info.frames <= 0 || info.frames > kMaxFrames) {
        throw DataError(fileLabel, "", "no samples or far too many");
    }

    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate_ = info.samplerate;
    clip->channels_ = info.channels;
    const size_t count = static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels);
    clip->samples_.resize(count);
    sf_count_t read = 0;
    if (pcm16) {
        read = sf_readf_short(f.get(), clip->samples_.data(), info.frames);
    } else {
        // Float data is read as float so that full-scale peaks clamp instead of wrapping.
        std::vector<float> buffer(count);
        read = sf_readf_float(f.get(), buffer.data(), info.frames);
        std::transform(buffer.begin(), buffer.end(), clip->samples_.begin(), toPcm16);
    }
    // Both readf calls count frames, not single samples, so the result compares directly with the
    // header. A truncated file shows here.
    if (read != info.frames) {
        throw DataError(fileLabel, "",
                        "sound ends early: " + std::to_string(read) + " of " +
                            std::to_string(info.frames) + " frames");
    }
    return clip;
}

// Repairs its input instead of throwing: a channel count other than 2 becomes mono, and a rate
// below 1 becomes 1.
std::shared_ptr<AudioClip> AudioClip::fromSamples(std::string name, std::vector<int16_t> samples,
                                                  int sampleRate, int channels) {
    auto clip = std::make_shared<AudioClip>();
    clip->setPath(std::move(name));
    clip->channels_ = channels == 2 ? 2 : 1;
    clip->sampleRate_ = std::max(sampleRate, 1);
    clip->samples_ = std::move(samples);
    // Drops an incomplete last frame: 5 stereo samples become 4, which is 2 frames.
    clip->samples_.resize(clip->samples_.size() - clip->samples_.size() % clip->channels_);
    return clip;
}

}  // namespace engine
