// Over the finish screen and the other end panels the run screen's own buttons do not act:
// no pause panel stacked on the results.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/transform.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/core/storage_local.hpp"
#include "game/menus/menu_test_support.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/gui_manager.hpp"
#include "game/run/race_stats.hpp"

namespace {

// Runs against the LV0 scene opened by name, with gui_ pointing at that scene's GUI manager.
// Opening the scene again means gui_ has to be fetched again.
class RunButtonLockTest : public menu_test::MenuTest {
protected:
    void SetUp() override {
        open("LV0");
        gui_ = game::GUIManager::Instance(engine_);
        ASSERT_NE(gui_, nullptr);
    }
    bool paused() { return game::GameManager::InstanceIfExist(engine_)->pause; }
    bool pausePanelUp() { return game::GUIManager::shown(gui_->PauseSplash.get()); }
    // A player's tap on the centre of the topmost widget named `name`; false when none shows.
    bool tap(const std::string& name) {
        // Layout runs first so that the raycasts meet current rects. The scan then probes a 6
        // pixel grid over 1280 by 720, row by row from the top left, and the first hit wins. A
        // widget smaller than the grid step could be missed.
        auto& ui = engine::UiSystem::of(engine_);
        ui.layout();
        for (float y = 4; y < 720; y += 6) {
            for (float x = 4; x < 1280; x += 6) {
                engine::GameObject* hit = ui.raycast({x, y});
                // The ray may hit a child such as a label or icon, so the walk goes up the parents
                // until one carries the wanted name.
                for (auto* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
                    if (t->gameObject().name() == name) {
                        // The tap lands 4 pixels right of and below the grid point that hit, so a
                        // first hit at (100, 52) is pressed at (104, 56), a little inside the
                        // widget's edge.
                        engine::Vec2 at{x + 4, y + 4};
                        engine_.pointer().push({engine::PointerEvent::Kind::down, at, 0});
                        engine_.pointer().push({engine::PointerEvent::Kind::up, at, 0});
                        frames(2);
                        return true;
                    }
                }
            }
        }
        return false;
    }

    game::GUIManager* gui_ = nullptr;
};

// The function is a plain pointer, so the lambdas in the table must stay without captures.
struct EndPanel {
    const char* name;
    void (*show)(game::GUIManager&);
};

// The finish screen is opened through ShowRaceStats with an empty record, while the other two
// panels are simply set shown.
const EndPanel kEndPanels[] = {
    {"finish screen", [](game::GUIManager& g) { g.ShowRaceStats(game::RaceStats{}); }},
    {"doubling pop-up", [](game::GUIManager& g) { g.setShown(g.x2popup.get(), true); }},
    {"free-trial panel", [](game::GUIManager& g) { g.setShown(g.FreeTrialPn.get(), true); }},
};

TEST_F(RunButtonLockTest, OverAnyEndPanelThePauseRestartAndMapButtonsDoNotAct) {
    for (const EndPanel& panel : kEndPanels) {
        SCOPED_TRACE(panel.name);
        // A fresh scene for each panel keeps the one before from still being up, and gui_ must
        // follow it to the new manager.
        open("LV0");
        gui_ = game::GUIManager::Instance(engine_);
        panel.show(*gui_);
        frames(2);
        ASSERT_TRUE(gui_->endPanelShown());
        // Each button is tried in two ways, by click and by a pointer tap. The result of tap is
        // ignored because a panel may cover the button so that no ray finds it; the checks after
        // the loop tell whether anything acted.
        for (const char* button : {"BtnPause", "BtnRestart", "BtnHomeMap"}) {
            EXPECT_FALSE(click(button)) << button << " took a click";
            tap(button);
        }
        EXPECT_FALSE(paused());
        EXPECT_FALSE(pausePanelUp());
        EXPECT_EQ(engine_.scenes().activeSceneName(), "LV0");
        // They show as locked.
        ASSERT_NE(named("BtnPause"), nullptr);
        auto* group = named("BtnPause")->getComponent<engine::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_LT(group->alpha, 1.0f);
    }
}

TEST_F(RunButtonLockTest, TheSoundSwitchAndTheFinishScreensOwnButtonsStillAct) {
    gui_->ShowRaceStats(game::RaceStats{});
    frames(2);
    // The stored setting may start either way, so the test compares against the value before the
    // tap instead of a fixed one.
    const bool soundBefore = game::StorageLocal::instance(engine_)->_sound();
    ASSERT_TRUE(tap("BtnSound"));
    EXPECT_NE(game::StorageLocal::instance(engine_)->_sound(), soundBefore);
    ASSERT_TRUE(click("BtnNextFinish"));
    EXPECT_TRUE(reach("SelectMap"));
}

TEST_F(RunButtonLockTest, WhenTheEndPanelsGoTheButtonsActAgain) {
    // One frame passes after each change of the pop-up before the button is tried, so the lock has
    // a chance to follow the panel.
    gui_->setShown(gui_->x2popup.get(), true);
    frames(1);
    EXPECT_FALSE(click("BtnPause"));
    gui_->setShown(gui_->x2popup.get(), false);
    frames(1);
    ASSERT_TRUE(tap("BtnPause"));
    EXPECT_TRUE(paused());
    EXPECT_TRUE(pausePanelUp());
    ASSERT_NE(named("BtnPause")->getComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_EQ(named("BtnPause")->getComponent<engine::CanvasGroup>()->alpha, 1.0f);
}

}  // namespace
