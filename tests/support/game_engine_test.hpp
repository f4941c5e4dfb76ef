#pragma once
// An engine over the shipped assets set up as the app runs it (the game's types and modules,
// the core started, the data attached), stepped by frames or by seconds.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/data_attach.hpp"
#include "app/engine_setup.hpp"
#include "engine/assets/resources.hpp"
#include "engine/engine.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/core/core_state.hpp"
#include "support/asset_config.hpp"

namespace test_support {

// One headless frame.
inline constexpr double kFrame = 1.0 / 60.0;

// The scenes of the game in build order.
inline const std::vector<std::string> kGameBuildList{"MainGamePlay", "Loading", "SelectMap",
                                                     "LV0",          "LV1",     "LV2"};

// How the engine is joined to the shipped data.
enum class Attach {
    kResources,  // the resources attached directly; a failure throws
    kAppData,    // through the app's data attach; a failure is reported and the test goes on
};

class GameEngineTest : public ::testing::Test {
protected:
    // `buildList` is set as the scene build list; when empty, the data's own stands.
    explicit GameEngineTest(Attach attach = Attach::kResources,
                            const std::vector<std::string>& buildList = {})
        : engine_(assetConfig()) {
        app::setUpEngine(engine_);
        game::startCore(engine_);
        if (attach == Attach::kAppData) {
            const std::string err = app::attachData(engine_);
            EXPECT_TRUE(err.empty()) << err;
        } else {
            engine_.resources().attach();
        }
        if (!buildList.empty()) {
            engine_.scenes().setBuildList(buildList);
        }
        markPreviewsSeen(true);
    }

    // A returning player's store: every level's first-visit preview seen, so a level opens
    // straight into its run. Tests of the preview clear the flags.
    void markPreviewsSeen(bool seen) {
        for (int index = kFirstLevelIndex; index <= kLastLevelIndex; ++index) {
            engine_.prefs().setInt("CameraCenimatic_" + std::to_string(index), seen ? 1 : 0);
        }
    }
    static constexpr int kFirstLevelIndex = 3;  // "LV0"
    static constexpr int kLastLevelIndex = 22;  // "LV19"

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine_.frame();
        }
    }
    // Whole frames covering `s` seconds of real time.
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

    engine::Engine engine_;
};

}  // namespace test_support
