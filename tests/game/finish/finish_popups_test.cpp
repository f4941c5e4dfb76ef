/*
 * Tests the gold doubling offer, the free trial panel and the button that closes the rate-us
 * panel. Objects are built by hand, their labels are wired to the component's fields, and a
 * handler is called directly. Closing fades out the panel registered in GUIManager, or switches
 * off the button's own panel when none is registered.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_text.hpp"
#include "game/run/finish_popups.hpp"
#include "game/run/gui_manager.hpp"
#include "game/run/run_test_support.hpp"

namespace {

class FinishPopupTest : public run_test::RunTest {
protected:
    FinishPopupTest() { openLevel("LV0"); }

    engine::UIText& labelOn(engine::GameObject& parent, const char* name) {
        return engine_.createObject(name, &parent.transform()).addComponent<engine::UIText>();
    }

    // A "RateUs" panel with its "not now" button one level down.
    game::RateusController& rateUsPanel(engine::GameObject*& panel) {
        // The root goes back through the parameter, while the return value is the controller on
        // the button inside it.
        panel = &engine_.createObject("RateUs");
        engine::GameObject& body = engine_.createObject("Panel", &panel->transform());
        engine::GameObject& button = engine_.createObject("BtnRateNotNow", &body.transform());
        return button.addComponent<game::RateusController>();
    }
};

TEST_F(FinishPopupTest, TheDoublingOfferShowsBothAmountsGrouped) {
    engine::GameObject& root = engine_.createObject("x2popup");
    game::UIx2popup& popup = root.addComponent<game::UIx2popup>();
    popup.txtGold = &labelOn(root, "txtGold");
    popup.txt2Gold = &labelOn(root, "txt2Gold");
    popup.setonStart(1234, 2468);
    EXPECT_EQ(popup.txtGold->text, "1,234");
    EXPECT_EQ(popup.txt2Gold->text, "2,468");
    // The plain numbers are kept beside the grouped texts.
    EXPECT_EQ(popup.gold, 1234);
    EXPECT_EQ(popup.totalGold, 2468);
}

TEST_F(FinishPopupTest, TheFreeTrialPanelShowsThePrice) {
    engine::GameObject& root = engine_.createObject("FreeTrialPn");
    game::UIFreeTrailPn& panel = root.addComponent<game::UIFreeTrailPn>();
    panel.TxtPricesMap = &labelOn(root, "TxtPricesMap");
    // The price arrives as finished text and is shown unchanged.
    panel.setonStart("5,000");
    EXPECT_EQ(panel.TxtPricesMap->text, "5,000");
}

TEST_F(FinishPopupTest, NotNowClosesTheRegisteredRateUsPanel) {
    engine::GameObject* panel = nullptr;
    game::RateusController& close = rateUsPanel(panel);
    game::GUIManager& gui = engine_.createObject("GUIManager").addComponent<game::GUIManager>();
    gui.RateUs = panel;
    frames(1);
    close.NotNow_Click();
    // The panel fades out in real time.
    seconds(1.0);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(FinishPopupTest, NotNowClosesItsOwnPanelWhenTheRegisterHasNone) {
    // An opened level may already have a manager, so its panel is cleared to force the fallback.
    if (game::GUIManager* gui = game::GUIManager::Instance(engine_)) {
        gui->RateUs = nullptr;
    }
    engine::GameObject* panel = nullptr;
    game::RateusController& close = rateUsPanel(panel);
    frames(1);
    close.NotNow_Click();
    // Checked without stepping a frame: this path closes at once, with no fade.
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
