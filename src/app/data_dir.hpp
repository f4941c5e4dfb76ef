#pragma once

#include <filesystem>
#include <string>

namespace app {

// Where progress lives: --data-dir, else $XDG_DATA_HOME/ragdrive, else ~/.local/share/ragdrive.
std::filesystem::path defaultDataDir();

}  // namespace app
