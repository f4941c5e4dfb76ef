/*
 * Runs the outfit tab, where a selection travels as an OnGetInfoSkin event. Pressing a tile posts
 * the outfit, and the grid, the tiles, the information panel, the details and the buy button each
 * react to it on their own. The buy button then either equips the selected outfit or buys it
 * through the garage helpers, and asks the grid to repaint. Bought and equipped flags are read
 * from the preference store, so those writes must come before the repaint. Listeners are
 * registered in awake and removed in onDestroy, guarded by a flag.
 */
#include "game/garage/garage_outfits.hpp"

#include <algorithm>

#include "engine/assets/resources.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/storage/pref_store.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/ads/fb_manager.hpp"
#include "game/core/economy.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/garage/garage_common.hpp"
#include "game/run/level_manager.hpp"

namespace game {

namespace {

// Unpacks the outfit from an event. Gives null both for a payload of another type and for an empty
// pointer, so callers may dereference twice. The result points into the event parameter; a handler
// that keeps the outfit has to copy the shared pointer.
const SkinPtr* skinOf(const EventParam& param) {
    const SkinPtr* skin = param.as<SkinPtr>();
    return skin && *skin ? skin : nullptr;
}

void setShown(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part) {
        part->setActive(shown);
    }
}

}  // namespace

// --- the tile grid ----------------------------------------------------------------------

void UISkinContent::reflect(engine::TypeBuilder& b) {
    b.field("PrefTile", &UISkinContent::PrefTile)
        .method("SetStateToSkinInfo", &UISkinContent::SetStateToSkinInfo);
}

UISkinContent* UISkinContent::Instance(engine::Engine& engine) {
    return engine.findObjectOfType<UISkinContent>(true);
}

// Registers for selections first, then builds the tiles. Building is skipped when the list already
// has entries, so a repeated call adds no second set.
void UISkinContent::awake() {
    if (!listening_) {
        listening_ = true;
        RegisterListener(*this, EventID::OnGetInfoSkin, &UISkinContent::OnGetInfoSkin);
    }
    if (!MyUIBtnSkins.empty() || !PrefTile) {
        return;
    }
    LoadFromResources* loader = LoadFromResources::instance(engine());
    if (!loader) {
        return;
    }
    std::vector<SkinPtr> skins;
    for (const SkinPtr& skin : loader->GetAllSkins()) {
        // The showcase outfit is worn on the start screen, not sold.
        if (skin && !skin->isTempPlate) {
            skins.push_back(skin);
        }
    }
    // The stable sort keeps outfits of equal price in catalogue order: prices 300, 0, 300 become
    // 0, then the two 300s as they were listed.
    std::stable_sort(skins.begin(), skins.end(),
                     [](const SkinPtr& a, const SkinPtr& b) { return a->price < b->price; });
    for (const SkinPtr& skin : skins) {
        engine::GameObject& tile =
            engine().resources().instantiate(*PrefTile, {}, {}, &transform());
        tile.setName("SkinTile_" + skin->object_key);
        // A prefab without a UIBtnSkin still leaves its object in the grid, but it gets no outfit
        // and is not tracked for repainting.
        if (UIBtnSkin* button = tile.getComponent<UIBtnSkin>()) {
            button->setSkin(skin);
            MyUIBtnSkins.emplace_back(button);
        }
    }
}

void UISkinContent::onDestroy() {
    if (listening_) {
        listening_ = false;
        RemoveEvent(*this, EventID::OnGetInfoSkin, &UISkinContent::OnGetInfoSkin);
    }
}

void UISkinContent::OnGetInfoSkin(const EventParam& param) {
    if (const SkinPtr* skin = skinOf(param)) {
        _MySkin = *skin;
        SetAllBtnToBGColor(**skin);
    }
}

// Repaints the tiles around the selected outfit. The others return to their equipped or normal
// colour, while the selected tile keeps the colour it has, which is how the press colour survives
// its own event. If the selected outfit is bought, its lock and affordable mark are cleared too.
void UISkinContent::SetAllBtnToBGColor(const PlayerSkinsObjectsAble& skin) {
    engine::PrefStore& prefs = engine().prefs();
    for (const auto& tile : MyUIBtnSkins) {
        if (!tile || !tile->InfoSkin) {
            continue;
        }
        if (tile->InfoSkin->object_key != skin.object_key) {
            tile->SetBGOnWhiteNormal();
        } else if (skin.Isbuyed(prefs)) {
            tile->isLock = false;
            setShown(tile->UIiconcheckbuy, false);
        }
    }
}

