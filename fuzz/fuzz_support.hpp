#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/engine.hpp"

namespace fuzz {

// The input as text (any bytes, NULs included).
inline std::string_view text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The shipped assets root.
std::filesystem::path assetRoot();

// One headless engine with the game's types, over the shipped assets (so that references in
// fuzzed files can resolve), made once per process.
engine::Engine& gameEngine();

}  // namespace fuzz
