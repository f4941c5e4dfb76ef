#include "app/validate.hpp"

#include <ostream>

namespace app {

int validateData(const std::filesystem::path& assetRoot, std::ostream& errors) {
    if (!std::filesystem::is_directory(assetRoot)) {
        errors << "ragdrive: " << assetRoot.string() << ": not a folder\n";
        return 1;
    }
    return 0;
}

}  // namespace app
