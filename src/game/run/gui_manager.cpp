/*
 * Keeps the panels of a run screen and switches them in two ways: setShown sets the active flag at
 * once, while SetPn and the shortcuts built on it fade. awake registers the manager as the cached
 * instance, listens for the achievement event and, outside the menu scene, puts the level's panels
 * in their starting state. From then on lateUpdate compares the end panels with the last lock
 * applied and locks or frees the home bar's buttons. The end of a run arrives through
 * ShowRaceStats, which closes the other panels before it fades in the results.
 */
#include "game/run/gui_manager.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/sound_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/scene/type_registry.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/storage_local.hpp"
#include "game/run/race_finish_splash.hpp"
#include "game/run/race_stats.hpp"
#include "game/run/run_button_lock.hpp"
#include "game/ui/ui_fader.hpp"

namespace game {

namespace {

// A level whose preview has not been played yet starts with every panel closed: the preview
// opens them when it ends. A scene without a preview controller has nothing to wait for.
bool previewPending(engine::Engine& engine) {
    // The preview is pending only if it is not recorded as seen for this scene index and a live
    // object in the scene carries the controller. Without the second test a level with no
    // controller would stay closed, waiting for a preview that never ends.
    const int index = engine.scenes().activeSceneIndex();
    if (StorageLocal::instance(engine)->GetCameraCinematicMap(index)) {
        return false;
    }
    // The type is found by its registered name, so a build that does not register it simply has no
    // preview.
    const engine::TypeInfo* preview = engine.types().find("CameraCenimaticController");
    if (!preview) {
        return false;
    }
    for (const auto& o : engine.objects()) {
        if (o->alive() && o->getComponent(*preview)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The pointers are borrowed from the manager's refs and own nothing, so they should not be kept
// beyond the panels' lives. A new panel field has to be added here by hand as well as in reflect.
std::vector<std::pair<std::string_view, engine::GameObject*>> panelFields(const GUIManager& g) {
    return {{"HUD", g.HUD.get()},
            {"botomButton", g.botomButton.get()},
            {"PauseSplash", g.PauseSplash.get()},
            {"FixWallSplash", g.FixWallSplash.get()},
            {"btnHomeSplash", g.btnHomeSplash.get()},
            {"OptionSlash", g.OptionSlash.get()},
            {"RaceFinish", g.RaceFinish.get()},
            {"ShopPn", g.ShopPn.get()},
            {"SpeedLine", g.SpeedLine.get()},
            {"SpecialSkillLeftSplash", g.SpecialSkillLeftSplash.get()},
            {"FreeTrialPn", g.FreeTrialPn.get()},
            {"CupAchievement", g.CupAchievement.get()},
            {"BGNotEnough", g.BGNotEnough.get()},
            {"BtnSkip", g.BtnSkip.get()},
            {"x2popup", g.x2popup.get()},
            {"Btnx2GoldInRaceFinish", g.Btnx2GoldInRaceFinish.get()},
            {"BtnResetFinish", g.BtnResetFinish.get()},
            {"RateUs", g.RateUs.get()},
            {"CountimeEndGamePn", g.CountimeEndGamePn.get()}};
}

// Members are registered under string names that do not follow a rename of the C++ member by
// themselves. isCuping is not registered as a field; by name it is reached through setisCuping.
void GUIManager::reflect(engine::TypeBuilder& b) {
    b.field("HUD", &GUIManager::HUD)
        .field("botomButton", &GUIManager::botomButton)
        .field("PauseSplash", &GUIManager::PauseSplash)
        .field("FixWallSplash", &GUIManager::FixWallSplash)
        .field("btnHomeSplash", &GUIManager::btnHomeSplash)
        .field("OptionSlash", &GUIManager::OptionSlash)
        .field("RaceFinish", &GUIManager::RaceFinish)
        .field("ShopPn", &GUIManager::ShopPn)
        .field("SpeedLine", &GUIManager::SpeedLine)
        .field("SpecialSkillLeftSplash", &GUIManager::SpecialSkillLeftSplash)
        .field("FreeTrialPn", &GUIManager::FreeTrialPn)
        .field("CupAchievement", &GUIManager::CupAchievement)
        .field("BGNotEnough", &GUIManager::BGNotEnough)
        .field("BtnSkip", &GUIManager::BtnSkip)
        .field("x2popup", &GUIManager::x2popup)
        .field("Btnx2GoldInRaceFinish", &GUIManager::Btnx2GoldInRaceFinish)
        .field("BtnResetFinish", &GUIManager::BtnResetFinish)
        .field("RateUs", &GUIManager::RateUs)
        .field("CountimeEndGamePn", &GUIManager::CountimeEndGamePn)
        .method("setHomeSplash", &GUIManager::setHomeSplash)
        .method("setBtnX2GoldFinish", &GUIManager::setBtnX2GoldFinish)
        .method("setx2popup", &GUIManager::setx2popup)
        .method("SetOffAllPn", &GUIManager::SetOffAllPn)
        .method("SetPause", &GUIManager::SetPause)
        .method("setBtnSkip", &GUIManager::setBtnSkip)
        .method("GameEnd", &GUIManager::GameEnd)
        .method("setFreetrial", &GUIManager::setFreetrial)
        .method("OnEnableCup", &GUIManager::OnEnableCup)
        .method("setisCuping", &GUIManager::setisCuping)
        .method("isEnableCup", &GUIManager::isEnableCup);
}

// The cached manager is used only while it is alive and belongs to the engine asked about, so two
// engines in one process do not get each other's panels. Otherwise the scene is searched and the
// result cached, even when it is null.
GUIManager* GUIManager::Instance(engine::Engine& engine) {
    GUIManager* live = _instance.get();
    if (live && &live->engine() == &engine) {
        return live;
    }
    GUIManager* found = engine.findObjectOfType<GUIManager>(true);
    _instance = found;
    return found;
}

void GUIManager::awake() {
    _instance = this;
    subscribe();
    // The scene's name decides, as the run controller's menu flag is only refreshed at its
    // start, after this.
    if (engine().scenes().activeSceneName() != kMenuScene) {
        setUpLevelPanels();
    }
}

void GUIManager::lateUpdate() {
    bool lock = endPanelShown();
    // The lock is applied only when it changes, not every frame. The flag is updated together with
    // the buttons, so while btnHomeSplash is missing the change stays due and is tried again on
    // the next frame.
    if (lock != runButtonsLocked_ && btnHomeSplash) {
        runButtonsLocked_ = lock;
        lockRunButtons(*btnHomeSplash, lock);
    }
}

bool GUIManager::endPanelShown() const {
    return shown(RaceFinish.get()) || shown(x2popup.get()) || shown(FreeTrialPn.get());
}

void GUIManager::setUpLevelPanels() {
    // Panels in neither list, such as HUD, SpeedLine and x2popup, keep the state the scene gave
    // them.
    for (engine::GameObject* p :
         {PauseSplash.get(), FixWallSplash.get(), ShopPn.get(), RaceFinish.get(),
          SpecialSkillLeftSplash.get(), FreeTrialPn.get(), BtnSkip.get()}) {
        setShown(p, false);
    }
    for (engine::GameObject* p : {btnHomeSplash.get(), OptionSlash.get(), botomButton.get()}) {
        setShown(p, true);
    }
    // Comes last because it takes back part of the list above: SetOffAllPn hides OptionSlash and
    // botomButton again, while btnHomeSplash is not in its list and stays up.
    if (previewPending(engine())) {
        SetOffAllPn();
    }
}

void GUIManager::onDestroy() {
    unsubscribe();
    // Another manager may already have taken the cache in its awake; only the current holder may
    // clear it.
    if (_instance.get() == this) {
        _instance = nullptr;
    }
}

// The flag keeps a repeated call from registering the handler twice. unsubscribe must name the
// same event and method as the registration here.
void GUIManager::subscribe() {
    if (!subscribed_) {
        subscribed_ = true;
        RegisterListener(*this, EventID::OnActiveEffectAchievement,
                         &GUIManager::OnActiveEffectEvent);
    }
}

void GUIManager::unsubscribe() {
    if (subscribed_) {
        subscribed_ = false;
        RemoveEvent(*this, EventID::OnActiveEffectAchievement, &GUIManager::OnActiveEffectEvent);
    }
}

// --- fades ------------------------------------------------------------------------------

void GUIManager::FadeAlpha(bool inOrOut, engine::GameObject* target) {
    game::fadePanel(engine(), inOrOut, target ? target : &gameObject());
}

void GUIManager::SetPn(engine::GameObject* panel, bool show) {
    // A missing panel is skipped: fading the manager's own object instead would take the
    // whole run screen with it.
    if (panel) {
        FadeAlpha(show, panel);
    }
}

void GUIManager::setHomeSplash(bool show) {
    SetPn(btnHomeSplash.get(), show);
}
void GUIManager::setBtnX2GoldFinish(bool show) {
    SetPn(Btnx2GoldInRaceFinish.get(), show);
}
void GUIManager::setx2popup(bool show) {
    SetPn(x2popup.get(), show);
}
void GUIManager::SetPause(bool show) {
    SetPn(PauseSplash.get(), show);
}
void GUIManager::setBtnSkip(bool show) {
    SetPn(BtnSkip.get(), show);
}
void GUIManager::setFreetrial(bool show) {
    SetPn(FreeTrialPn.get(), show);
}

void GUIManager::setShown(engine::GameObject* panel, bool show) {
    if (panel) {
        panel->setActive(show);
    }
}

bool GUIManager::shown(const engine::GameObject* panel) {
    return panel && panel->activeSelf();
}

// --- closing and the finish screen ------------------------------------------------------

void GUIManager::SetOffAllPn() {
    // Hides without a fade. The home bar and the end panels RaceFinish and x2popup are left alone,
    // so closing the rest does not take the results down; FreeTrialPn, also an end panel, is
    // closed.
    for (engine::GameObject* p : {FreeTrialPn.get(), PauseSplash.get(), FixWallSplash.get(),
                                  OptionSlash.get(), botomButton.get(), ShopPn.get(),
                                  SpeedLine.get(), SpecialSkillLeftSplash.get(), BtnSkip.get()}) {
        setShown(p, false);
    }
}

// The panels are closed before RaceFinish fades in, leaving the home bar and the results. In a
// scene without RaceFinish the music still stops and the panels still close, but no jingle plays.
void GUIManager::ShowRaceStats(const RaceStats& record) {
    if (auto* sm = engine().module<engine::SoundManager>()) {
        sm->stopMusic();
    }
    SetOffAllPn();
    setShown(btnHomeSplash.get(), true);
    if (RaceFinish) {
        FadeAlpha(true, RaceFinish.get());
        if (auto* splash = RaceFinish->getComponent<RaceFinishSplash>()) {
            splash->ShowRaceStats(record);
        }
        playFinishSound();
    }
}

void GUIManager::playFinishSound() {
    // The results held the run's sounds; they are over for good (the engine loop, a wind
    // gust), so drop them and let the finish screen be heard.
    if (auto* sm = engine().module<engine::SoundManager>()) {
        // The jingle must start after stopAllEffects, which would otherwise cut it off with the
        // run's sounds.
        sm->stopAllEffects();
        sm->resumeAll();
        sm->playEffect(kFinishClip);
    }
}

void GUIManager::GameEnd() {}

// --- achievement cup --------------------------------------------------------------------

void GUIManager::OnActiveEffectEvent(const EventParam&) {
    OnEnableCup();
}

// While isCuping is set a further achievement is dropped, not queued. This method does not set the
// flag itself; that is left to setisCuping. A cup without an animator is still shown.
void GUIManager::OnEnableCup() {
    if (isCuping) {
        engine::log::info("dang cupingg");
        return;
    }
    if (CupAchievement) {
        if (auto* animator = CupAchievement->getComponent<engine::Animator>()) {
            animator->restart();
        }
    }
    isEnableCup(true);
}

void GUIManager::setisCuping(bool cuping) {
    isCuping = cuping;
}

// Despite its name this is a setter: it shows or hides the cup at once and returns nothing.
void GUIManager::isEnableCup(bool show) {
    setShown(CupAchievement.get(), show);
}

}  // namespace game