// Full refresh of the tiles from the store and the balance, called by the shop panel before it
// posts a selection.
void UISkinContent::SetStateToSkinInfo() {
    for (const auto& tile : MyUIBtnSkins) {
        if (tile) {
            tile->Initial();
        }
    }
}

// --- one tile ---------------------------------------------------------------------------

void UIBtnSkin::reflect(engine::TypeBuilder& b) {
    b.field("ColorEquip", &UIBtnSkin::ColorEquip)
        .field("ColorPress", &UIBtnSkin::ColorPress)
        .field("ColoNormal", &UIBtnSkin::ColoNormal)
        .field("_MyButton", &UIBtnSkin::_MyButton)
        .field("UIiconcheckbuy", &UIBtnSkin::UIiconcheckbuy)
        .field("BGLock", &UIBtnSkin::BGLock)
        .field("BGColor", &UIBtnSkin::BGColor)
        .field("Avatar", &UIBtnSkin::Avatar)
        .field("InfoSkin", &UIBtnSkin::InfoSkin)
        .method("Initial", &UIBtnSkin::Initial)
        .method("Pressed", &UIBtnSkin::Pressed);
}

void UIBtnSkin::awake() {
    if (!listening_) {
        listening_ = true;
        RegisterListener(*this, EventID::OnGetInfoSkin, &UIBtnSkin::OnGetInfoSkin);
        RegisterListener(*this, EventID::OnChangeGold, &UIBtnSkin::OnChangeGold);
    }
}

void UIBtnSkin::onDestroy() {
    if (listening_) {
        listening_ = false;
        RemoveEvent(*this, EventID::OnGetInfoSkin, &UIBtnSkin::OnGetInfoSkin);
        RemoveEvent(*this, EventID::OnChangeGold, &UIBtnSkin::OnChangeGold);
    }
}

// Only stores the outfit. The picture, colours and lock appear when Initial runs next, from start,
// a gold change or the grid's refresh.
void UIBtnSkin::setSkin(SkinPtr skin) {
    InfoSkin = engine::AssetRef<PlayerSkinsObjectsAble>(std::move(skin));
}

void UIBtnSkin::start() {
    Initial();
}

void UIBtnSkin::OnChangeGold() {
    Initial();
}

// Rebuilds the tile from its outfit, the stored flags and the current gold. It runs again on every
// gold change, so each step has to bear repetition. A tile without an outfit is left alone and
// gets no click handler yet.
void UIBtnSkin::Initial() {
    if (!InfoSkin) {
        return;
    }
    const PlayerSkinsObjectsAble& skin = *InfoSkin;
    engine::PrefStore& prefs = engine().prefs();
    if (Avatar) {
        if (skin.icon) {
            Avatar->sprite = skin.icon;
        }
        // The picture must not take the pointer, so that it does not block clicks meant for the
        // button.
        Avatar->raycastTarget = false;
        Avatar->preserveAspect = true;
    }
    // Hidden first and shown again only in the unbought branch, so a mark left from before the
    // purchase disappears.
    setShown(UIiconcheckbuy, false);
    // A free outfit is written to the store as bought and not equipped on each pass. It still
    // serves as the worn outfit, because equippedSkin falls back to the first free one when no
    // bought outfit is equipped.
    if (skin.isFree) {
        skin.setIsbuyed(prefs, true);
        skin.setEquiped(prefs, false);
        if (BGColor) {
            BGColor->color = ColoNormal;
        }
        isLock = false;
    } else if (skin.Isbuyed(prefs)) {
        isLock = false;
        if (BGColor) {
            BGColor->color = skin.Equiped(prefs) ? ColorEquip : ColoNormal;
        }
    } else {
        if (BGColor) {
            BGColor->color = ColoNormal;
        }
        isLock = true;
        // The mark means the gold reaches the price: at a price of 300 it shows with 300 gold and
        // stays hidden with 299.
        setShown(UIiconcheckbuy, garage::gold(engine()) >= skin.price);
    }
    // The handler is added once. Without bound_, each later Initial would add another, and one
    // click would post the selection several times.
    if (_MyButton && !bound_) {
        bound_ = true;
        _MyButton->addClickListener([self = engine::Ref<UIBtnSkin>(this)] {
            if (self) {
                self->Pressed();
            }
        });
    }
}

// The colour is set before the event is posted. The grid then resets the other tiles and passes
// over this one, since its object_key matches, so the press colour remains.
void UIBtnSkin::Pressed() {
    if (!InfoSkin) {
        return;
    }
    if (BGColor) {
        BGColor->color = ColorPress;
    }
    PostEvent(*this, EventID::OnGetInfoSkin, EventParam(InfoSkin.shared()));
}

