// The operations buttons and level objects call while a level is open: time and pause,
// scene changes, the special skill, wall fixing, the panel helpers, the trial purchase and
// interstitial pacing. The run itself (set-up, states, the end and its payout) is in
// game_manager.cpp.
#include "game/run/game_manager.hpp"

#include "engine/audio/sound_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/type_registry.hpp"
#include "engine/storage/pref_store.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/camera/camera_requests.hpp"
#include "game/core/economy.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/gold_math.hpp"
#include "game/core/storage_local.hpp"
#include "game/level/bridge_wall.hpp"
#include "game/run/game_manager_detail.hpp"
#include "game/run/gui_manager.hpp"
#include "game/run/logic_manager.hpp"
#include "game/run/run_ads.hpp"
#include "game/run/slowmotion_manager.hpp"
#include "game/ui/ui_fader.hpp"
#include "game/vehicles/simple_car_controller.hpp"

namespace game {

using namespace game_manager_detail;

// --- time -------------------------------------------------------------------------------

void GameManager::SetTimeScale(float scale) {
    // Only one earlier scale is remembered, so nested calls lose the outer one: from 1, setting
    // 0.5 and then 0 leaves 0.5 for ResetTimeScale.
    _savedTimeScale = engine().time().timeScale();
    setTimeScaleAndStep(engine(), scale);
}

void GameManager::ResetTimeScale() {
    setTimeScaleAndStep(engine(), _savedTimeScale);
}

// Goes back to the scale SetTimeScale remembered, so a saved 0.5 comes back as 0.5, whereas
// Pause(false) sets 1.
void GameManager::UnPause() {
    setTimeScaleAndStep(engine(), _savedTimeScale);
    pause = false;
    if (GUIManager* g = gui()) {
        g->SetPause(false);
    }
}

// The current time scale, not the pause flag, decides what happens: pausing needs a scale above 0
// and resuming needs exactly 0. A second Pause(true) therefore only stops slow motion, which keeps
// SetTimeScale from saving 0 over the scale to return to.
void GameManager::Pause(bool paused) {
    // Slow motion is stopped before the scale is read, and even when neither branch below applies.
    stopSlowmotion(engine());
    const float scale = engine().time().timeScale();
    if (paused) {
        if (scale > 0.0f) {
            SetTimeScale(0.0f);
            pause = true;
            if (GUIManager* g = gui()) {
                g->SetPause(true);
            }
            if (auto* sm = sound(engine())) {
                sm->pauseAll();
            }
        }
    } else if (scale == 0.0f) {
        SetTimeScale(1.0f);
        pause = false;
        if (GUIManager* g = gui()) {
            g->SetPause(false);
        }
        if (auto* sm = sound(engine())) {
            sm->resumeAll();
            sm->setEffectsVolume(0.1f);
        }
    }
}

// --- scenes -----------------------------------------------------------------------------

void GameManager::LoadCurrentScene() {
    // A level restarts by way of the Loading scene. The run's sounds, time scale, panels and state
    // are reset and the level's name is stored first, so all of it is in place when the load is
    // requested.
    const int index = engine().scenes().activeSceneIndex();
    if (index < kFirstLevelIndex) {
        // Only levels restart; elsewhere there is no level to write.
        return;
    }
    if (auto* sm = sound(engine())) {
        sm->resumeAll();
    }
    offArrow2_object();
    if (auto* sm = sound(engine())) {
        sm->stopAllEffects();
    }
    // The scale belongs to the engine, not to the scene, so a restart out of a pause would
    // otherwise carry the 0 along.
    SetTimeScale(1.0f);
    pause = false;
    if (GUIManager* g = gui()) {
        g->SetOffAllPn();
    }
    setgameState(GameState::before_gameplay);
    isRunGame = false;
    CountBullet = 0;
    // Level names count from the first level's scene index: with kFirstLevelIndex at 3, scene 3 is
    // stored as LV0 and scene 5 as LV2.
    StorageLocal::instance(engine())->setCurrentLevel("LV" +
                                                      std::to_string(index - kFirstLevelIndex));
    CanShowAds();
    IELoadCurrentScene("Loading");
}

// Requests the load and returns without waiting for it. isLoading is raised only when the request
// was accepted, so a scene that cannot be loaded leaves the flag as it was.
void GameManager::IELoadCurrentScene(const std::string& scene) {
    auto op = engine().scenes().loadSceneAsync(scene);
    if (!op) {
        engine::log::warn("GameManager: scene \"" + scene + "\" cannot be loaded");
        return;
    }
    isLoading = true;
}

void GameManager::LoadNextScene() {
    if (GUIManager* g = gui()) {
        g->SetOffAllPn();
    }
    setgameState(GameState::before_gameplay);
}

// --- skill ------------------------------------------------------------------------------

void GameManager::SpeciallSkill() {
    // A tank spends one of its NumberBullet shells per accepted press; any other vehicle gets a
    // single burn, guarded by nitroUsed_. Missing car info takes the second path, as if the
    // vehicle were no tank.
    if (!SpeSkill) {
        engine::log::info("Spe null");
        return;
    }
    std::shared_ptr<const CarsInfoObjectsAble> info = carInfo();
    if (info && info->isTank) {
        if (CountBullet < info->NumberBullet) {
            if (!SpeSkill->CanFire()) {
                // Cooling down or no shell: the skill logs the press, nothing is counted.
                SpeSkill->SpecialSkill();
                return;
            }
            if (auto* sm = sound(engine())) {
                sm->playEffect("Cannon+3");
            }
            // The shell is counted before CheckHaveSpecialSkill runs, because that compares the
            // new count: with NumberBullet at 2, the second shot makes the count 2 and the skill
            // panel is hidden.
            ++CountBullet;
            if (CountBullet == 2 && panelShown(&GUIManager::SpecialSkillLeftSplash)) {
                fadePanel(&GUIManager::SpecialSkillLeftSplash, false);
            }
            SpeSkill->SpecialSkill();
            CheckHaveSpecialSkill();
        } else {
            if (panelShown(&GUIManager::SpecialSkillLeftSplash)) {
                fadePanel(&GUIManager::SpecialSkillLeftSplash, false);
            }
            engine::log::info("het dan");
        }
        return;
    }
    if (isActiveAnimationSpecialSkill || nitroUsed_) {
        return;
    }
    // Asked before the two flags below are set, so a refused press does not use up the single
    // burn.
    if (!SpeSkill->CanFire()) {
        SpeSkill->SpecialSkill();  // logs the refusal
        return;
    }
    isActiveAnimationSpecialSkill = true;
    nitroUsed_ = true;
    if (panelShown(&GUIManager::OptionSlash)) {
        fadePanel(&GUIManager::OptionSlash, false);
    }
    if (panel(&GUIManager::SpeedLine) && !panelShown(&GUIManager::SpeedLine)) {
        fadePanel(&GUIManager::SpeedLine, true);
    }
    // The callback is named by a string, so renaming disableSpecialAnim means changing it here
    // too. Without car info the delay is 0.
    invoke("disableSpecialAnim", info ? info->timeBonusForce : 0.0f);
    SpeSkill->SpecialSkill();
    // The burn drives the vehicle: it starts the run the way the run button does, so the
    // vehicle's special pieces take their layer and the run button finds the run under way.
    StartPlayerGame();
    SetSpecialSkill(false);
}

void GameManager::CheckHaveSpecialSkill() {
    std::shared_ptr<const CarsInfoObjectsAble> info = carInfo();
    // The panel shows while a use is left: a tank that has fired 1 of 2 shells keeps it and loses
    // it at 2 of 2, other vehicles keep it until nitroUsed_ is set. Without a skill or car info it
    // is hidden.
    const bool show =
        SpeSkill && info && (info->isTank ? CountBullet < info->NumberBullet : !nitroUsed_);
    SetSpecialSkill(show);
}

void GameManager::SetSpecialSkill(bool show) {
    showPanel(&GUIManager::SpecialSkillLeftSplash, show);
}

void GameManager::disableSpecialAnim() {
    showPanel(&GUIManager::SpeedLine, false);
}

// --- wall fixing ------------------------------------------------------------------------

void GameManager::FixWall() {
    // Opens wall editing: the home, option, bottom and skill panels give way to FixWallSplash and
    // the camera follows the wall alone. btnXFixWallAction reverses these steps, so a panel closed
    // here needs its counterpart there.
    _bridge = engine().findWithTag("Bridge");
    fadePanel(&GUIManager::btnHomeSplash, false);
    fadePanel(&GUIManager::OptionSlash, false);
    _OnlyBottom(false);
    fadePanel(&GUIManager::FixWallSplash, true);
    SetSpecialSkill(false);
    camera_requests::removeAllTargets(engine());
    bridgeWall* bridge = _bridge ? _bridge->getComponent<bridgeWall>() : nullptr;
    if (bridge && bridge->_Wall) {
        bridgeScr = bridge;
        camera_requests::followOnly(engine(), *bridge->_Wall);
    } else {
        engine::log::info("target not found");
    }
    camera_requests::setSize(engine(), camera_requests::defaultSize(engine()), 0.1f);
}

// The tagged object is kept in _bridge between calls, but its component is fetched anew each time.
// The result is null when there is no bridge or the object has no bridgeWall, so callers must
// check it.
bridgeWall* GameManager::findBridgeWall() {
    if (!_bridge) {
        // The bridge is looked up again for a scene whose bridge came after the start.
        _bridge = engine().findWithTag("Bridge");
    }
    if (!_bridge) {
        engine::log::info("brigde is not found");
        return nullptr;
    }
    bridgeScr = _bridge->getComponent<bridgeWall>();
    return bridgeScr.get();
}

void GameManager::SlideWallValue(float value) {
    if (bridgeWall* bridge = findBridgeWall()) {
        bridge->setrateBridgWall(value);
    }
}

void GameManager::hasWallOnBridge(bool hasWall) {
    if (bridgeWall* bridge = findBridgeWall()) {
        bridge->setWall(hasWall ? 1 : 0);
    }
}

void GameManager::btnXFixWallAction() {
    camera_requests::removeAllTargets(engine());
    if (Player) {
        camera_requests::followOnly(engine(), Player->transform());
    }
    camera_requests::setSize(engine(), camera_requests::defaultSize(engine()), 0.1f);
    fadePanel(&GUIManager::FixWallSplash, false);
    fadePanel(&GUIManager::OptionSlash, true);
    fadePanel(&GUIManager::btnHomeSplash, true);
    _OnlyBottom(true);
    // Recomputed rather than simply shown, as the shells or the burn may already be spent.
    CheckHaveSpecialSkill();
}

void GameManager::SetOffWall() {
    if (_SimpleCar) {
        _SimpleCar->setWallCar(false);
    }
}

// --- panels -----------------------------------------------------------------------------

void GameManager::FadeAlpha(bool inOrOut, engine::GameObject* target) {
    // A null target fades the manager's own object, so callers with an optional panel must check
    // it first.
    game::fadePanel(engine(), inOrOut, target ? target : &gameObject());
}

void GameManager::setBtnHomeSplash(bool show) {
    if (GUIManager* g = gui()) {
        g->setHomeSplash(show);
    }
}

void GameManager::setOptionSplash(bool show) {
    // Only hiding is handled: a call with true leaves the panel as it is.
    if (!show) {
        fadePanel(&GUIManager::OptionSlash, false);
    }
}

void GameManager::BottomPopup(bool show) {
    _OnlyBottom(show);
    fadePanel(&GUIManager::OptionSlash, show);
}

void GameManager::BottomPopupCenimatic(bool show) {
    // The same as BottomPopup: a missing panel is skipped either way.
    BottomPopup(show);
}

void GameManager::_OnlyBottom(bool show) {
    showPanel(&GUIManager::botomButton, show);
}

void GameManager::SetActiveShopPn(bool show) {
    // Opens or closes the shop. SetOffAllPn has to come before the fades, since it hides ShopPn,
    // OptionSlash and botomButton at once and would undo whichever of them is meant to appear.
    GUIManager* g = gui();
    if (g) {
        g->SetOffAllPn();
    }
    if (show) {
        fadePanel(&GUIManager::SpecialSkillLeftSplash, false);
    } else {
        CheckHaveSpecialSkill();
    }
    fadePanel(&GUIManager::botomButton, !show);
    fadePanel(&GUIManager::OptionSlash, !show);
    fadePanel(&GUIManager::ShopPn, show);
}

void GameManager::SkipPreview() {
    // The link is looked up again before previewSkipped is asked, because that answers from the
    // controller when there is one and from previewSkipped_ otherwise. With no controller, the
    // first press sets previewSkipped_ and a second one returns early.
    if (!CameraCeni) {
        engine::log::info("not found cameraceni");
        CameraCeni = CameraCenimaticController::InstanceIfExist(engine());
    }
    // The skip is taken once per preview; the preview controller acts on it in its update.
    if (previewSkipped()) {
        return;
    }
    if (CameraCeni) {
        CameraCeni->isSkip = true;
    } else {
        previewSkipped_ = true;
    }
    fadePanel(&GUIManager::BtnSkip, false);
}

bool GameManager::previewSkipped() const {
    return CameraCeni ? CameraCeni->GetSkip() : previewSkipped_;
}

void GameManager::moveRestartToDoubleGold() {
    // Puts the restart button where the doubling button sits. An anchored position only has a
    // meaning on a UIRect, so it is copied when both buttons have one; otherwise the local
    // positions are used. If either button is missing nothing moves.
    engine::GameObject* restart = panel(&GUIManager::BtnResetFinish);
    engine::GameObject* x2 = panel(&GUIManager::Btnx2GoldInRaceFinish);
    if (!restart || !x2) {
        return;
    }
    auto* from = x2->getComponent<engine::UIRect>();
    auto* to = restart->getComponent<engine::UIRect>();
    if (from && to) {
        to->anchoredPosition = from->anchoredPosition;
    } else {
        restart->transform().setLocalPosition(x2->transform().localPosition());
    }
}

void GameManager::offArrow2_object() {
    for (engine::GameObject* o : engine().findGameObjectsWithTag("Arrow_2")) {
        o->setActive(false);
    }
}

void GameManager::_CanInvoke() {
    cancelInvoke();
}

// --- other ------------------------------------------------------------------------------

void GameManager::BuyTrialMap() {
    // Both refusals, no trial map and too little gold, return before anything is written.
    std::shared_ptr<const MapsInfoScriptObjectAble> map = trialMap();
    if (!map) {
        engine::log::info("not load map");
        return;
    }
    if (!panelShown(&GUIManager::FreeTrialPn)) {
        fadePanel(&GUIManager::FreeTrialPn, true);
    }
    Economy* economy = Economy::instance(engine());
    // A price equal to the money passes: 500 gold buys a map priced 500 and leaves 0.
    if (!economy || economy->money() < map->Prices) {
        engine::log::info("show not enought pn");
        PostEvent(*this, EventID::OnChangeAnimationWhenNotEnought);
        // The gold panel that shakes is hidden after a run: say it with the notice too.
        fadePanel(&GUIManager::BGNotEnough, true);
        return;
    }
    // The map, the gold and the end of the trial land together.
    engine().prefs().transaction([&] {
        map->setIsBuyed(engine().prefs(), true);
        // The price is made 64-bit before it is negated, so the minus is not done in a narrower
        // type. The braces also stop the build if Prices ever gets a type that could lose value in
        // the conversion.
        economy->setMoney(addGold(economy->money(), -int64_t{map->Prices}));
        // The live manager ends the trial when there is one; otherwise the preference is written
        // directly, so the purchase ends the trial either way.
        if (auto* logic = LogicManager::InstanceIfExist(engine())) {
            logic->setisFreeTrial(false);
        } else {
            engine().prefs().setInt(LogicManager::kFreeTrialKey, 0);
        }
    });
    StorageLocal::instance(engine())->setCurrentLevel(kSelectMapScene);
    IELoadCurrentScene("Loading");
}

void GameManager::CanShowAds() {
    // Paces the ads by counting calls in countime. From 0, with nothing else changing it, call 1
    // shows an ad and makes it 1, calls 2 and 3 only raise it to 2 and 3, and call 4 shows an ad
    // and sets it back to 0. Call 5 is then like call 1.
    TimeControlAds* ads = TimeControlAds::Instance(engine());
    if (!ads) {
        return;
    }
    if (ads->countime < 1.0f) {
        ads->countime += 1.0f;
        if (!ads->BlockedByFull) {
            ads->ShowAds();
        }
    } else if (ads->countime < 3.0f) {
        ads->countime += 1.0f;
    } else {
        if (!ads->BlockedByFull) {
            ads->ShowAds();
        }
        ads->countime = 0.0f;
    }
    // A block lasts for one call: it holds back an ad due in this call, while the counter moves on
    // as usual.
    ads->BlockedByFull = false;
}

}  // namespace game
