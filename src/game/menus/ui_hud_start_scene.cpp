/*
 * Switches the start screen's panels by name and runs the consent popup. For the garage,
 * setButtonShop clears both pages and their tabs with offAllPn, lights one tab and fades the
 * wanted panel through FadeAlpha. The popup's answer is kept in an engine module instead of a
 * component, so it does not go away with the scene's objects. The two component classes share no
 * state, only the helper that hides a panel.
 */
#include "game/menus/ui_hud_start_scene.hpp"

#include "engine/audio/sound_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/ads/constant.hpp"
#include "game/garage/garage_panel.hpp"
#include "game/menus/ui_start_scene.hpp"
#include "game/ui/ui_fader.hpp"

namespace game {

namespace {

// Whether the consent was given in this launch: the popup is not asked again on every return
// to the start screen.
struct PrivacyConsent final : public engine::EngineModule {
    bool given = false;
};

// Finds the module or adds it on first use. The reference is taken before the move: moving the
// unique_ptr hands over ownership but leaves the object where it is, so `c` still refers to the
// module the engine now owns.
PrivacyConsent& consentOf(engine::Engine& engine) {
    if (PrivacyConsent* c = engine.module<PrivacyConsent>()) {
        return *c;
    }
    auto made = std::make_unique<PrivacyConsent>();
    PrivacyConsent& c = *made;
    engine.addModule(std::move(made));
    return c;
}

// Accepts an unset reference, so a scene may leave a panel out.
void hide(const engine::Ref<engine::GameObject>& object) {
    if (object) {
        object->setActive(false);
    }
}

}  // namespace

void UIHUDStartScene::reflect(engine::TypeBuilder& b) {
    b.field("ShopPn", &UIHUDStartScene::ShopPn)
        .field("VehiclePn", &UIHUDStartScene::VehiclePn)
        .field("Outfitpn", &UIHUDStartScene::Outfitpn)
        .field("Achievement", &UIHUDStartScene::Achievement)
        .field("EnoughPn", &UIHUDStartScene::EnoughPn)
        .field("Daily", &UIHUDStartScene::Daily)
        .field("pnNote", &UIHUDStartScene::pnNote)
        .field("btnVehicle", &UIHUDStartScene::btnVehicle)
        .field("btnOutfit", &UIHUDStartScene::btnOutfit)
        .field("vehicleon", &UIHUDStartScene::vehicleon)
        .field("vehicleoff", &UIHUDStartScene::vehicleoff)
        .field("outfiton", &UIHUDStartScene::outfiton)
        .field("outfitoff", &UIHUDStartScene::outfitoff)
        .method("setButtonShop", &UIHUDStartScene::setButtonShop)
        .method("SetEnoughPn", &UIHUDStartScene::SetEnoughPn)
        .method("setDaily", &UIHUDStartScene::setDaily)
        .method("offAllPn", &UIHUDStartScene::offAllPn);
}

UIHUDStartScene* UIHUDStartScene::instance(engine::Engine& engine) {
    return engine.findObjectOfType<UIHUDStartScene>(true);
}

void UIHUDStartScene::start() {
    if (auto* sounds = engine().module<engine::SoundManager>()) {
        sounds->resumeAll();
    }
    // The garage begins on its vehicle page with that tab lit. The outfit tab is not touched here
    // and keeps the picture the scene gave it.
    hide(Outfitpn);
    if (VehiclePn) {
        VehiclePn->setActive(true);
    }
    setvehicle(true);
}

// Changes only the tab's picture. The page is shown or hidden separately, so a caller that
// switches pages must do both.
void UIHUDStartScene::setvehicle(bool on) {
    if (btnVehicle) {
        btnVehicle->sprite = on ? vehicleon : vehicleoff;
    }
}

void UIHUDStartScene::setoutfit(bool on) {
    if (btnOutfit) {
        btnOutfit->sprite = on ? outfiton : outfitoff;
    }
}

// Covers just the two garage pages and their tabs, and hides them at once without a fade. ShopPn,
// Achievement, EnoughPn and Daily stay as they are, so callers fade those themselves.
void UIHUDStartScene::offAllPn() {
    hide(VehiclePn);
    hide(Outfitpn);
    setvehicle(false);
    setoutfit(false);
}

void UIHUDStartScene::FadeAlpha(bool inOrOut, engine::GameObject* target) {
    if (!target) {
        engine::log::info("start screen: no panel to fade");
        return;
    }
    fadePanel(engine(), inOrOut, target);
}

void UIHUDStartScene::SetEnoughPn(bool show) {
    FadeAlpha(show, EnoughPn.get());
}

void UIHUDStartScene::setDaily(bool show) {
    FadeAlpha(show, Daily.get());
}

// The name is compared exactly, case included: "Shop" opens the garage, while "shop" matches no
// branch. The channel state is changed before the name is looked at, so even an unknown name has
// that effect.
void UIHUDStartScene::setButtonShop(const std::string& name) {
    // The buttons bound here play "click" themselves.
    channel_bridge::changeState(engine(), 5);
    if (name == "Shop") {
        offAllPn();
        FadeAlpha(true, ShopPn.get());
        offAllPn();
        FadeAlpha(true, VehiclePn.get());
        // The garage opens on its vehicle tab, lit.
        setvehicle(true);
        // The vehicle page has already been sent to fade in by now; a shop object, if there is
        // one, gets the tab press as well.
        if (UIShopPn* shop = UIShopPn::Instance(engine())) {
            shop->BtnVehicle_Click();
        }
    } else if (name == "back") {
        offAllPn();
        FadeAlpha(false, ShopPn.get());
    } else if (name == "vehicle") {
        offAllPn();
        setvehicle(true);
        FadeAlpha(true, VehiclePn.get());
    } else if (name == "outfit") {
        offAllPn();
        setoutfit(true);
        FadeAlpha(true, Outfitpn.get());
    } else if (name == "Achievement") {
        offAllPn();
        FadeAlpha(true, Achievement.get());
    } else if (name == "back_achievement") {
        offAllPn();
        FadeAlpha(false, Achievement.get());
    } else if (name == "back-iap-Enough") {
        // Unlike the other named branches this one skips offAllPn, so the garage page and lit tab
        // behind the notice stay as they were.
        FadeAlpha(false, EnoughPn.get());
    }
}

// --- consent ----------------------------------------------------------------------------

void OtherPP::reflect(engine::TypeBuilder& b) {
    b.field("PrivacyPanel", &OtherPP::PrivacyPanel)
        .field("YSZCWindows", &OtherPP::YSZCWindows)
        .field("YSZCBtn", &OtherPP::YSZCBtn)
        .field("CloseYSZ", &OtherPP::CloseYSZ)
        .field("QDWindows", &OtherPP::QDWindows)
        .field("QDBtn", &OtherPP::QDBtn)
        .field("CloseQD", &OtherPP::CloseQD)
        .field("YsWord", &OtherPP::YsWord)
        .field("agreementUrl", &OtherPP::agreementUrl)
        .method("YesButon", &OtherPP::YesButon)
        .method("NoButon", &OtherPP::NoButon)
        .method("OnPrivacy", &OtherPP::OnPrivacy)
        .method("OnQD", &OtherPP::OnQD)
        .method("OnAgreement", &OtherPP::OnAgreement);
}

void OtherPP::awake() {
    // Builds a click handler that captures its own copy of the reference, because the parameter is
    // gone by the time a click arrives.
    auto closer = [](const engine::Ref<engine::GameObject>& window) {
        return [window] { hide(window); };
    };
    // Both buttons of a window do the same thing, hide it, and neither touches the consent flag.
    // The loop runs over pointers to the members so that an unset button can be skipped.
    for (auto* button : {&YSZCBtn, &CloseYSZ}) {
        if (*button) {
            (*button)->addClickListener(closer(YSZCWindows));
        }
    }
    for (auto* button : {&QDBtn, &CloseQD}) {
        if (*button) {
            (*button)->addClickListener(closer(QDWindows));
        }
    }
    // With consent already given the panel is hidden. Otherwise it is left alone: nothing here
    // shows it, so the scene must have it active for the question to appear.
    if (consentOf(engine()).given) {
        hide(PrivacyPanel);
    }
}

void OtherPP::YesButon() {
    // Set in the engine's module only and not written to the prefs, so the next launch asks again.
    consentOf(engine()).given = true;
    hide(PrivacyPanel);
}

// The flag stays false and the panel stays up while the engine shuts down.
void OtherPP::NoButon() {
    engine::log::info("privacy: declined, quitting");
    engine().quit();
}

void OtherPP::OnPrivacy() {
    if (YSZCWindows) {
        YSZCWindows->setActive(true);
    }
}

void OtherPP::OnQD() {
    if (QDWindows) {
        QDWindows->setActive(true);
    }
}

// The address comes from the scene data; openWebPage logs a warning if it is empty.
void OtherPP::OnAgreement() {
    openWebPage(engine(), agreementUrl);
}

}  // namespace game
