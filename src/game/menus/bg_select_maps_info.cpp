/*
 * Keeps the map panel in step with the selected map. A selection event replaces MyMapInfo, then
 * FillTexts() writes the labels and RefreshButtons() picks the buttons; an unlock event needs only
 * the buttons. Both methods read MyMapInfo and do nothing while it is empty, so it must be set
 * before they are called.
 */
#include "game/menus/bg_select_maps_info.hpp"

#include <string>

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/core/economy.hpp"
#include "game/core/event_bus.hpp"
#include "game/menus/map_unlock.hpp"
#include "game/run/finish_format.hpp"

namespace game {

using MapPtr = std::shared_ptr<const MapsInfoScriptObjectAble>;

namespace {

// A label left unassigned is skipped, so a panel may show only some of the texts.
void setText(const engine::Ref<engine::UIText>& label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

void show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) {
        object->setActive(on);
    }
}

}  // namespace

void BGSelectMapsInfo::reflect(engine::TypeBuilder& b) {
    b.field("MyMapInfo", &BGSelectMapsInfo::MyMapInfo)
        .field("txtContentMission1", &BGSelectMapsInfo::txtContentMission1)
        .field("txtContentMission2", &BGSelectMapsInfo::txtContentMission2)
        .field("txtContentMission3", &BGSelectMapsInfo::txtContentMission3)
        .field("txtReward1", &BGSelectMapsInfo::txtReward1)
        .field("txtReward2", &BGSelectMapsInfo::txtReward2)
        .field("txtReward3", &BGSelectMapsInfo::txtReward3)
        .field("txtGold", &BGSelectMapsInfo::txtGold)
        .field("txtLevelVal", &BGSelectMapsInfo::txtLevelVal)
        .field("txtNameGoal", &BGSelectMapsInfo::txtNameGoal)
        .field("BtnFreeTrial", &BGSelectMapsInfo::BtnFreeTrial)
        .field("BtnUnLock", &BGSelectMapsInfo::BtnUnLock)
        .field("BtnPlayGame", &BGSelectMapsInfo::BtnPlayGame);
}

void BGSelectMapsInfo::start() {
    // The flag keeps a repeated start() from registering the same handlers twice, and tells
    // onDestroy() whether there is anything to remove.
    if (!listening_) {
        listening_ = true;
        RegisterListener(*this, EventID::OnBtnSelectMapInfo, &BGSelectMapsInfo::OnBtnSelectMapInfo);
        RegisterListener(*this, EventID::OnBtnUnlockClick, &BGSelectMapsInfo::OnBtnUnlockClick);
    }
    RefreshButtons();
    FillTexts();
    RefreshButtons();
}

void BGSelectMapsInfo::onDestroy() {
    if (listening_) {
        listening_ = false;
        // Each removal names the same event and method as its registration in start(), so the two
        // lists must be changed together.
        RemoveEvent(*this, EventID::OnBtnSelectMapInfo, &BGSelectMapsInfo::OnBtnSelectMapInfo);
        RemoveEvent(*this, EventID::OnBtnUnlockClick, &BGSelectMapsInfo::OnBtnUnlockClick);
    }
}

void BGSelectMapsInfo::OnBtnSelectMapInfo(const EventParam& param) {
    const MapPtr* map = param.as<MapPtr>();
    // Without a usable map in the event, the panel keeps showing the previous one.
    if (!map || !*map) {
        engine::log::info("not load info map");
        return;
    }
    MyMapInfo = engine::AssetRef<MapsInfoScriptObjectAble>(*map);
    FillTexts();
    RefreshButtons();
}

void BGSelectMapsInfo::OnBtnUnlockClick(const EventParam&) {
    // An unlock changes no text, only whether the map is open. That is read again from the prefs,
    // so the purchase must be stored there before this runs.
    RefreshButtons();
}

void BGSelectMapsInfo::FillTexts() {
    const MapsInfoScriptObjectAble* map = MyMapInfo.get();
    if (!map) {
        return;
    }
    const MissionOnMapScriptObjectAble* missions = map->MapMission.get();
    // A map without missions gets an empty MapsMission, so the labels are overwritten and the
    // previous map's missions do not linger.
    const MapsMission mission = missions ? missions->MissionMap : MapsMission{};
    setText(txtContentMission1, mission.Mission1);
    setText(txtContentMission2, mission.Mission2);
    setText(txtContentMission3, mission.Mission3);
    setText(txtReward1, formatReward(mission.MissionVal1));
    setText(txtReward2, formatReward(mission.MissionVal2));
    setText(txtReward3, formatReward(mission.MissionVal3));
    // IDs count from 0 but levels are shown from 1, so ID 0 reads as level 1.
    setText(txtLevelVal, std::to_string(map->ID + 1));
    setText(txtGold, Economy::IntToCurrencyString(map->Prices, ","));
    setText(txtNameGoal, map->MapName);
}

void BGSelectMapsInfo::RefreshButtons() {
    const MapsInfoScriptObjectAble* map = MyMapInfo.get();
    if (!map) {
        return;
    }
    // A free or bought map shows play alone. Any other shows unlock, and the free trial as well if
    // a reward video is loaded at this moment; one that loads later counts only at the next
    // refresh.
    const bool open = map->IsFree || map->IsBuyed(engine().prefs());
    // Hidden buttons only start listening when first shown, after the selection that shows
    // them: hand them the map.
    const MapPtr shown = MyMapInfo.shared();
    if (BtnUnLock) {
        if (auto* unlock = BtnUnLock->getComponent<btnUnlockMap>()) {
            unlock->MyMap = shown;
        }
    }
    if (BtnFreeTrial) {
        if (auto* trial = BtnFreeTrial->getComponent<btnFreeTrial>()) {
            trial->GetInfoMapEvent(EventParam(shown));
        }
    }
    show(BtnPlayGame, open);
    show(BtnUnLock, !open);
    // A trial is offered only with a video ready to pay for it.
    show(BtnFreeTrial, !open && AdsManager::instance(engine()).IsRewardLoaded());
}

}  // namespace game
