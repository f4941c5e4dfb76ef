/*
 * Sets the map screen up when its scene starts, gives other components one place to fade its
 * panels, and leads back to the start menu. Callers reach it through instance, which caches the
 * screen it finds; onDestroy clears that cache. Starting the screen settles audio, loading panel,
 * time scale and channel state, and posts a gold change so that listeners refresh.
 */
#include "game/menus/ui_bg_select.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/audio/sound_manager.hpp"
#include "engine/engine.hpp"
#include "game/ads/constant.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/storage_local.hpp"
#include "game/menus/ui_start_scene.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/race_finish_splash.hpp"
#include "game/run/slowmotion_manager.hpp"
#include "game/ui/ui_fader.hpp"

namespace game {

namespace {

constexpr const char* kMenuScene = "MainGamePlay";
constexpr const char* kLoadingScene = "Loading";

engine::SoundManager* sound(engine::Engine& engine) {
    return engine.module<engine::SoundManager>();
}

}  // namespace

void UIBGSelect::reflect(engine::TypeBuilder& b) {
    b.field("BGBuyMap", &UIBGSelect::BGBuyMap)
        .field("BGNotEnough", &UIBGSelect::BGNotEnough)
        .field("LoaddingPn", &UIBGSelect::LoaddingPn)
        .method("SetBgBuyMap", &UIBGSelect::SetBgBuyMap)
        .method("SetBGNotEnough", &UIBGSelect::SetBGNotEnough)
        .method("SetLoaddingPn", &UIBGSelect::SetLoaddingPn)
        .method("back", &UIBGSelect::back);
}

UIBGSelect* UIBGSelect::instance(engine::Engine& engine) {
    UIBGSelect* live = instance_.get();
    // The cache is static and so shared between engines; a screen belonging to another engine is
    // not returned but searched for anew.
    if (live && &live->engine() == &engine) {
        return live;
    }
    UIBGSelect* found = engine.findObjectOfType<UIBGSelect>(true);
    // A failed search stores null, so the next call searches again and can find a screen created
    // since.
    instance_ = found;
    return found;
}

void UIBGSelect::awake() {
    if (LoaddingPn) {
        LoaddingPn->setActive(false);
    }
}

void UIBGSelect::start() {
    if (auto* sounds = sound(engine())) {
        sounds->resumeAll();
        // Stops what the last scene played. The map screen's own track, started with its
        // scene (the last one's already fading out under it), plays on.
        bool ownTrack = false;
        // Looks for one source that is marked as music and is playing. A playing sound effect or a
        // silent music source does not count, and stopMusic is then called.
        for (engine::AudioSource* source : engine().findObjectsOfType<engine::AudioSource>()) {
            ownTrack |= source->music && source->isPlaying();
        }
        if (!ownTrack) {
            sounds->stopMusic();
        }
    }
    // Started straight on the map screen, the sound setting still holds.
    applySoundFlag(engine(), StorageLocal::instance(engine())->_sound());
    // Everything that shows gold refreshes now.
    PostEvent(*this, EventID::OnChangeGold);
    if (LoaddingPn) {
        LoaddingPn->setActive(false);
    }
    setTimeScaleAndStep(engine(), 1.0f);
    channel_bridge::changeState(engine(), 1);
}

void UIBGSelect::onDestroy() {
    // Clears the cache only if it points at this screen, so an old screen being destroyed cannot
    // wipe out a newer one.
    if (instance_.get() == this) {
        instance_ = nullptr;
    }
}

void UIBGSelect::FadeAlpha(bool inOrOut, engine::GameObject* target) {
    // The qualifier is needed: inside the class, the member fadePanel hides the free function of
    // the same name.
    game::fadePanel(engine(), inOrOut, target ? target : &gameObject());
}

void UIBGSelect::fadePanel(engine::GameObject* panel, bool show) {
    // The buttons bound here play "click" themselves.
    if (panel) {
        FadeAlpha(show, panel);
    }
}

void UIBGSelect::SetBgBuyMap(bool show) {
    fadePanel(BGBuyMap.get(), show);
}

void UIBGSelect::SetBGNotEnough(bool show) {
    fadePanel(BGNotEnough.get(), show);
}

void UIBGSelect::SetLoaddingPn(bool show) {
    fadePanel(LoaddingPn.get(), show);
}

void UIBGSelect::SetGoFade(engine::GameObject* target, bool active) {
    if (target) {
        target->setActive(active);
    }
}

void UIBGSelect::back() {
    // The back button plays "click" itself.
    if (GameManager* gm = GameManager::InstanceIfExist(engine())) {
        gm->_CanInvoke();
    }
    // The destination is stored as the current level and the loading scene is what gets loaded,
    // the same two steps that starting a map takes.
    StorageLocal::instance(engine())->setCurrentLevel(kMenuScene);
    engine().scenes().loadScene(kLoadingScene);
}

}  // namespace game
