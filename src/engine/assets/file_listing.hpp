#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

// The regular files in `dir` (and below it with `subfolders`) whose extension is `extension`
// (".json"), as paths relative to `base` with '/' separators and without the extension, sorted.
// A missing `dir` lists nothing; a folder that cannot be read sets `ec`.
std::vector<std::string> listFilesWithExtension(const std::filesystem::path& base,
                                                const std::filesystem::path& dir,
                                                std::string_view extension, bool subfolders,
                                                std::error_code& ec);

}  // namespace engine
