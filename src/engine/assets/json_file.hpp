#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets/data_error.hpp"

namespace engine {

// The version every data file carries as "format" at its top.
inline constexpr int kFormatVersion = 1;

// Far deeper than any real data file, shallow enough for the readers that recurse.
inline constexpr size_t kMaxJsonDepth = 200;

// Parses `text`; every syntax, range or nesting error becomes a DataError naming `file` and,
// where known, the line, column and byte or the JSON pointer. Repeated keys are refused.
Json parseJson(std::string_view text, const std::string& file);

// The library's message without its "[json.exception.type_error.302] " tag.
std::string withoutLibraryPrefix(std::string what);

// Reads and parses `root / file` (`file` relative to the assets root, '/'-separated).
Json readJsonFile(const std::filesystem::path& root, const std::string& file);

// The document is an object whose "format" is a version this build reads. Returns false (after
// reporting) when the rest of the file cannot be interpreted.
bool checkFormat(const Json& doc, const std::string& file, ErrorSink& errors);

}  // namespace engine
