#pragma once

#include <filesystem>
#include <iosfwd>

namespace app {

// Checks every file under the assets root with every type the game knows; prints each problem
// to `errors`. Returns the number of problems.
int validateData(const std::filesystem::path& assetRoot, std::ostream& errors);

}  // namespace app
