#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// An open OpenAL device with one context: clips become buffers once, voices are sources taken
// from a pool. Every call makes this context current first, so two outputs never mix state.
class AudioOutput {
public:
    // Opens the named device ("" for the system default); null when OpenAL cannot.
    static std::unique_ptr<AudioOutput> open(const std::string& deviceName);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    const std::string& deviceName() const { return deviceName_; }

    // Starts a voice; 0 when no source or buffer could be made.
    uint32_t start(const std::shared_ptr<const AudioClip>& clip, float gain, float pitch,
                   bool loop);
    void setGain(uint32_t voice, float gain);
    void setPitch(uint32_t voice, float pitch);
    void pause(uint32_t voice);
    void resume(uint32_t voice);
    // Stops the voice and returns its source to the pool.
    void stop(uint32_t voice);
    // Whether OpenAL still plays (or holds paused) the voice.
    bool active(uint32_t voice) const;

private:
    struct Device;
    AudioOutput() = default;
    void bind() const;
    uint32_t bufferFor(const std::shared_ptr<const AudioClip>& clip);

    std::unique_ptr<Device> device_;
    std::string deviceName_;
    // Clips are held while their buffer lives, so a pointer is never reused for another clip.
    std::map<const AudioClip*, std::pair<std::shared_ptr<const AudioClip>, uint32_t>> buffers_;
    std::vector<uint32_t> freeSources_;
    std::vector<uint32_t> allSources_;
};

}  // namespace engine
