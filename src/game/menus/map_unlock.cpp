/*
 * Carries a map from selection to purchase or free trial, and keeps the lock and badge displays in
 * step with the gold. A map-selected event stores the chosen map in the unlock and trial buttons.
 * An unlock press leads either to the not-enough notice or to the confirmation panel, which must
 * be handed the map before its OK can buy anything. A completed purchase posts OnChangeGold, and
 * the tile locks and the badge answer it by reading the gold again. The trial path skips the
 * purchase and goes straight to the loading scene.
 */
#include "game/menus/map_unlock.hpp"

#include "engine/anim/animator.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/storage/pref_store.hpp"
#include "engine/ui/ui_button.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/fb_manager.hpp"
#include "game/core/economy.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/core/storage_local.hpp"
#include "game/garage/garage_common.hpp"
#include "game/menus/ui_bg_select.hpp"
#include "game/menus/ui_btn_select_map.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/logic_manager.hpp"

namespace game {

namespace {

constexpr const char* kSelectMapScene = "SelectMap";
constexpr const char* kLoadingScene = "Loading";

// Folds a missing payload and an empty MapPtr into one null result, so callers need a single test.
// The pointer is borrowed from the event parameter, so they copy the MapPtr instead of keeping the
// address.
const MapPtr* mapOf(const EventParam& param) {
    const MapPtr* map = param.as<MapPtr>();
    return map && *map ? map : nullptr;
}

bool isOpen(engine::Engine& engine, const MapsInfoScriptObjectAble& map) {
    return map.IsFree || map.IsBuyed(engine.prefs());
}

}  // namespace

// --- unlock -----------------------------------------------------------------------------

void btnUnlockMap::reflect(engine::TypeBuilder& b) {
    b.field("MyButton", &btnUnlockMap::MyButton).method("Pressed", &btnUnlockMap::Pressed);
}

void btnUnlockMap::awake() {
    // The flag pairs one registration with one removal: a repeated awake adds no second listener,
    // and onDestroy removes only what was added.
    if (!listening_) {
        listening_ = true;
        RegisterListener(*this, EventID::OnBtnSelectMapInfo, &btnUnlockMap::OnBtnSelectMapInfo);
    }
}

void btnUnlockMap::onDestroy() {
    if (listening_) {
        listening_ = false;
        RemoveEvent(*this, EventID::OnBtnSelectMapInfo, &btnUnlockMap::OnBtnSelectMapInfo);
    }
}

void btnUnlockMap::start() {
    // Without bound_, a second start would add another listener and one click would run Pressed
    // twice.
    if (MyButton && !bound_) {
        bound_ = true;
        // The callback holds a Ref and tests it before the call, so a click does nothing once that
        // Ref reads null.
        MyButton->addClickListener([self = engine::Ref<btnUnlockMap>(this)] {
            if (self) {
                self->Pressed();
            }
        });
    }
}

void btnUnlockMap::OnBtnSelectMapInfo(const EventParam& param) {
    if (const MapPtr* map = mapOf(param)) {
        MyMap = *map;
    }
}

void btnUnlockMap::Pressed() {
    // The button plays "click" itself.
    if (!MyMap) {
        engine::log::info("unlock: no map");
        return;
    }
    // Free and already bought maps leave before the gold is looked at, so neither can reach the
    // notice or the confirmation.
    if (MyMap->IsFree) {
        engine::log::info("unlock: the map is free");
        return;
    }
    if (MyMap->IsBuyed(engine().prefs())) {
        engine::log::info("unlock: the map is already bought");
        return;
    }
    const int gold = garage::gold(engine());
    engine::log::info("money: " + std::to_string(gold));
    UIBGSelect* screen = UIBGSelect::instance(engine());
    // The comparison is strict, so the exact price is enough: 500 gold against a price of 500 goes
    // on to the confirmation, while 499 brings up the notice.
    if (gold < MyMap->Prices) {
        garage::playSound(engine(), "no_money");
        // The notice first: its note starts listening when the notice is first shown.
        if (screen && screen->BGNotEnough) {
            screen->FadeAlpha(true, screen->BGNotEnough.get());
        }
        PostEvent(*this, EventID::OnNoteMoneyWatchVideo, EventParam(MyMap));
        PostEvent(*this, EventID::OnChangeAnimationWhenNotEnought);
        engine::log::info("not enought money (display panel Enought) !!!!");
        return;
    }
    engine::log::info("have money");
    if (screen && screen->BGBuyMap) {
        screen->FadeAlpha(true, screen->BGBuyMap.get());
    }
    // The confirmation buys whatever map it holds, so it needs this one on each press; otherwise
    // BtnOk would find no map or act on the one from an earlier press.
    if (UIBGBuyMap* confirm = UIBGBuyMap::Instance(engine())) {
        confirm->GetMapInfo(MyMap);
    }
}

// --- confirmation -----------------------------------------------------------------------

void UIBGBuyMap::reflect(engine::TypeBuilder& b) {
    b.method("BtnOk", &UIBGBuyMap::BtnOk).method("BtnClose", &UIBGBuyMap::BtnClose);
}

UIBGBuyMap* UIBGBuyMap::Instance(engine::Engine& engine) {
    return engine.findObjectOfType<UIBGBuyMap>(true);
}

void UIBGBuyMap::GetMapInfo(MapPtr map) {
    MapInfo = std::move(map);
}

void UIBGBuyMap::BtnOk() {
    garage::playSound(engine(), "purchase");
    Economy* economy = Economy::instance(engine());
    // The gold is read again here instead of relying on the check in Pressed, since the balance
    // may have changed while the panel was open. With no map, no economy or too little money,
    // nothing is spent and the panel stays as it is.
    if (!MapInfo || !economy || economy->money() < MapInfo->Prices) {
        return;
    }
    // The map opens and the gold goes in one commit.
    engine().prefs().transaction([&] {
        MapInfo->setIsBuyed(engine().prefs(), true);
        // With 700 gold and a price of 500, this stores 200. The check above keeps the result from
        // going below zero.
        economy->setMoney(economy->money() - MapInfo->Prices);
    });
    // Posted after the transaction because the listeners read gold and ownership afresh; posted
    // earlier, they would work from the old values.
    PostEvent(*this, EventID::OnChangeGold);
    PostEvent(*this, EventID::OnBtnUnlockClick, EventParam(MapInfo));
    BtnClose();
    // MapInfo can still be read here, as BtnClose only fades the panel and leaves the map in
    // place.
    FBManager::LogLevelUnLockEvent(engine(), MapInfo->IDMAP);
}

void UIBGBuyMap::BtnClose() {
    if (UIBGSelect* screen = UIBGSelect::instance(engine()); screen && screen->BGBuyMap) {
        screen->FadeAlpha(false, screen->BGBuyMap.get());
    }
}

// --- lock -------------------------------------------------------------------------------

void UISelectMapCheckBuyMap::reflect(engine::TypeBuilder& b) {
    b.field("imglock", &UISelectMapCheckBuyMap::imglock)
        .field("anim", &UISelectMapCheckBuyMap::anim);
}

void UISelectMapCheckBuyMap::awake() {
    // An animator that is already set wins over the one looked up on the lock image.
    if (imglock && !anim) {
        anim = imglock->getComponent<engine::Animator>();
    }
    UIParrentSelect = gameObject().getComponentInParent<UIBtnSelectMap>();
    if (!listening_) {
        listening_ = true;
        RegisterListener(*this, EventID::OnChangeGold, &UISelectMapCheckBuyMap::OnChangeGold);
    }
}

void UISelectMapCheckBuyMap::onDestroy() {
    if (listening_) {
        listening_ = false;
        RemoveEvent(*this, EventID::OnChangeGold, &UISelectMapCheckBuyMap::OnChangeGold);
    }
}

void UISelectMapCheckBuyMap::onEnable() {
    // Evaluated on enabling as well as on gold changes, so a tile that is shown again takes its
    // state from the current gold.
    evaluate();
}

void UISelectMapCheckBuyMap::start() {
    evaluate();
}

void UISelectMapCheckBuyMap::OnChangeGold() {
    evaluate();
}

void UISelectMapCheckBuyMap::evaluate() {
    // In any other scene the lock keeps its last state and its animator is left alone.
    if (engine().scenes().activeSceneName() != kSelectMapScene) {
        return;
    }
    // An animator on this component's own object replaces the one awake took from the lock image.
    if (auto* own = getComponent<engine::Animator>()) {
        anim = own;
    }
    if (anim) {
        // The rebind comes before setLock, so the lockcanopen value is written to the animator
        // after it and not ahead of it.
        anim->rebind();
    }
    const MapsInfoScriptObjectAble* map =
        UIParrentSelect && UIParrentSelect->MapInfo ? UIParrentSelect->MapInfo.get() : nullptr;
    // Compares price with gold and nothing else: 300 gold opens a price of 300, 299 does not. A
    // tile without a parent or a map counts as not affordable.
    setLock(map && garage::gold(engine()) >= map->Prices);
}

void UISelectMapCheckBuyMap::setonStart(bool canopenlock) {
    setLock(canopenlock);
}

void UISelectMapCheckBuyMap::setLock(bool canOpen) {
    // The field is updated even when there is no animator, so the result can still be read from
    // it.
    islockcanopen = canOpen;
    // The lock of a hidden cover has no animator until first shown.
    if (anim) {
        anim->setBool("lockcanopen", canOpen);
    }
}

// --- the play button's badge ------------------------------------------------------------

void UINoteCheckBuymap::reflect(engine::TypeBuilder& b) {
    b.field("note", &UINoteCheckBuymap::note);
}

void UINoteCheckBuymap::awake() {
    if (!listening_) {
        listening_ = true;
        RegisterListener(*this, EventID::OnChangeGold, &UINoteCheckBuymap::OnChangeGold);
    }
}

void UINoteCheckBuymap::onDestroy() {
    if (listening_) {
        listening_ = false;
        RemoveEvent(*this, EventID::OnChangeGold, &UINoteCheckBuymap::OnChangeGold);
    }
}

void UINoteCheckBuymap::start() {
    // The loader may be absent at this point; the list then stays empty and the badge evaluates to
    // hidden.
    if (LoadFromResources* loader = LoadFromResources::instance(engine())) {
        Allmaps = loader->GetAllMaps();
    }
    evaluate();
}

void UINoteCheckBuymap::OnChangeGold() {
    // Makes up for a start that found no loader: the fetch is tried again on each gold change
    // until the list has maps, and is skipped after that.
    if (Allmaps.empty()) {
        if (LoadFromResources* loader = LoadFromResources::instance(engine())) {
            Allmaps = loader->GetAllMaps();
        }
    }
    evaluate();
}

void UINoteCheckBuymap::evaluate() {
    const int gold = garage::gold(engine());
    bool any = false;
    for (const MapPtr& map : Allmaps) {
        // One map that is locked and within reach settles it. With 500 gold, a locked map at 800
        // is passed over, a bought one at 200 is passed over, and a locked one at 400 turns the
        // badge on and ends the loop.
        if (map && !isOpen(engine(), *map) && map->Prices <= gold) {
            any = true;
            break;
        }
    }
    if (note) {
        // Set on both outcomes, so the badge also goes away once the gold is spent or the last
        // affordable map is bought.
        note->setActive(any);
    }
}

// --- free trial -------------------------------------------------------------------------

void btnFreeTrial::reflect(engine::TypeBuilder& b) {
    b.field("MyButton", &btnFreeTrial::MyButton).method("OnClick", &btnFreeTrial::OnClick);
}

void btnFreeTrial::awake() {
    if (!listening_) {
        listening_ = true;
        RegisterListener(*this, EventID::OnBtnSelectMapInfo, &btnFreeTrial::GetInfoMapEvent);
        RegisterListener(*this, EventID::OnFreeTrial, &btnFreeTrial::OnFreeEvent);
    }
}

void btnFreeTrial::onDestroy() {
    if (listening_) {
        listening_ = false;
        RemoveEvent(*this, EventID::OnBtnSelectMapInfo, &btnFreeTrial::GetInfoMapEvent);
        RemoveEvent(*this, EventID::OnFreeTrial, &btnFreeTrial::OnFreeEvent);
    }
}

void btnFreeTrial::GetInfoMapEvent(const EventParam& param) {
    const MapPtr* map = mapOf(param);
    if (!map) {
        engine::log::info("not get map info");
        return;
    }
    MyMap = *map;
    // The click listener is attached on the first valid map, not at startup; later selections only
    // replace MyMap, and bound_ keeps them from adding more listeners.
    if (MyButton && !bound_) {
        bound_ = true;
        MyButton->addClickListener([self = engine::Ref<btnFreeTrial>(this)] {
            if (self) {
                self->OnClick();
            }
        });
    }
}

void btnFreeTrial::OnClick() {
    // Set on every click, even when OnFreeEvent then declines to start because no map has been
    // selected.
    isClicked = true;
    // The trial starts on the press; the video's completion asks for the same start again.
    OnFreeEvent(EventParam(true));
    AdsManager::instance(engine())._ShowReward(RewardType::ForFreeTrial);
}

void btnFreeTrial::OnFreeEvent(const EventParam& param) {
    const bool* flag = param.as<bool>();
    // Reached both from OnClick and from the OnFreeTrial event, so the payload must be a bool that
    // is true. A false or missing flag, or no selected map, starts nothing.
    if (!flag || !*flag || !MyMap) {
        return;
    }
    if (starting_) {
        // Already loading the trial (an instant video reports in the same frame).
        return;
    }
    // Set before the rest so that a repeated request returns above. Nothing in this class clears
    // it, so one component starts at most one trial.
    starting_ = true;
    if (LogicManager* logic = LogicManager::instance(engine())) {
        logic->setisFreeTrial(true);
    } else {
        // With no LogicManager to take the flag, it is written straight to the preferences under
        // that class's key.
        engine().prefs().setInt(LogicManager::kFreeTrialKey, 1);
    }
    if (GameManager* gm = GameManager::InstanceIfExist(engine())) {
        gm->setisInMenu(false);
    } else {
        engine().prefs().setInt("isInMenu", 0);
    }
    if (UIBGSelect* screen = UIBGSelect::instance(engine())) {
        // SetGoFade switches the panel on at once, without a fade, and ignores a null panel.
        screen->SetGoFade(screen->LoaddingPn.get(), true);
    }
    // The level name is the prefix plus the map's ID, so ID 7 gives "LV7". It is stored before the
    // loading scene is requested, because loadScene is passed only the loading scene's name.
    StorageLocal::instance(engine())->setCurrentLevel("LV" + std::to_string(MyMap->ID));
    if (LogicManager* logic = LogicManager::instance(engine())) {
        logic->CurrrentMap = MyMap;
    }
    gameObject().setActive(false);
    engine().scenes().loadScene(kLoadingScene);
}

}  // namespace game
