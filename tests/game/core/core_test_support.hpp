#pragma once

#include "support/temp_dir.hpp"
// Shared pieces of the core tests: an engine with the core started, a log capture and a
// scratch folder.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "game/core/core_state.hpp"
#include "game/game_types.hpp"
#include "support/log_capture.hpp"

namespace core_test {

using test_support::LogCapture;

// A scratch folder named for this suite.
class TempDir : public test_support::TempDir {
public:
    TempDir() : test_support::TempDir("ragdrive-core") {}
};

inline engine::EngineConfig configAt(const std::filesystem::path& assets,
                                     const std::filesystem::path& prefs = {}) {
    engine::EngineConfig c;
    c.assetRoot = assets;
    c.prefsFile = prefs;
    return c;
}

// An engine over the shipped assets with the game types known and the core started.
class CoreTest : public ::testing::Test {
protected:
    CoreTest() : engine_(configAt(RAGDRIVE_ASSET_DIR)) {
        game::registerGameTypes(engine_);
        game::startCore(engine_);
    }

    // Switches to a fresh scene built by `build`, then runs one frame of it (destroys asked
    // for while the scene woke happen at the end of that frame).
    void loadScene(const std::string& name, engine::SceneManager::Builder build) {
        engine_.scenes().registerScene(name, std::move(build));
        engine_.scenes().loadScene(name);
        engine_.frame();
        engine_.frame();
    }

    int objectsNamed(const std::string& name) const {
        int n = 0;
        for (auto& o : engine_.objects()) {
            n += o->alive() && o->name() == name ? 1 : 0;
        }
        return n;
    }

    engine::Engine engine_;
};

}  // namespace core_test
