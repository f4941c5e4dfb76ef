/*
 * Converts a float buffer to 16-bit samples and writes them through libsndfile, reporting failure
 * as text.
 */
#include "wav_file.hpp"

#include <sndfile.h>

#include <algorithm>
#include <vector>

namespace synth {

std::string writeWav(const std::filesystem::path& file, const Buffer& samples) {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!f) {
        return sf_strerror(nullptr);
    }
    // Rounded here rather than by libsndfile, so the bytes do not depend on its conversion.
    std::vector<short> pcm(samples.size());
    // Clamping comes before scaling because 1.2 would become 39320, too large for a short. Full
    // scale maps to 32767 and -32767.
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        return static_cast<short>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    sf_count_t written = sf_write_short(f, pcm.data(), static_cast<sf_count_t>(pcm.size()));
    // The message is read while the handle is still open; a failed close is reported only if the
    // write succeeded.
    std::string error = written == static_cast<sf_count_t>(pcm.size()) ? "" : sf_strerror(f);
    if (sf_close(f) != 0 && error.empty()) {
        error = "cannot finish the file";
    }
    return error;
}

}  // namespace synth
