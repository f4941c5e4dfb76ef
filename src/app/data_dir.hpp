#pragma once

#include <filesystem>
#include <string>

namespace app {

// Where progress lives: --data-dir, else $XDG_DATA_HOME/ragdrive, else ~/.local/share/ragdrive.
std::filesystem::path defaultDataDir();

// Why the run cannot start with this data folder (a file in its place: progress would live
// only in memory and be lost at exit) or assets root (missing), or "" when both will do.
// An empty `dataDir` is not checked; a data folder that does not exist yet is created later.
std::string checkFolders(const std::filesystem::path& dataDir,
                         const std::filesystem::path& assetRoot);

}  // namespace app
