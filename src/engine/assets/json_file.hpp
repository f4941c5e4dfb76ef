#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets/data_error.hpp"

namespace engine {

// The version every data file carries as "format" at its top.
inline constexpr int kFormatVersion = 1;

// Parses `text`; a syntax error becomes a DataError naming `file`, the line, column and byte.
Json parseJson(std::string_view text, const std::string& file);

// Reads and parses `root / file` (`file` relative to the assets root, '/'-separated).
Json readJsonFile(const std::filesystem::path& root, const std::string& file);

// The document is an object whose "format" is a version this build reads. Returns false (after
// reporting) when the rest of the file cannot be interpreted.
bool checkFormat(const Json& doc, const std::string& file, ErrorSink& errors);

}  // namespace engine
