/*
 * Checks which panels are open at different points of a level: after loading with or without a
 * camera preview, on the finish screen and while the achievement cup plays. Panels are reached by
 * name, through panelFields or the shown helper, so one list of names can drive a whole group of
 * checks. Tests of closing open the panels first, since a panel closed from the start would prove
 * nothing. The rest follow the manager across scene changes and with a panel missing.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/type_registry.hpp"
#include "game/camera/camera_cenimatic_controller.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/storage_local.hpp"
#include "game/run/cup_achievement.hpp"
#include "game/run/gui_manager.hpp"
#include "game/run/race_stats.hpp"
#include "game/run/run_test_support.hpp"

namespace {

constexpr const char* kClosedTogether[] = {
    "FreeTrialPn", "PauseSplash", "FixWallSplash",          "OptionSlash", "botomButton",
    "ShopPn",      "SpeedLine",   "SpecialSkillLeftSplash", "BtnSkip"};

class GUIManagerTest : public run_test::RunTest {
protected:
    void openAll() {
        openLevel("LV0");
        for (auto [name, panel] : game::panelFields(gui())) {
            panel->setActive(true);
        }
    }
    bool closedTogether(std::string_view name) const {
        for (const char* n : kClosedTogether) {
            // `name` is a string_view, so == compares the characters; two const char* would
            // compare addresses.
            if (name == n) {
                return true;
            }
        }
        return false;
    }
    nlohmann::json section(const std::string& name) {
        nlohmann::json out;
        engine_.reportSections().at(name)(out);
        return out;
    }
};

TEST_F(GUIManagerTest, SetOffAllPnClosesTheRunPanelsAndLeavesTheRest) {
    openAll();
    gui().SetOffAllPn();
    for (auto [name, panel] : game::panelFields(gui())) {
        // Checked in both directions: a listed panel must be closed and an unlisted one must have
        // stayed open.
        EXPECT_EQ(panel->activeSelf(), !closedTogether(name)) << name;
    }
}

TEST_F(GUIManagerTest, ShowRaceStatsLeavesOnlyTheHomeBarAndTheFinishScreen) {
    openAll();
    // Closed by hand first, so that finding these two open afterwards is the work of
    // ShowRaceStats.
    gui().btnHomeSplash->setActive(false);
    gui().RaceFinish->setActive(false);
    gui().ShowRaceStats(game::RaceStats{});
    for (const char* name : kClosedTogether) {
        EXPECT_FALSE(shown(name)) << name;
    }
    EXPECT_TRUE(shown("btnHomeSplash"));
    EXPECT_TRUE(shown("RaceFinish"));
}

TEST_F(GUIManagerTest, APreviewNotYetSeenStartsWithEverythingClosed) {
    struct Case {
        bool seen;
        bool controlsShown;
    };
    for (Case c : {Case{true, true}, Case{false, false}}) {
        // LV0 has build index 3.
        game::StorageLocal::instance(engine_)->SetCameraCinematicMap(3, c.seen);
        // The seen flag is stored before this scene loads because it decides how the panels start.
        // The scene is registered here since it needs a preview object beside the GUI.
        engine_.scenes().registerScene("LV0", [](engine::Engine& e) {
            e.createObject("Preview").addComponent<game::CameraCenimaticController>();
            addGui(e);
        });
        engine_.scenes().loadScene("LV0");
        frames(1);
        for (const char* name : {"botomButton", "OptionSlash"}) {
            EXPECT_EQ(shown(name), c.controlsShown) << name << " seen=" << c.seen;
        }
        // The home bar survives SetOffAllPn; the preview opens the rest when it ends.
        EXPECT_TRUE(shown("btnHomeSplash"));
        for (const char* name : {"PauseSplash", "FixWallSplash", "RaceFinish", "BtnSkip"}) {
            EXPECT_FALSE(shown(name)) << name;
        }
    }
}

TEST_F(GUIManagerTest, ALevelWithoutPreviewOpensItsControlsAtOnce) {
    openLevel("LV0");
    EXPECT_TRUE(shown("botomButton"));
    EXPECT_TRUE(shown("OptionSlash"));
    EXPECT_TRUE(shown("btnHomeSplash"));
    EXPECT_FALSE(shown("PauseSplash"));
}

TEST_F(GUIManagerTest, TwoAchievementsAtOnceShowTheCupOnce) {
    openLevel("LV0");
    auto& cup = gui().CupAchievement->addComponent<game::UICupAchievement>();
    // The cup plays for one second, so the wait of 1.2 below goes past its end.
    cup.seconds = 1.0f;
    run_test::LogCapture log;

    game::PostEvent(gui(), game::EventID::OnActiveEffectAchievement);
    EXPECT_TRUE(shown("CupAchievement"));
    EXPECT_TRUE(gui().isCuping);
    EXPECT_FALSE(log.contains("dang cupingg"));
    // Posted while isCuping is still set, so the manager logs the message and does not start the
    // cup again.
    game::PostEvent(gui(), game::EventID::OnActiveEffectAchievement);
    EXPECT_TRUE(log.contains("dang cupingg"));

    seconds(1.2);
    EXPECT_FALSE(shown("CupAchievement"));
    EXPECT_FALSE(gui().isCuping);
    // Once it has ended, the next achievement plays it again.
    game::PostEvent(gui(), game::EventID::OnActiveEffectAchievement);
    EXPECT_TRUE(shown("CupAchievement"));
}

TEST_F(GUIManagerTest, InstanceFollowsTheSceneAndTheReportNamesEveryPanel) {
    openLevel("LV0");
    // A Ref turns false once its object dies, which a raw pointer would not show.
    engine::Ref<game::GUIManager> first(*game::GUIManager::Instance(engine_));
    openLevel("LV1");
    EXPECT_FALSE(first);  // died with its scene
    game::GUIManager* second = game::GUIManager::Instance(engine_);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->alive());

    gui().PauseSplash = nullptr;  // a field the scene leaves empty is not reported
    const nlohmann::json panels = section("panels");
    for (const run_test::PanelField& field : run_test::kPanelFields) {
        // One comparison covers both cases: PauseSplash must be absent from the report and the
        // other panels present.
        EXPECT_EQ(panels.contains(field.name), std::string_view(field.name) != "PauseSplash")
            << field.name;
    }
    EXPECT_EQ(panels.at("botomButton"), true);
    EXPECT_EQ(panels.at("RaceFinish"), false);
}

TEST_F(GUIManagerTest, AMissingPanelIsSkippedRatherThanHidingTheManager) {
    openLevel("LV0");
    gui().PauseSplash = nullptr;
    // With the panel field null, the call must not fall back to the manager's own object, which
    // has to stay active.
    gui().SetPause(false);
    EXPECT_TRUE(gui().gameObject().activeSelf());
}

}  // namespace
