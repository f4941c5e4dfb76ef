/*
 * Switches the shop between its vehicle and outfit pages, and lights a badge when something on
 * sale is affordable. Opening the panel or changing the tab only marks a refresh as pending, and
 * the next update carries it out. The refresh redraws the tiles from the stored flags, then posts
 * the equipped car or outfit as if it had been selected, which fills the labels and the buy button
 * of the visible page. The badge works separately, from the catalogue lists, the bought flags and
 * the current gold.
 */
#include "game/garage/garage_panel.hpp"

#include "engine/engine.hpp"
#include "engine/render/sprite.hpp"
#include "engine/storage/pref_store.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/garage/garage_common.hpp"
#include "game/garage/garage_outfits.hpp"
#include "game/garage/garage_vehicles.hpp"

namespace game {

// --- the panel --------------------------------------------------------------------------

void UIShopPn::reflect(engine::TypeBuilder& b) {
    b.field("BtnVehicle", &UIShopPn::BtnVehicle)
        .field("BtnAvatar", &UIShopPn::BtnAvatar)
        .field("BGCarsPn", &UIShopPn::BGCarsPn)
        .field("BGAvatarPn", &UIShopPn::BGAvatarPn)
        .field("ImgVehicleOn", &UIShopPn::ImgVehicleOn)
        .field("ImgVehicleOff", &UIShopPn::ImgVehicleOff)
        .field("ImgOutfitOn", &UIShopPn::ImgOutfitOn)
        .field("ImgOutfitOff", &UIShopPn::ImgOutfitOff)
        .field("TopName", &UIShopPn::TopName)
        .field("BGImage", &UIShopPn::BGImage)
        .field("VehicleColor", &UIShopPn::VehicleColor)
        .field("AvatarColor", &UIShopPn::AvatarColor)
        .method("BtnVehicle_Click", &UIShopPn::BtnVehicle_Click)
        .method("BtnAvatark_Click", &UIShopPn::BtnAvatark_Click);
}

UIShopPn* UIShopPn::Instance(engine::Engine& engine) {
    return engine.findObjectOfType<UIShopPn>(true);
}

// The panel opens on the vehicle page, whichever page the scene left active.
void UIShopPn::start() {
    showTab(true);
}

void UIShopPn::onEnable() {
    // Next update: by then every tile and label of the panel is listening.
    refreshPending_ = true;
}

// The flag is cleared before the refresh, so a request made while it runs is kept for the
// following update.
void UIShopPn::update() {
    if (refreshPending_) {
        refreshPending_ = false;
        refresh();
    }
}

// Tiles come before the selection. The grid leaves the selected outfit's tile as it is when the
// event arrives, so that tile gets its equipped colour and lock from this earlier pass.
void UIShopPn::refresh() {
    if (UICarContent* cars = UICarContent::Instance(engine())) {
        cars->SetStateToCarsInfo();
    }
    if (UISkinContent* skins = UISkinContent::Instance(engine())) {
        skins->SetStateToSkinInfo();
    }
    // The shown page only: a hidden page's labels start listening when it is first shown.
    if (BGCarsPn && BGCarsPn->activeInHierarchy()) {
        // Null when there is no catalogue or no suitable car. Nothing is posted then, and the
        // labels keep what they show.
        if (auto car = garage::equippedCar(engine())) {
            PostEvent(*this, EventID::OnGetInfoCar, EventParam(car));
        }
    }
    if (BGAvatarPn && BGAvatarPn->activeInHierarchy()) {
        if (auto skin = garage::equippedSkin(engine())) {
            PostEvent(*this, EventID::OnGetInfoSkin, EventParam(skin));
        }
    }
}

// Sets both tab pictures, the background and both pages from one value, so exactly one page is
// switched on when both are present. The refresh waits because a page activated here may not be
// listening yet.
void UIShopPn::showTab(bool vehicles) {
    if (BtnVehicle) {
        BtnVehicle->sprite = vehicles ? ImgVehicleOn : ImgVehicleOff;
    }
    if (BtnAvatar) {
        BtnAvatar->sprite = vehicles ? ImgOutfitOff : ImgOutfitOn;
    }
    if (BGImage) {
        BGImage->color = vehicles ? VehicleColor : AvatarColor;
    }
    if (BGCarsPn) {
        BGCarsPn->setActive(vehicles);
    }
    if (BGAvatarPn) {
        BGAvatarPn->setActive(!vehicles);
    }
    refreshPending_ = true;
}

void UIShopPn::BtnVehicle_Click() {
    showTab(true);
}

void UIShopPn::BtnAvatark_Click() {
    showTab(false);
}

// --- the affordable badge ---------------------------------------------------------------

void UICheckBuy::reflect(engine::TypeBuilder& b) {
    b.field("img", &UICheckBuy::img)
        .field("checkcar", &UICheckBuy::checkcar)
        .field("checkskin", &UICheckBuy::checkskin);
}

void UICheckBuy::awake() {
    if (!listening_) {
        listening_ = true;
        RegisterListener(*this, EventID::OnChangeGold, &UICheckBuy::OnChangeGold);
    }
}

void UICheckBuy::onDestroy() {
    if (listening_) {
        listening_ = false;
        RemoveEvent(*this, EventID::OnChangeGold, &UICheckBuy::OnChangeGold);
    }
}

// The catalogue lists are taken once, while flags and gold are reread by evaluate. Without a
// loader this adds no items to check.
void UICheckBuy::start() {
    if (LoadFromResources* loader = LoadFromResources::instance(engine())) {
        cars = loader->GetAllCars();
        skins = loader->GetAllSkins();
    }
    evaluate();
}

void UICheckBuy::OnChangeGold() {
    evaluate();
}

// Repeats the check on every update, so a change of the bought flags reaches the badge even when
// no gold event announces it.
void UICheckBuy::update() {
    evaluate();
}

// Works from its arguments alone and stops at the first match. With 500 gold and unbought cars at
// 800 and 500, the second gives true; with 499 neither does. Free and already bought items do not
// count, and a category whose check flag is off is not searched.
bool UICheckBuy::affordable(const engine::PrefStore& prefs, int gold,
                            const std::vector<std::shared_ptr<const CarsInfoObjectsAble>>& cars,
                            const std::vector<std::shared_ptr<const PlayerSkinsObjectsAble>>& skins,
                            bool checkcar, bool checkskin) {
    if (checkcar) {
        for (const auto& car : cars) {
            if (car && !car->isChooseTemplate && !car->isFree && !car->isBuyed(prefs) &&
                car->_CarInfo.Prices <= gold) {
                return true;
            }
        }
    }
    if (checkskin) {
        // The showcase outfit is not on sale: it must not light the badge.
        for (const auto& skin : skins) {
            if (skin && !skin->isTempPlate && !skin->isFree && !skin->Isbuyed(prefs) &&
                skin->price <= gold) {
                return true;
            }
        }
    }
    return false;
}

// Without a picture the search is skipped, as there is nothing to switch on or off.
void UICheckBuy::evaluate() {
    if (!img) {
        return;
    }
    img->setEnabled(
        affordable(engine().prefs(), garage::gold(engine()), cars, skins, checkcar, checkskin));
}

}  // namespace game
