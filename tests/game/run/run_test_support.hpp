#pragma once
// An engine over the shipped assets with the game types known and the core started, and a
// level-like scene: a run controller, a run record, a ramp tagged "Bridge" and the panels.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/anim_module.hpp"
#include "engine/assets/resources.hpp"
#include "engine/audio/sound_manager.hpp"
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
#include "support/game_engine_test.hpp"
#include "support/log_capture.hpp"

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

using test_support::LogCapture;

class RunTest : public test_support::GameEngineTest {
protected:
    // The set-up of a real run: game types, sprites, sound, interface and camera.
    RunTest() : GameEngineTest(test_support::Attach::kResources, test_support::kGameBuildList) {}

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

    game::GameManager& gm() { return *game::GameManager::InstanceIfExist(engine_); }
    game::RaceStatsManager& stats() { return *game::RaceStatsManager::instance(engine_); }
};

}  // namespace run_test
