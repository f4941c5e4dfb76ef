#pragma once

#include "support/temp_dir.hpp"

#include <sndfile.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace audio_test {

// A scratch folder named for this suite.
class TempDir : public test_support::TempDir {
public:
    TempDir() : test_support::TempDir("ragdrive-audio") {}
};

// Writes a sine tone as a WAV file with the given layout; `format` is an SF_FORMAT_* subtype.
inline void writeTone(const std::filesystem::path& file, int frames, int rate, int channels,
                      int format = SF_FORMAT_PCM_16, float amplitude = 0.5f) {
    std::filesystem::create_directories(file.parent_path());
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | format;
    SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!f) {
        throw std::runtime_error(std::string("cannot write test sound: ") + sf_strerror(nullptr));
    }
    std::vector<float> samples(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            samples[static_cast<size_t>(i) * channels + c] =
                amplitude * std::sin(6.2831853f * 440.0f * i / rate);
        }
    }
    // Float data may exceed full scale on purpose; keep it as written.
    sf_command(f, SFC_SET_CLIPPING, nullptr, SF_FALSE);
    sf_writef_float(f, samples.data(), frames);
    sf_close(f);
}

// A silent clip of `seconds` at 1 kHz, made in code.
inline std::shared_ptr<engine::AudioClip> silence(const std::string& name, double seconds) {
    auto frames = static_cast<size_t>(std::lround(seconds * 1000.0));
    return engine::AudioClip::fromSamples(name, std::vector<int16_t>(frames, 0), 1000);
}

}  // namespace audio_test
