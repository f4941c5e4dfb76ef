/*
 * Picks the default data folder from the environment and checks the chosen folders before a run
 * starts, reporting a problem as text.
 */
#include "app/data_dir.hpp"

#include <cstdlib>
#include <system_error>

namespace app {

std::filesystem::path defaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise the result would be a relative
    // path.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "ragdrive";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "ragdrive";
    }
    return std::filesystem::current_path() / "ragdrive-data";
}

std::string checkFolders(const std::filesystem::path& dataDir,
                         const std::filesystem::path& assetRoot) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error_code overloads report false instead of throwing when a path cannot be examined.
    if (!dataDir.empty() && fs::exists(dataDir, ec) && !fs::is_directory(dataDir, ec)) {
        return "--data-dir " + dataDir.string() + " is not a folder; progress could not be saved";
    }
    if (!fs::is_directory(assetRoot, ec)) {
        return "the assets folder " + assetRoot.string() +
               (fs::exists(assetRoot, ec) ? " is not a folder" : " does not exist");
    }
    return {};
}

}  // namespace app
