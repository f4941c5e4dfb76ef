/*
 * Fills the end-of-run pop-ups with amounts and prices handed in by the caller, and passes their
 * button clicks on to the run manager or the panel register. No gold moves here. The reflect
 * functions bind labels and click handlers by name, so those strings are part of the contract with
 * whatever looks them up.
 */
#include "game/run/finish_popups.hpp"

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/core/economy.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/gui_manager.hpp"

namespace game {

void UIx2popup::reflect(engine::TypeBuilder& b) {
    b.field("txtGold", &UIx2popup::txtGold)
        .field("txt2Gold", &UIx2popup::txt2Gold)
        .field("gold", &UIx2popup::gold)
        .field("totalGold", &UIx2popup::totalGold)
        .method("back_click", &UIx2popup::back_click)
        .method("x2_click", &UIx2popup::x2_click);
}

// The raw numbers are kept in gold and totalGold whether or not the labels exist; a missing label
// is skipped.
void UIx2popup::setonStart(int Gold, int x2Gold) {
    gold = Gold;
    totalGold = x2Gold;
    if (txtGold) {
        txtGold->text = Economy::IntToCurrencyString(Gold, ",");
    }
    if (txt2Gold) {
        txt2Gold->text = Economy::IntToCurrencyString(x2Gold, ",");
    }
}

// The run controller holds the gold still to pay, so both choices go through it: paying here
// as well would pay the run twice.
void UIx2popup::back_click() {
    // InstanceIfExist makes no manager, so without one the click does nothing.
    if (GameManager* gm = GameManager::InstanceIfExist(engine())) {
        gm->x2PopupBack();
    }
}

void UIx2popup::x2_click() {
    if (GameManager* gm = GameManager::InstanceIfExist(engine())) {
        gm->x2PopupVideo();
    }
}

void UIFreeTrailPn::reflect(engine::TypeBuilder& b) {
    b.field("TxtPricesMap", &UIFreeTrailPn::TxtPricesMap);
}

void UIFreeTrailPn::setonStart(const std::string& prices) {
    if (TxtPricesMap) {
        TxtPricesMap->text = prices;
    }
}

void RateusController::reflect(engine::TypeBuilder& b) {
    b.method("NotNow_Click", &RateusController::NotNow_Click);
}

void RateusController::NotNow_Click() {
    GUIManager* gui = GUIManager::Instance(engine());
    if (gui && gui->RateUs) {
        // The registered panel is preferred; the walk up the parents runs only when the register
        // or its RateUs entry is missing.
        gui->SetPn(gui->RateUs.get(), false);
        return;
    }
    // No register to go through: close the panel this button sits on.
    for (engine::Transform* t = &transform(); t; t = t->parent()) {
        // The walk starts at the button's own object and stops at the first match, so only the
        // nearest panel of that name closes.
        if (t->gameObject().name() == kPanelName) {
            t->gameObject().setActive(false);
            return;
        }
    }
    engine::log::warn("RateusController: no \"RateUs\" panel to close");
}

}  // namespace game
