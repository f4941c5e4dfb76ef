/*
 * Runs the start menu's actions and applies the stored sound flag to the engine. LoadPlayGame
 * stores the scene to reach and then loads the loading scene in between. update() turns the back
 * key into opening or closing the quit question, and only ConfirmQuit ends the game.
 * applySoundFlag and openWebPage are free functions, so other screens can use them without this
 * component.
 */
#include "game/menus/ui_start_scene.hpp"

#include <SDL.h>

#include "engine/audio/sound_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/constant.hpp"
#include "game/ads/fb_manager.hpp"
#include "game/camera/camera_requests.hpp"
#include "game/core/economy.hpp"
#include "game/core/storage_local.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/race_finish_splash.hpp"
#include "game/run/slowmotion_manager.hpp"
#include "game/settings/game_settings.hpp"
#include "game/settings/ui_settings.hpp"

namespace game {

namespace {

constexpr const char* kLoadingScene = "Loading";
constexpr int kDeveloperGold = 5000000;
constexpr const char* kBackKey = "key:Escape";  // also the gamepad's Start, Android back

}  // namespace

// Does nothing when the engine has no sound manager.
void applySoundFlag(engine::Engine& engine, bool on) {
    if (auto* sounds = engine.module<engine::SoundManager>()) {
        settings::applyVolumes(engine, on);
        const float volume = on ? 1.0f : 0.0f;
        // The run controller silences the master while the flag is off; turning it back on
        // must undo that.
        sounds->setMasterVolume(volume);
        // Muted, nothing starts to be heard, and the run's report lists no sounds.
        sounds->setMuted(!on);
    }
}

void openWebPage(engine::Engine& engine, const std::string& url) {
    if (url.empty()) {
        engine::log::warn("no address to open");
        return;
    }
    // Tested after the empty address, so a headless run still warns about a missing one, and
    // before SDL, so it never starts a browser.
    if (engine.config().headless) {
        engine::log::info("open page: " + url);
        return;
    }
    // SDL_OpenURL returns 0 on success and -1 on failure. A failure is only logged; the caller is
    // not told.
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::log::warn("cannot open " + url + ": " + SDL_GetError());
    }
}

void UIStartScene::reflect(engine::TypeBuilder& b) {
    b.field("daily", &UIStartScene::daily)
        .field("moreGameUrl", &UIStartScene::moreGameUrl)
        .field("quitPanel", &UIStartScene::quitPanel)
        .method("CheckSound", &UIStartScene::CheckSound)
        .method("LoadPlayGame", &UIStartScene::LoadPlayGame)
        .method("BtnWatchVideo_Click", &UIStartScene::BtnWatchVideo_Click)
        .method("ShowIntertial", &UIStartScene::ShowIntertial)
        .method("ShowReward", &UIStartScene::ShowReward)
        .method("LoadScreen", &UIStartScene::LoadScreen)
        .method("moregame", &UIStartScene::moregame)
        .method("setgold", &UIStartScene::setgold)
        .method("AskQuit", &UIStartScene::AskQuit)
        .method("CancelQuit", &UIStartScene::CancelQuit)
        .method("ConfirmQuit", &UIStartScene::ConfirmQuit);
}

void UIStartScene::start() {
    // The flag is applied before resumeAll, so sounds that resume already have the right volume
    // and mute state.
    CheckSound();
    if (auto* sounds = engine().module<engine::SoundManager>()) {
        sounds->resumeAll();
    }
}

void UIStartScene::update() {
    // Over the settings screen, Escape closes that screen only.
    if (!engine().input().downThisFrame(kBackKey) || settings::UISettings::isOpen(engine())) {
        return;
    }
    // The same key opens and closes the question. When the scene has no quitPanel, AskQuit does
    // nothing, so the key has no effect.
    if (quitPanel && quitPanel->activeSelf()) {
        CancelQuit();
    } else {
        AskQuit();
    }
}

void UIStartScene::AskQuit() {
    if (quitPanel) {
        quitPanel->setActive(true);
    }
}

void UIStartScene::CancelQuit() {
    if (quitPanel) {
        quitPanel->setActive(false);
    }
}

void UIStartScene::ConfirmQuit() {
    engine::log::info("quit from the start screen");
    engine().quit();
}

void UIStartScene::CheckSound() {
    // Reads the stored flag afresh on each call, so calling it again picks up a changed setting.
    applySoundFlag(engine(), StorageLocal::instance(engine())->_sound());
}

void UIStartScene::LoadPlayGame() {
    // The button itself plays "click".
    if (auto* sm = SlowmotionManager::InstanceIfExist(engine())) {
        sm->StopSlowmotion();
    }
    // Must be stored before the load: loadScene is given only "Loading", so the real destination,
    // "SelectMap", travels through the storage.
    StorageLocal::instance(engine())->setCurrentLevel(SLmap);
    if (GameManager* gm = GameManager::InstanceIfExist(engine())) {
        gm->setisInMenu(false);
        gm->_CanInvoke();
    } else {
        // With no manager alive the menu flag is cleared directly in the prefs, so play can also
        // start from a scene without one.
        engine().prefs().setInt("isInMenu", 0);
    }
    engine().scenes().loadScene(kLoadingScene);
    channel_bridge::changeState(engine(), 4);
}

void UIStartScene::BtnWatchVideo_Click() {
    // Names the reward it asks for, ForCoin, whereas ShowReward passes no type.
    AdsManager::instance(engine())._ShowReward(RewardType::ForCoin);
}

void UIStartScene::ShowIntertial() {
    AdsManager::instance(engine()).ShowIntertitial();
}

void UIStartScene::ShowReward() {
    AdsManager::instance(engine()).ShowVideoReward();
    // Called straight after the request and not from a callback, so it does not depend on how the
    // video ends.
    FBManager::FollowWatchVideo(engine(), "video.Reward_Home");
}

void UIStartScene::LoadScreen() {
    // Only tests that a main camera is present. The camera itself is not used here: the stored
    // size goes out as a request with linear easing.
    if (!engine().findWithTag("MainCamera")) {
        return;
    }
    camera_requests::setSize(engine(), StorageLocal::instance(engine())->SizeCamera(), 1.0f,
                             engine::EaseType::linear);
}

void UIStartScene::moregame() {
    openWebPage(engine(), moreGameUrl);
}

void UIStartScene::setgold() {
    if (Economy* economy = Economy::instance(engine())) {
        // Passes a fixed amount, not a sum with the current balance.
        economy->setMoney(kDeveloperGold);
    }
}

}  // namespace game
