// An installed game reads the data beside its executable; a build reads the source tree.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/asset_root.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

TEST(AssetRoot, InstalledDataBesideTheExecutableWinsOverTheBuiltInFolder) {
    test_support::TempDir dir;
    const fs::path prefix = dir.path() / "anywhere" / "usr";
    const fs::path builtIn = dir.path() / "source" / "assets";
    fs::create_directories(prefix / "bin");
    EXPECT_EQ(app::assetRootFor(prefix / "bin" / "ragdrive", builtIn), builtIn);
    // A data folder without its build list is not game data.
    fs::create_directories(prefix / "share" / "ragdrive" / "Scenes");
    EXPECT_EQ(app::assetRootFor(prefix / "bin" / "ragdrive", builtIn), builtIn);
    std::ofstream(prefix / "share" / "ragdrive" / "Scenes" / "build.json") << "{}";
    EXPECT_EQ(app::assetRootFor(prefix / "bin" / "ragdrive", builtIn),
              prefix / "share" / "ragdrive");
    EXPECT_EQ(app::assetRootFor({}, builtIn), builtIn);
}

}  // namespace
