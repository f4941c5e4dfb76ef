#pragma once

#include <filesystem>

namespace app {

// Where the game data lives when no --assets is given: next to an installed executable
// (`<prefix>/bin/ragdrive` reads `<prefix>/share/ragdrive`, wherever the prefix is), else the
// source tree it was built from.
std::filesystem::path defaultAssetRoot();

// The same rule for a given executable path and built-in folder (testable).
std::filesystem::path assetRootFor(const std::filesystem::path& executable,
                                   const std::filesystem::path& builtIn);

}  // namespace app