// Responds to a selection of any outfit, not just its own, and looks only at the bought flag of
// its own. It can open the lock but does not close it.
void UIBtnSkin::OnGetInfoSkin(const EventParam& /*param*/) {
    if (InfoSkin && InfoSkin->Isbuyed(engine().prefs())) {
        isLock = false;
    }
}

// The lock picture follows isLock on each update, so the other methods only set the flag and leave
// the picture alone.
void UIBtnSkin::update() {
    if (BGLock) {
        BGLock->gameObject().setActive(isLock);
    }
}

// Lighter than Initial: it resets the colour and lock from the stored flags, and leaves the
// avatar, the affordable mark and the store untouched.
void UIBtnSkin::SetBGOnWhiteNormal() {
    if (!InfoSkin) {
        return;
    }
    engine::PrefStore& prefs = engine().prefs();
    if (InfoSkin->Isbuyed(prefs)) {
        isLock = false;
        if (BGColor) {
            BGColor->color = InfoSkin->Equiped(prefs) ? ColorEquip : ColoNormal;
        }
    } else {
        if (BGColor) {
            BGColor->color = ColoNormal;
        }
        isLock = true;
    }
}

// --- the information panel --------------------------------------------------------------

void UISkinInfo::reflect(engine::TypeBuilder& b) {
    b.field("_PlayerInfoObjects", &UISkinInfo::_PlayerInfoObjects)
        .field("GoldCar", &UISkinInfo::GoldCar)
        .field("AvartarBanner", &UISkinInfo::AvartarBanner)
        .field("NameCar", &UISkinInfo::NameCar)
        .field("txtGold", &UISkinInfo::txtGold)
        .field("txtName", &UISkinInfo::txtName);
}

void UISkinInfo::awake() {
    if (!listening_) {
        listening_ = true;
        RegisterListener(*this, EventID::OnGetInfoSkin, &UISkinInfo::OnGetInfoSkin);
    }
}

void UISkinInfo::onDestroy() {
    if (listening_) {
        listening_ = false;
        RemoveEvent(*this, EventID::OnGetInfoSkin, &UISkinInfo::OnGetInfoSkin);
    }
}

void UISkinInfo::OnGetInfoSkin(const EventParam& param) {
    if (const SkinPtr* skin = skinOf(param)) {
        _PlayerInfoObjects = engine::AssetRef<PlayerSkinsObjectsAble>(*skin);
        show(**skin);
    }
}

// Pictures are replaced only when the outfit supplies them; otherwise the previous sprite stays.
// The price text and its plate depend on the bought flag alone, and a bought outfit gets an empty
// price.
void UISkinInfo::show(const PlayerSkinsObjectsAble& skin) {
    if (AvartarBanner && skin.Banner) {
        AvartarBanner->sprite = skin.Banner;
        AvartarBanner->preserveAspect = true;
    }
    if (NameCar && skin.SpriteName) {
        NameCar->sprite = skin.SpriteName;
    }
    if (txtName) {
        txtName->text = garage::displayName(engine(), skin.name());
    }
    const bool bought = skin.Isbuyed(engine().prefs());
    setShown(GoldCar, !bought);
    if (txtGold) {
        txtGold->text = bought ? "" : Economy::IntToCurrencyString(skin.price, ",");
    }
}

// --- details ----------------------------------------------------------------------------

void UIBtnSkinDetails::reflect(engine::TypeBuilder& b) {
    b.field("CarDetails", &UIBtnSkinDetails::CarDetails)
        .field("txtPrice", &UIBtnSkinDetails::txtPrice)
        .field("ImgLink", &UIBtnSkinDetails::ImgLink)
        .field("IconSkillSpecial", &UIBtnSkinDetails::IconSkillSpecial)
        .field("ContentPrice", &UIBtnSkinDetails::ContentPrice)
        .field("ContentEquip", &UIBtnSkinDetails::ContentEquip)
        .field("SkinInfo", &UIBtnSkinDetails::SkinInfo);
}

void UIBtnSkinDetails::awake() {
    if (!listening_) {
        listening_ = true;
        RegisterListener(*this, EventID::OnGetInfoSkin, &UIBtnSkinDetails::OnGetInfoSkin);
    }
}

void UIBtnSkinDetails::onDestroy() {
    if (listening_) {
        listening_ = false;
        RemoveEvent(*this, EventID::OnGetInfoSkin, &UIBtnSkinDetails::OnGetInfoSkin);
    }
}

