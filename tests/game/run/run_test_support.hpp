#pragma once
// An engine over the shipped assets with the game types known and the core started, and a
// level-like scene: a run controller, a run record, a ramp tagged "Bridge" and the panels.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/engine_setup.hpp"
#include "engine/anim/anim_module.hpp"
#include "engine/assets/resources.hpp"
#include "engine/audio/sound_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/camera/camera_module.hpp"
#include "engine/engine.hpp"
#include "engine/particles/particle_module.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_assets.hpp"
#include "engine/ui/ui_types.hpp"
#include "game/core/core_state.hpp"
#include "game/game_types.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/race_stats_manager.hpp"

namespace run_test {

inline engine::EngineConfig config() {
    engine::EngineConfig c;
    c.assetRoot = RAGDRIVE_ASSET_DIR;
    return c;
}

class LogCapture {
public:
    LogCapture() : recorder_([] { return 0.0; }) {}
    bool contains(const std::string& part) const {
        for (auto& e : recorder_.entries()) {
            if (e.msg.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    engine::log::Recorder recorder_;
};

class RunTest : public ::testing::Test {
protected:
    // The set-up of a real run: game types, sprites, sound, interface and camera.
    RunTest() : engine_(config()) {
        app::setUpEngine(engine_);
        game::startCore(engine_);
        engine_.resources().attach();
        engine_.scenes().setBuildList(
            {"MainGamePlay", "Loading", "SelectMap", "LV0", "LV1", "LV2"});
    }

    // Opens a scene named `name` holding what a level needs for the end of a run; the ramp
    // stands at `ramp`.
    void openLevel(const std::string& name = "LV0", engine::Vec3 ramp = {60.0f, 2.0f, 0.0f}) {
        engine_.scenes().registerScene(name, [this, ramp](engine::Engine& e) {
            engine::GameObject& bridge = e.createObject("Bridge");
            bridge.setTag("Bridge");
            bridge.transform().setPosition(ramp);
            e.createObject("RaceStatsManager").addComponent<game::RaceStatsManager>();
            for (const char* panel : {"botomButton", "btnHomeSplash", "OptionSlash"}) {
                e.createObject(panel);
            }
            for (const char* hidden :
                 {"RaceFinish", "Btnx2GoldInRaceFinish", "x2popup", "FreeTrialPn"}) {
                e.createObject(hidden).setActive(false);
            }
            e.createObject("GameManager").addComponent<game::GameManager>();
        });
        engine_.scenes().loadScene(name);
        frames(2);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine_.frame();
        }
    }
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

    game::GameManager& gm() { return *game::GameManager::InstanceIfExist(engine_); }
    game::RaceStatsManager& stats() { return *game::RaceStatsManager::instance(engine_); }

    engine::Engine engine_;
};

}  // namespace run_test
