#pragma once

#include <filesystem>
#include <string>

#include "dsp.hpp"

namespace synth {

// Writes 16-bit mono PCM at kRate; returns an error message, empty on success.
std::string writeWav(const std::filesystem::path& file, const Buffer& samples);

}  // namespace synth