// Hides the skill icon until a selection decides whether it is needed.
void UIBtnSkinDetails::start() {
    if (IconSkillSpecial) {
        IconSkillSpecial->setEnabled(false);
    }
}

void UIBtnSkinDetails::OnGetInfoSkin(const EventParam& param) {
    const SkinPtr* found = skinOf(param);
    if (!found) {
        return;
    }
    SkinInfo = engine::AssetRef<PlayerSkinsObjectsAble>(*found);
    const PlayerSkinsObjectsAble& skin = **found;
    engine::PrefStore& prefs = engine().prefs();
    if (CarDetails) {
        CarDetails->text = skin.object_description;
    }
    if (txtPrice) {
        const bool bought = skin.Isbuyed(prefs);
        // Unbought and not free shows ContentPrice, bought or free shows ContentEquip. An unbought
        // outfit whose equipped flag is set matches neither test, and the label keeps its last
        // text.
        if (!bought && !skin.Equiped(prefs) && !skin.isFree) {
            txtPrice->text = ContentPrice;
        }
        if (bought || skin.isFree) {
            txtPrice->text = ContentEquip;
        }
    }
    if (IconSkillSpecial) {
        // Both the flag and a sprite are needed. If either is missing the icon is disabled, so the
        // previous outfit's skill does not stay visible.
        const bool icon = skin.isHaveSpeciAllSkill && skin.ImgSpecialSkill;
        if (icon) {
            IconSkillSpecial->sprite = skin.ImgSpecialSkill;
        }
        IconSkillSpecial->setEnabled(icon);
    }
}

// --- buy / equip ------------------------------------------------------------------------

void UIBtnGoldBuySkin::reflect(engine::TypeBuilder& b) {
    b.field("txtGold", &UIBtnGoldBuySkin::txtGold)
        .field("CarShopImages", &UIBtnGoldBuySkin::CarShopImages)
        .field("BackGroundLock", &UIBtnGoldBuySkin::BackGroundLock)
        .field("ContentEquip", &UIBtnGoldBuySkin::ContentEquip)
        .field("ContentEquiped", &UIBtnGoldBuySkin::ContentEquiped)
        .field("ContentBuy", &UIBtnGoldBuySkin::ContentBuy)
        .field("SkinInFo", &UIBtnGoldBuySkin::SkinInFo)
        .field("MyBtnBuy", &UIBtnGoldBuySkin::MyBtnBuy)
        .method("EquipEven", &UIBtnGoldBuySkin::EquipEven);
}

void UIBtnGoldBuySkin::awake() {
    if (!listening_) {
        listening_ = true;
        RegisterListener(*this, EventID::OnGetInfoSkin, &UIBtnGoldBuySkin::OnGetInfoSkin);
    }
    if (LoadFromResources* loader = LoadFromResources::instance(engine())) {
        ListSkinInfo = loader->GetAllSkins();
    }
}

void UIBtnGoldBuySkin::onDestroy() {
    if (listening_) {
        listening_ = false;
        RemoveEvent(*this, EventID::OnGetInfoSkin, &UIBtnGoldBuySkin::OnGetInfoSkin);
    }
}

void UIBtnGoldBuySkin::setImages(bool shown) {
    setShown(CarShopImages, shown);
}

// Binds the click even when no outfit is preset. With a preset one, the label and lock are derived
// from the store; otherwise they wait for the first selection.
void UIBtnGoldBuySkin::start() {
    if (MyBtnBuy) {
        MyBtnBuy->addClickListener([self = engine::Ref<UIBtnGoldBuySkin>(this)] {
            if (self) {
                self->EquipEven();
            }
        });
    }
    if (!SkinInFo) {
        return;
    }
    engine::PrefStore& prefs = engine().prefs();
    const bool bought = SkinInFo->Isbuyed(prefs);
    const bool equipped = SkinInFo->Equiped(prefs);
    if (txtGold) {
        // Read as three cases: bought and equipped gives ContentEquiped, bought alone gives
        // ContentEquip, and not bought gives ContentBuy, whatever the equipped flag says.
        txtGold->text = bought && equipped ? ContentEquiped : bought ? ContentEquip : ContentBuy;
    }
    UnLock = !(bought && equipped);
    setImages(!bought);
}

