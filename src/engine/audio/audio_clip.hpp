#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.hpp"

namespace engine {

// A sound held in memory as 16-bit samples (interleaved when stereo), ready for an OpenAL
// buffer. Clips are WAV files under `Resources/Sounds/`, loaded by name ("jeep").
class AudioClip : public Asset {
    RAGDRIVE_TYPE(AudioClip, Asset)

public:
    // Reads a mono or stereo WAV file (16-bit or float samples); throws DataError naming
    // `fileLabel` when the file is missing, unreadable or has another layout.
    static std::shared_ptr<AudioClip> load(const std::filesystem::path& file,
                                           const std::string& fileLabel);
    // A clip made in code (tests, generated sounds). `samples` holds frames x channels values.
    static std::shared_ptr<AudioClip> fromSamples(std::string name, std::vector<int16_t> samples,
                                                  int sampleRate, int channels = 1);

    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    int64_t frames() const {
        return channels_ > 0 ? static_cast<int64_t>(samples_.size()) / channels_ : 0;
    }
    // Seconds at pitch 1.
    double length() const {
        return sampleRate_ > 0 ? static_cast<double>(frames()) / sampleRate_ : 0.0;
    }
    const std::vector<int16_t>& samples() const { return samples_; }

private:
    std::vector<int16_t> samples_;
    int sampleRate_ = 0;
    int channels_ = 0;
};

}  // namespace engine
