#include "app/data_dir.hpp"

#include <cstdlib>

namespace app {

std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "ragdrive";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "ragdrive";
    }
    return std::filesystem::current_path() / "ragdrive-data";
}

}  // namespace app