// Makes the posted outfit the one that a click acts on. The button stays usable for an unbought
// outfit whatever the balance, because BuySkin handles a shortage of gold with a notice. It is
// blocked only for an outfit that is bought and equipped.
void UIBtnGoldBuySkin::OnGetInfoSkin(const EventParam& param) {
    const SkinPtr* skin = skinOf(param);
    if (!skin) {
        return;
    }
    SkinInFo = engine::AssetRef<PlayerSkinsObjectsAble>(*skin);
    engine::PrefStore& prefs = engine().prefs();
    const bool bought = (*skin)->Isbuyed(prefs);
    const bool equipped = (*skin)->Equiped(prefs);
    if (!bought) {
        UnLock = true;
        setImages(true);
    } else {
        UnLock = !equipped;
    }
    if (txtGold) {
        txtGold->text = bought && equipped ? ContentEquiped : bought ? ContentEquip : ContentBuy;
    }
}

// Applies UnLock to the button and its cover on every update, so the two stay opposite: usable
// means no cover.
void UIBtnGoldBuySkin::update() {
    if (MyBtnBuy) {
        MyBtnBuy->interactable = UnLock;
    }
    if (BackGroundLock) {
        BackGroundLock->setEnabled(!UnLock);
    }
}

// In the menu, or with no level manager, only the stored flags change. Otherwise the level manager
// receives the outfit.
void UIBtnGoldBuySkin::applyEquip(const SkinPtr& skin) {
    LevelManager* level = LevelManager::Instance(engine());
    if (garage::inMenu(engine()) || !level) {
        garage::equipSkinFlags(engine(), *skin);
        return;
    }
    level->SetUpSkin(skin);
}

// The click handler, for equipping and buying alike. It passes its checks in order: an outfit is
// selected, the place allows a change, the outfit is owned or free, and it is not already worn.
// Only then is it equipped.
void UIBtnGoldBuySkin::EquipEven() {
    if (!SkinInFo) {
        engine::log::info("ko co info car ");
        return;
    }
    const SkinPtr skin = SkinInFo.shared();
    engine::PrefStore& prefs = engine().prefs();
    // Placed ahead of the purchase branch, so a click during a run cannot spend gold on an outfit
    // that could not be put on.
    if (!garage::inMenu(engine()) && !garage::canChangeInLevel(engine())) {
        engine::log::info("garage: the run has started, the outfit stays");
        return;
    }
    if (!skin->isFree && !skin->Isbuyed(prefs)) {
        BuySkin();
        return;
    }
    setImages(false);
    // Free outfits are kept out of this shortcut and are applied on every click, since their
    // equipped flag is cleared whenever their tile runs Initial.
    if (skin->Isbuyed(prefs) && skin->Equiped(prefs) && !skin->isFree) {
        UnLock = false;
        return;
    }
    applyEquip(skin);
    // Comes after applyEquip because the repaint reads the equipped flags; earlier, the previously
    // worn outfit would still get the equipped colour.
    if (UISkinContent* content = UISkinContent::Instance(engine())) {
        content->SetAllBtnToBGColor(*skin);
    }
    if (txtGold) {
        txtGold->text = ContentEquiped;
    }
    UnLock = false;
}

// Buys the selected outfit and puts it on in one step. The balance is compared here first, so that
// a shortage leads to the sound, the animation event and the notice, with nothing written to the
// store.
void UIBtnGoldBuySkin::BuySkin() {
    if (!SkinInFo) {
        return;
    }
    const SkinPtr skin = SkinInFo.shared();
    if (garage::gold(engine()) < skin->price) {
        garage::playSound(engine(), "no_money");
        PostEvent(*this, EventID::OnChangeAnimationWhenNotEnought);
        // The button stays usable, so the player can try again once there is more gold.
        UnLock = true;
        garage::showNotEnough(engine());
        return;
    }
    garage::playSound(engine(), "purchase");
    // The purchase also sets the equipped flags, which is why the label goes straight to
    // ContentEquiped and the button locks without a separate equip click.
    garage::buySkin(engine(), *skin);
    if (txtGold) {
        txtGold->text = ContentEquiped;
    }
    // In a level the stored flags do not dress the stickman by themselves, so the outfit is also
    // handed to the level manager.
    if (!garage::inMenu(engine())) {
        if (LevelManager* level = LevelManager::Instance(engine())) {
            level->SetUpSkin(skin);
        }
    }
    if (UISkinContent* content = UISkinContent::Instance(engine())) {
        content->SetAllBtnToBGColor(*skin);
    }
    UnLock = false;
    setImages(false);
    // This method posts no new selection that would make the information panel redraw, so its
    // price plate is hidden directly.
    if (auto* info = engine().findObjectOfType<UISkinInfo>(true); info && info->GoldCar) {
        info->GoldCar->setActive(false);
    }
    FBManager::FollowChitieu(engine(), "Level:" + engine().scenes().activeSceneName(),
                             skin->name());
}

}  // namespace game
