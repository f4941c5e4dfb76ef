/*
 * Starts the selected map in normal play. Selection events supply the map and also pass it to
 * LogicManager; a press then clears the trial and menu flags, stores the level name, shows the
 * loading panel and begins loading the loading scene in the background. The load handle is kept so
 * that update can follow its progress.
 */
#include "game/menus/ui_btn_map_play.hpp"

#include <string>

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/ui/ui_button.hpp"
#include "game/ads/constant.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/storage_local.hpp"
#include "game/menus/ui_bg_select.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/logic_manager.hpp"
#include "game/run/race_finish_splash.hpp"
#include "game/ui/ui_fader.hpp"

namespace game {

using MapPtr = std::shared_ptr<const MapsInfoScriptObjectAble>;

namespace {

constexpr const char* kLoadingScene = "Loading";

}  // namespace

void UIBtnMapPlay::reflect(engine::TypeBuilder& b) {
    b.field("MapInfo", &UIBtnMapPlay::MapInfo)
        .field("MyButton", &UIBtnMapPlay::MyButton)
        .method("Pressed", &UIBtnMapPlay::Pressed);
}

void UIBtnMapPlay::start() {
    isLoading = false;
    if (!listening_) {
        listening_ = true;
        RegisterListener(*this, EventID::OnBtnSelectMapInfo, &UIBtnMapPlay::OnBtnSelectMapInfo);
    }
    if (MyButton) {
        MyButton->addClickListener([self = engine::Ref<UIBtnMapPlay>(this)] {
            if (self) {
                self->Pressed();
            }
        });
    }
}

void UIBtnMapPlay::onDestroy() {
    if (listening_) {
        listening_ = false;
        RemoveEvent(*this, EventID::OnBtnSelectMapInfo, &UIBtnMapPlay::OnBtnSelectMapInfo);
    }
}

void UIBtnMapPlay::OnBtnSelectMapInfo(const EventParam& param) {
    const MapPtr* map = param.as<MapPtr>();
    // An event without a usable map leaves the previous selection in force.
    if (!map || !*map) {
        return;
    }
    MapInfo = engine::AssetRef<MapsInfoScriptObjectAble>(*map);
    if (LogicManager* logic = LogicManager::instance(engine())) {
        logic->CurrrentMap = *map;
    }
}

void UIBtnMapPlay::Pressed() {
    // The button plays "click" itself.
    channel_bridge::changeState(engine(), 2);
    // A press with no map selected, or while a load is under way, stops here, so a double click
    // does not begin a second load.
    if (!MapInfo || isLoading) {
        return;
    }
    LogicManager* logic = LogicManager::instance(engine());
    if (logic) {
        // Clears a trial flag left from earlier, so this run does not count as a free trial.
        logic->setisFreeTrial(false);
    }
    if (GameManager* gm = GameManager::InstanceIfExist(engine())) {
        gm->setisInMenu(false);
    } else {
        engine().prefs().setInt("isInMenu", 0);
    }
    // The name is built from the map's ID, so ID 3 is stored as "LV3".
    StorageLocal::instance(engine())->setCurrentLevel("LV" + std::to_string(MapInfo->ID));
    if (logic) {
        // Set again although the selection event does it too, because MapInfo is also a reflected
        // field and LogicManager may have been absent when the event came.
        logic->CurrrentMap = MapInfo.shared();
    }
    if (UIBGSelect* screen = UIBGSelect::instance(engine()); screen && screen->LoaddingPn) {
        fadePanel(engine(), true, screen->LoaddingPn.get());
    }
    load_ = engine().scenes().loadSceneAsync(kLoadingScene);
    // If no load was created this stays false, and the button can be pressed again.
    isLoading = load_ != nullptr;
}

void UIBtnMapPlay::update() {
    if (load_ && !load_->isDone) {
        engine::log::info("loading...");
    }
}

}  // namespace game
