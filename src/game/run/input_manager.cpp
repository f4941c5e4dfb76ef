/*
 * Turns the player's input into run actions. Each frame update fills in missing links to the car
 * and the arrow, then reads the key bindings: gas sets the car's isGasing and starts the run
 * through GameManager, aim shows the arrow and posts its direction on release, and reset and pause
 * act on the level. InputGas, OutpuGas and Nhay are registered by name and work the same isGasing
 * flag without a key. The links may be null at any time, so each use checks them.
 */
#include "game/run/input_manager.hpp"

#include "engine/audio/sound_manager.hpp"
#include "engine/base/log.hpp"
#include "game/camera/camera_cenimatic_controller.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/storage_local.hpp"
#include "game/run/btn_home.hpp"
#include "game/run/game_manager.hpp"
#include "game/settings/key_bindings.hpp"
#include "game/settings/ui_settings.hpp"
#include "game/vehicles/arrow_auto_rotate.hpp"
#include "game/vehicles/simple_car_controller.hpp"

namespace game {

void InputManager::reflect(engine::TypeBuilder& b) {
    b.field("InDialogueZone", &InputManager::InDialogueZone)
        .field("isSound", &InputManager::isSound)
        .method("InputGas", &InputManager::InputGas)
        .method("OutpuGas", &InputManager::OutpuGas)
        .method("Nhay", &InputManager::Nhay);
}

// The scene is searched only when liveIn has no manager for this engine.
InputManager* InputManager::InstanceIfExist(engine::Engine& engine) {
    if (InputManager* live = liveIn(engine)) {
        return live;
    }
    return engine.findObjectOfType<InputManager>();
}

void InputManager::start() {
    InDialogueZone = false;
    refreshLinks();
}

// Only empty links are looked up, so calling this every frame costs little once they are set, and
// a car or arrow that GameManager gets after start is still picked up.
void InputManager::refreshLinks() {
    GameManager* gm = GameManager::InstanceIfExist(engine());
    if (!gm) {
        return;
    }
    if (!_Car && gm->Car) {
        _Car = gm->Car->getComponent<SimpleCarController>();
    }
    if (!_AutoArrowRotate && gm->Arrow) {
        _AutoArrowRotate = gm->Arrow->getComponentInChildren<ArrowAutoRotate>(true);
    }
}

void InputManager::update() {
    refreshLinks();
    GameManager* gm = GameManager::InstanceIfExist(engine());
    using settings::Action;
    using settings::actionDown;
    using settings::actionUp;
    // The settings screen takes keys for rebinding: none of them drives the run meanwhile.
    if (settings::UISettings::isOpen(engine())) {
        return;
    }
    // While the first-visit preview flies over the level, gas and aim do not drive: the
    // on-screen controls are hidden then, and keys must not start a run behind the fly-over.
    const bool drive = !CameraCenimaticController::holdsControls(engine());

    if (drive && actionDown(engine(), Action::gas)) {
        // A level may hold no vehicle: the press still starts the run.
        if (_Car) {
            _Car->isGasing = true;
        }
        if (gm) {
            gm->StartFromGas();
        }
    }
    // The release does not depend on drive: a gas key held when the preview takes the controls
    // must still let go of the car.
    if (actionUp(engine(), Action::gas) && _Car) {
        _Car->isGasing = false;
    }
    if (drive && actionDown(engine(), Action::aim) && gm) {
        gm->ArrowFollowCar = true;
        if (gm->Arrow) {
            gm->Arrow->setActive(true);
        }
        if (_AutoArrowRotate) {
            _AutoArrowRotate->isActive = true;
            _AutoArrowRotate->gameObject().setActive(true);
        }
    }
    if (drive && actionUp(engine(), Action::aim) && gm) {
        if (gm->Arrow) {
            gm->Arrow->setActive(false);
        }
        // Without an arrow to read, the event still goes out with this default, which has equal x
        // and y and so points 45 degrees up along positive x.
        engine::Vec3 direction{3.0f, 3.0f, 0.0f};
        if (_AutoArrowRotate) {
            _AutoArrowRotate->isActive = false;
            _AutoArrowRotate->gameObject().setActive(false);
            direction = _AutoArrowRotate->ArrDirrec;
        }
        PostEvent(*this, EventID::OnGetDirecArrow, EventParam(direction));
    }
    if (actionDown(engine(), Action::reset) && gm) {
        // The home bar's restart knows what a finished trial must not replay.
        if (auto* home = engine().findObjectOfType<btnHome>(true)) {
            home->reset();
        } else {
            gm->LoadCurrentScene();
        }
    }
    if (actionDown(engine(), Action::pause) && gm) {
        TogglePause(*gm);
    }
    if (!_AutoArrowRotate && gm && gm->Arrow) {
        _AutoArrowRotate = gm->Arrow->getComponent<ArrowAutoRotate>();
    }
}

void InputManager::TogglePause(GameManager& gm) {
    // Only a level run pauses: not the menu's demo drive, not a finished run.
    if (gm.isInMenu() || gm.gameState() == GameState::after_gameplay) {
        return;
    }
    // Pause looks at the time scale as well: with pause false and scale 1 this stops time, and the
    // next press finds pause true and scale 0 and sets the scale back to 1.
    gm.Pause(!gm.pause);
}

// A dead car ignores the press altogether, sound included. With no car at all the engine clip
// still plays, if sound is on, and only the gas flag is skipped.
void InputManager::InputGas() {
    if (_Car && _Car->isDeath) {
        return;
    }
    if (StorageLocal::instance(engine())->_sound()) {
        if (auto* sm = engine().module<engine::SoundManager>()) {
            sm->playEffect(SimpleCarController::kEngineClip, {0.5f, 0.5f, 0.25f, true});
        }
        isSound = true;
    }
    if (_Car) {
        _Car->isGasing = true;
    }
}

void InputManager::OutpuGas() {
    if (_Car && _Car->isDeath) {
        return;
    }
    isSound = false;
    if (auto* sm = engine().module<engine::SoundManager>()) {
        // The clip InputGas started is stopped before the same clip is played with the released
        // settings, or both would sound together. This stops the other effects too.
        sm->stopAllEffects();
        sm->playEffect(SimpleCarController::kEngineClip, {0.05f, 1.0f, 0.05f, true});
    }
    if (_Car) {
        _Car->isGasing = false;
    }
}

// Unlike InputGas, this also starts the run, as the gas key does, and plays no sound.
void InputManager::Nhay() {
    engine::log::info("GASSSSSSSSSSSSSSSSSSSS");
    if (_Car) {
        _Car->isGasing = true;
    }
    if (GameManager* gm = GameManager::InstanceIfExist(engine())) {
        gm->StartFromGas();
    }
}

}  // namespace game
