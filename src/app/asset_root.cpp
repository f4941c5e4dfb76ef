#include "app/asset_root.hpp"

#include <system_error>

namespace app {

std::filesystem::path assetRootFor(const std::filesystem::path& executable,
                                   const std::filesystem::path& builtIn) {
    if (!executable.empty()) {
        std::filesystem::path installed = executable.parent_path() / RAGDRIVE_INSTALLED_ASSET_DIR;
        std::error_code ec;
        // The build list marks a data root; a bare share/ragdrive folder is not one.
        if (std::filesystem::is_regular_file(installed / "Scenes" / "build.json", ec)) {
            return installed.lexically_normal();
        }
    }
    return builtIn;
}

std::filesystem::path defaultAssetRoot() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return assetRootFor(ec ? std::filesystem::path() : self, RAGDRIVE_ASSET_DIR);
}

}  // namespace app
