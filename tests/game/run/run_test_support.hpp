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
#include "game/run/gui_manager.hpp"
#include "game/run/race_stats_manager.hpp"

namespace run_test {

struct PanelField {
    const char* name;
    engine::Ref<engine::GameObject> game::GUIManager::*member;
};

inline constexpr PanelField kPanelFields[] = {
    {"HUD", &game::GUIManager::HUD},
    {"botomButton", &game::GUIManager::botomButton},
    {"PauseSplash", &game::GUIManager::PauseSplash},
    {"FixWallSplash", &game::GUIManager::FixWallSplash},
    {"btnHomeSplash", &game::GUIManager::btnHomeSplash},
    {"OptionSlash", &game::GUIManager::OptionSlash},
    {"RaceFinish", &game::GUIManager::RaceFinish},
    {"ShopPn", &game::GUIManager::ShopPn},
    {"SpeedLine", &game::GUIManager::SpeedLine},
    {"SpecialSkillLeftSplash", &game::GUIManager::SpecialSkillLeftSplash},
    {"FreeTrialPn", &game::GUIManager::FreeTrialPn},
    {"CupAchievement", &game::GUIManager::CupAchievement},
    {"BGNotEnough", &game::GUIManager::BGNotEnough},
    {"BtnSkip", &game::GUIManager::BtnSkip},
    {"x2popup", &game::GUIManager::x2popup},
    {"Btnx2GoldInRaceFinish", &game::GUIManager::Btnx2GoldInRaceFinish},
    {"BtnResetFinish", &game::GUIManager::BtnResetFinish},
    {"RateUs", &game::GUIManager::RateUs},
    {"CountimeEndGamePn", &game::GUIManager::CountimeEndGamePn},
};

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
            addGui(e);
            e.createObject("GameManager").addComponent<game::GameManager>();
        });
        engine_.scenes().loadScene(name);
        frames(2);
    }

    // A GUI manager with every panel field set to a plain object named after the field. The
    // manager's object wakes only once its fields are set, as it would from scene data.
    static void addGui(engine::Engine& e) {
        engine::GameObject& holder = e.createObject("GUIManager");
        holder.setActive(false);
        game::GUIManager& gui = holder.addComponent<game::GUIManager>();
        for (auto field : kPanelFields) {
            engine::GameObject& panel = e.createObject(field.name);
            panel.setActive(false);
            gui.*(field.member) = &panel;
        }
        holder.setActive(true);
    }

    game::GUIManager& gui() { return *game::GUIManager::Instance(engine_); }
    bool shown(const std::string& panel) {
        for (auto [name, object] : game::panelFields(gui())) {
            if (name == panel) {
                return object && object->activeSelf();
            }
        }
        ADD_FAILURE() << "no panel field " << panel;
        return false;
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
