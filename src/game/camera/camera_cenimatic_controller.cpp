/*
 * Runs a level's preview as a small state machine driven by update(): a countdown, the cinematic,
 * then its end or a skip. start() reads the stored seen flag and either shows the controls at once
 * or hides them and arms the countdown. stopchecktime is false while counting, checktiming is true
 * while the cinematic is being watched, and isCheck or issKiped marks the finish. The skip event
 * only raises isSkip, which update() acts on. holdsControls() reads the same flags to tell whether
 * driving must wait.
 */
#include "game/camera/camera_cenimatic_controller.hpp"

#include "engine/anim/ease.hpp"
#include "engine/base/log.hpp"
#include "engine/camera/pro_camera_2d_cinematics.hpp"
#include "engine/engine.hpp"
#include "game/camera/camera_requests.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/storage_local.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/gui_manager.hpp"
#include "game/run/logic_manager.hpp"

namespace game {

namespace {

engine::ProCamera2DCinematics* mainCinematics(engine::Engine& engine) {
    if (engine::GameObject* cam = engine.findWithTag("MainCamera")) {
        return cam->getComponent<engine::ProCamera2DCinematics>();
    }
    return nullptr;
}

bool freeTrial(engine::Engine& engine) {
    LogicManager* logic = LogicManager::instance(engine);
    return logic && logic->isFreeTrial();
}

}  // namespace

void CameraCenimaticController::reflect(engine::TypeBuilder& b) {
    b.field("isCheck", &CameraCenimaticController::isCheck)
        .field("isNeverPlay", &CameraCenimaticController::isNeverPlay)
        .field("timeCine", &CameraCenimaticController::timeCine)
        .field("countime", &CameraCenimaticController::countime)
        .field("stopchecktime", &CameraCenimaticController::stopchecktime)
        .field("checktiming", &CameraCenimaticController::checktiming)
        .field("isCheckCameraCenimatic", &CameraCenimaticController::isCheckCameraCenimatic)
        .field("isSkip", &CameraCenimaticController::isSkip)
        .field("issKiped", &CameraCenimaticController::issKiped)
        .method("setSkip", &CameraCenimaticController::setSkip);
}

CameraCenimaticController* CameraCenimaticController::InstanceIfExist(engine::Engine& engine) {
    // Asked every frame by the input: the controller registers itself when it wakes.
    CameraCenimaticController* live = instance_.get();
    // instance_ is one static for the whole process, so a controller that belongs to another
    // engine must not answer for this one.
    return live && &live->engine() == &engine ? live : nullptr;
}

bool CameraCenimaticController::holdsControls(engine::Engine& engine) {
    CameraCenimaticController* c = InstanceIfExist(engine);
    return c && c->previewActive();
}

bool CameraCenimaticController::previewActive() const {
    if (issKiped || isCheck) {
        return false;
    }
    // Before start the stored flag decides, as it does for the panels.
    if (!setUp_) {
        // stopchecktime starts out true, so until start() has run the flags alone would read as a
        // finished preview.
        return !GetisSkiped();
    }
    // The first part covers the countdown, the second the time from the play request to its end.
    return !stopchecktime || checktiming;
}

bool CameraCenimaticController::GetisSkiped() const {
    return StorageLocal::instance(engine())->GetCameraCinematicMap(
        engine().scenes().activeSceneIndex());
}

void CameraCenimaticController::awake() {
    instance_ = this;
    if (!subscribed_) {
        subscribed_ = true;
        RegisterListener(*this, EventID::OnSkipPreviewEvent,
                         &CameraCenimaticController::OnSkipPreviewEvent);
    }
}

void CameraCenimaticController::onDestroy() {
    // Clears the static only if it still points here; a controller that woke later may have taken
    // it over.
    if (instance_.get() == this) {
        instance_ = nullptr;
    }
    if (subscribed_) {
        subscribed_ = false;
        RemoveEvent(*this, EventID::OnSkipPreviewEvent,
                    &CameraCenimaticController::OnSkipPreviewEvent);
    }
}

void CameraCenimaticController::OnSkipPreviewEvent() {
    // Only a flag, so the skip is carried out in update() after the countdown and end checks, not
    // in the middle of whoever raised the event.
    isSkip = true;
}

void CameraCenimaticController::start() {
    setUp_ = true;
    ProCamCine = mainCinematics(engine());
    // Must be read before setUpUnseen(), which stores the flag as true.
    isCheckCameraCenimatic = GetisSkiped();
    hideSkipAtOnce();
    if (!ProCamCine) {
        // Nothing to fly: the level counts as seen, so its controls are not kept hidden.
        engine::log::warn("preview: the main camera has no cinematic; controls shown at once");
        // Changes this object's flag only; the stored one is not written on this path, so the
        // level still counts as unseen on a later visit.
        isCheckCameraCenimatic = true;
    }
    if (isCheckCameraCenimatic) {
        setUpSeen();
    } else {
        setUpUnseen();
    }
}

void CameraCenimaticController::setUpSeen() {
    // Keeps update() from counting, so the cinematic is not requested.
    stopchecktime = true;
    if (GameManager* gm = GameManager::InstanceIfExist(engine())) {
        gm->CheckHaveSpecialSkill();
        gm->BottomPopup(true);
        gm->setBtnHomeSplash(true);
        hideSkipAtOnce();
        setStoredSize();
    }
}

void CameraCenimaticController::hideSkipAtOnce() {
    // Not faded: a fade-out still running would close the button again right after a trial
    // shows it.
    GUIManager* gui = GUIManager::Instance(engine());
    if (gui && gui->BtnSkip) {
        gui->BtnSkip->setActive(false);
    }
}

void CameraCenimaticController::setUpUnseen() {
    if (GameManager* gm = GameManager::InstanceIfExist(engine())) {
        // The GUI manager closed the panels already for a pending preview; a fade-out shows
        // its panel while it fades, so closed ones are left alone rather than flashed.
        GUIManager* gui = GUIManager::Instance(engine());
        auto shown = [](const engine::Ref<engine::GameObject>& p) { return p && p->activeSelf(); };
        // Without a GUI manager the panels' state cannot be read, so the hide is issued anyway.
        if (!gui || shown(gui->botomButton) || shown(gui->OptionSlash)) {
            gm->BottomPopup(false);
        }
        gm->SetSpecialSkill(false);
        if (!gui || shown(gui->btnHomeSplash)) {
            gm->setBtnHomeSplash(false);
        }
        setStoredSize();
    }
    isCheckCameraCenimatic = true;
    if (freeTrial(engine())) {
        // A trial does not count as the visit: the preview comes again, skippable at once.
        if (GUIManager* gui = GUIManager::Instance(engine())) {
            gui->setBtnSkip(true);
        }
    } else {
        // Stored at set-up and not at the end, so leaving the level halfway through the preview
        // still counts as having seen it.
        StorageLocal::instance(engine())->SetCameraCinematicMap(
            engine().scenes().activeSceneIndex(), true);
    }
    // Arms the countdown. This comes last, once the controls are hidden.
    stopchecktime = false;
}

void CameraCenimaticController::update() {
    if (!stopchecktime) {
        countime += engine().time().deltaTime();
        // With timeCine 2 and frames of 0.5 s, the sum reaches 2.0 on the fourth update.
        // stopchecktime then closes this branch, so the cinematic is requested once.
        if (countime >= timeCine) {
            stopchecktime = true;
            playSequence();
            checktiming = true;
        }
    }
    // Runs in the same frame as the play request, so a cinematic that starts at once is noticed
    // straight away.
    if (checktiming && !isCheck) {
        watchEnd();
    }
    // issKiped makes the skip happen once, since isSkip stays raised. It is set before
    // handleSkip() so that previewActive() is already false while the controls come back.
    if (isSkip && !issKiped) {
        issKiped = true;
        handleSkip();
    }
}

void CameraCenimaticController::playSequence() {
    if (!playing() && ProCamCine) {
        ProCamCine->play();
    }
    // Set even when there was no cinematic to play; watchEnd() needs it to tell a request that
    // failed from one not made yet.
    playRequested_ = true;
    GUIManager* gui = GUIManager::Instance(engine());
    // An already visible button is left alone, as in a trial, where setUpUnseen() has shown it.
    if (gui && gui->BtnSkip && !gui->BtnSkip->activeSelf()) {
        gui->setBtnSkip(true);
    }
}

// Finds the end in two stages. isNeverPlay turns true once the cinematic has been seen playing;
// from then on, the first frame in which it no longer plays is the end. Without the first stage, a
// frame before playback begins would pass for the end.
void CameraCenimaticController::watchEnd() {
    if (!isNeverPlay) {
        if (playing()) {
            isNeverPlay = true;
            return;
        }
        // checktiming is a public, reflected field and may be on before playSequence() has run;
        // there is nothing to judge yet then.
        if (!playRequested_) {
            return;
        }
        // Asked to play but nothing plays (no points): waiting would hide the controls for
        // the whole run.
        engine::log::warn("preview: the cinematic did not start; controls shown at once");
    } else if (playing()) {
        return;
    }
    if (GameManager::InstanceIfExist(engine())) {
        restoreControls();
        setStoredSize();
    }
    // Set even without a GameManager, so that previewActive() stops holding the controls.
    isCheck = true;
    checktiming = false;
}

void CameraCenimaticController::handleSkip() {
    // A skip may come during the countdown; stopping the count here keeps the cinematic from
    // starting afterwards.
    stopchecktime = true;
    checktiming = false;
    if (ProCamCine) {
        ProCamCine->stop();
    }
    if (GameManager::InstanceIfExist(engine())) {
        restoreControls();
        setStoredSize();
    }
}

void CameraCenimaticController::restoreControls() {
    GameManager* gm = GameManager::InstanceIfExist(engine());
    if (!gm) {
        return;
    }
    // Shared by the natural end and the skip, so both leave the same controls visible and the skip
    // button hidden.
    gm->CheckHaveSpecialSkill();
    gm->BottomPopupCenimatic(true);
    gm->setBtnHomeSplash(true);
    if (GUIManager* gui = GUIManager::Instance(engine())) {
        gui->setBtnSkip(false);
    }
}

void CameraCenimaticController::setStoredSize() {
    camera_requests::setSize(engine(), camera_requests::defaultSize(engine()), 0.0f,
                             engine::EaseType::easeIn);
}

bool CameraCenimaticController::playing() const {
    return ProCamCine && ProCamCine->isPlaying();
}

}  // namespace game
