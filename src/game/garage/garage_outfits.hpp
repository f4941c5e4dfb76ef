/*
 * Declares the components of the outfit tab, which share no pointers to one another and meet
 * through events and the preference store. Each keeps its own reference to the outfit last
 * selected or assigned, and updates it when OnGetInfoSkin arrives. The buy button and the tiles
 * hold their lock state in a plain flag that update copies to the pictures. The public fields are
 * mostly scene references that may be empty, so the methods test them before use.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/assets/prefab.hpp"
#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/event_param.hpp"
#include "game/core/player_skins_objects_able.hpp"

namespace engine {
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

using SkinPtr = std::shared_ptr<const PlayerSkinsObjectsAble>;

// Declared ahead because the grid holds references to tiles, whose class follows later.
class UIBtnSkin;

// The outfit tab's tile grid: one tile per outfit on sale (the showcase outfit aside),
// cheapest first, made from `PrefTile` when the scene lists none.
class UISkinContent final : public engine::Component {
    RAGDRIVE_TYPE(UISkinContent, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);
    // Searches the scene on each call and may return null; callers test the result.
    static UISkinContent* Instance(engine::Engine& engine);

    void awake() override;
    void onDestroy() override;

    void OnGetInfoSkin(const EventParam& param);
    // Expects the stored flags to be up to date, so call it after equipping or buying, not before.
    void SetAllBtnToBGColor(const PlayerSkinsObjectsAble& skin);
    void SetStateToSkinInfo();

    engine::AssetRef<engine::Prefab> PrefTile;
    // Tiles in display order. A non-empty list makes awake skip building, and entries are tested
    // before use.
    std::vector<engine::Ref<UIBtnSkin>> MyUIBtnSkins;
    // The outfit last selected, null until the first valid event.
    SkinPtr _MySkin;

private:
    // True between registering and removing the listener, so that awake and onDestroy stay paired
    // even when either is repeated.
    bool listening_ = false;
};

// One outfit tile.
class UIBtnSkin final : public engine::Component {
    RAGDRIVE_TYPE(UIBtnSkin, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void setSkin(SkinPtr skin);
    // Safe to repeat for the click handler, but for a free outfit each call also writes its flags
    // to the store.
    void Initial();
    void SetBGOnWhiteNormal();
    void Pressed();
    void OnGetInfoSkin(const EventParam& param);
    void OnChangeGold();

    engine::Color ColorEquip{0.0f, 1.0f, 1.0f, 1.0f};
    engine::Color ColorPress{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color ColoNormal{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::UIButton> _MyButton;
    engine::Ref<engine::GameObject> UIiconcheckbuy;
    engine::Ref<engine::UIImage> BGLock;
    engine::Ref<engine::UIImage> BGColor;
    engine::Ref<engine::UIImage> Avatar;
    // True while the outfit is neither bought nor free. Changing it shows on the lock picture at
    // the next update.
    bool isLock = false;
    engine::AssetRef<PlayerSkinsObjectsAble> InfoSkin;

private:
    bool listening_ = false;
    // Set once the click handler is attached and not cleared afterwards, because Initial runs many
    // times.
    bool bound_ = false;
};

// The outfit's banner, name and price while not bought.
class UISkinInfo final : public engine::Component {
    RAGDRIVE_TYPE(UISkinInfo, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void onDestroy() override;
    void OnGetInfoSkin(const EventParam& param);
    // Draws the given outfit without storing it; OnGetInfoSkin stores it first.
    void show(const PlayerSkinsObjectsAble& skin);

    engine::AssetRef<PlayerSkinsObjectsAble> _PlayerInfoObjects;
    engine::Ref<engine::GameObject> GoldCar;
    engine::Ref<engine::UIImage> AvartarBanner;
    engine::Ref<engine::UIImage> NameCar;
    engine::Ref<engine::UIText> txtGold;
    engine::Ref<engine::UIText> txtName;

private:
    bool listening_ = false;
};

// The description, the price-or-status label and the special-skill icon.
class UIBtnSkinDetails final : public engine::Component {
    RAGDRIVE_TYPE(UIBtnSkinDetails, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void start() override;
    void onDestroy() override;
    void OnGetInfoSkin(const EventParam& param);

    engine::Ref<engine::UIText> CarDetails;
    engine::Ref<engine::UIText> txtPrice;
    engine::Ref<engine::UIImage> ImgLink;
    engine::Ref<engine::UIImage> IconSkillSpecial;
    // The two captions for txtPrice: the first for an outfit still to be bought, the second for
    // one that is bought or free. The amount itself is shown by UISkinInfo.
    std::string ContentPrice = "PRICE:";
    std::string ContentEquip = "STATUS:";
    engine::AssetRef<PlayerSkinsObjectsAble> SkinInfo;

private:
    bool listening_ = false;
};

// The buy / equip button of the outfit tab.
class UIBtnGoldBuySkin final : public engine::Component {
    RAGDRIVE_TYPE(UIBtnGoldBuySkin, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void OnGetInfoSkin(const EventParam& param);

    void EquipEven();
    // Reached from EquipEven, which has already checked that the outfit may be changed here. A
    // direct call skips that check.
    void BuySkin();

    engine::Ref<engine::UIText> txtGold;
    engine::Ref<engine::GameObject> CarShopImages;
    engine::Ref<engine::UIImage> BackGroundLock;
    std::string ContentEquip = "装备";
    std::string ContentEquiped = "已装备";
    std::string ContentBuy = "购买";
    // The outfit a click acts on. While it is empty, a click only writes a log line.
    engine::AssetRef<PlayerSkinsObjectsAble> SkinInFo;
    engine::Ref<engine::UIButton> MyBtnBuy;
    std::vector<SkinPtr> ListSkinInfo;
    // True when a click has something to do: buy, equip, or show the notice. False once the outfit
    // is bought and worn.
    bool UnLock = true;

private:
    void setImages(bool shown);
    // Dresses the level's stickman (before its run only) or marks the flags on the start
    // screen.
    void applyEquip(const SkinPtr& skin);

    bool listening_ = false;
};

}  // namespace game
