/*
 * Runs the special-skill button as a recharge timer. After start and a short delay, beginCooldown
 * clears the dial, update fills it over waittime seconds, and becomeReady sets Canpush, without
 * which SpecialSkill refuses the press. A tank's press fires the skill and starts the next
 * recharge, while another car's press fires it and starts the run. Events from the bus can replace
 * the car data or switch the skill off in between.
 */
#include "game/ui/ui_btn_special_skill.hpp"

#include <algorithm>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/audio/sound_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/core/event_bus.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/gui_manager.hpp"

namespace game {

namespace {

// Seconds between start and the first recharge.
constexpr float kStartDelay = 0.02f;
// Size of the arrow once the skill is ready; it is shown at 1 otherwise.
constexpr float kReadyScale = 1.25f;
constexpr float kDialAlpha = 0.55f;

void enableAnimator(const engine::Ref<engine::Animator>& animator, bool on) {
    if (animator) {
        animator->setEnabled(on);
    }
}

}  // namespace

void UIBtnSpecialSkill::reflect(engine::TypeBuilder& b) {
    b.field("ArrowCircle", &UIBtnSpecialSkill::ArrowCircle)
        .field("ImgCooldown", &UIBtnSpecialSkill::ImgCooldown)
        .field("TxtCoolDown", &UIBtnSpecialSkill::TxtCoolDown)
        .field("waittime", &UIBtnSpecialSkill::waittime)
        .method("SpecialSkill", &UIBtnSpecialSkill::SpecialSkill);
}

void UIBtnSpecialSkill::awake() {
    // The flag pairs each registration with one removal in onDestroy, so a repeated awake does not
    // make the handlers run twice.
    if (!listening_) {
        listening_ = true;
        RegisterListener(*this, EventID::OnGetInfoCarforSpecialSkill,
                         &UIBtnSpecialSkill::OnGetInfoCarforSpecialSkill);
        RegisterListener(*this, EventID::OnOutCar, &UIBtnSpecialSkill::OnOutCar);
        RegisterListener(*this, EventID::OnPlayerClickNitroNotTank,
                         &UIBtnSpecialSkill::OnPlayerClickNitroNotTank);
    }
}

void UIBtnSpecialSkill::onDestroy() {
    if (listening_) {
        listening_ = false;
        RemoveEvent(*this, EventID::OnGetInfoCarforSpecialSkill,
                    &UIBtnSpecialSkill::OnGetInfoCarforSpecialSkill);
        RemoveEvent(*this, EventID::OnOutCar, &UIBtnSpecialSkill::OnOutCar);
        RemoveEvent(*this, EventID::OnPlayerClickNitroNotTank,
                    &UIBtnSpecialSkill::OnPlayerClickNitroNotTank);
    }
}

void UIBtnSpecialSkill::start() {
    _animator = getComponent<engine::Animator>();
    if (ArrowCircle) {
        _animArrow = ArrowCircle->getComponent<engine::Animator>();
    }
    enableAnimator(_animator, false);
    enableAnimator(_animArrow, false);
    // Keeps update idle until startAfter has waited and begun the recharge.
    coolingDown = false;
    // Without a dial set in the scene, the image on this same object serves as one.
    if (!ImgCooldown) {
        ImgCooldown = getComponent<engine::UIImage>();
    }
    setArrowShown(false, 1.0f);
    Canpush = false;
    if (GameManager* gm = GameManager::InstanceIfExist(engine())) {
        // A car without a special skill leaves waittime at the value set on the component.
        if (auto info = gm->carInfo(); info && info->isHaveSpecialSkill) {
            CarInfo = info;
            waittime = info->timeCownDownSpecialSkill;
        }
    }
    startCoroutine(startAfter(kStartDelay));
}

engine::Routine UIBtnSpecialSkill::startAfter(float seconds) {
    co_await engine::waitSeconds(seconds);
    beginCooldown();
}

// Resets the clock as well as the display. The dial is made fully transparent here and gets its
// alpha back in the next update.
void UIBtnSpecialSkill::beginCooldown() {
    coolingDown = true;
    Canpush = false;
    temp = 0.0f;
    elapsed_ = 0.0f;
    if (ImgCooldown) {
        ImgCooldown->color = {1.0f, 1.0f, 1.0f, 0.0f};
        ImgCooldown->fillAmount = 0.0f;
    }
    if (TxtCoolDown) {
        TxtCoolDown->text = "0%";
    }
}

void UIBtnSpecialSkill::OnGetInfoCarforSpecialSkill(const EventParam& param) {
    using CarPtr = std::shared_ptr<const CarsInfoObjectsAble>;
    const CarPtr* car = param.as<CarPtr>();
    // Covers both a parameter of another type and an empty pointer; the car data already held is
    // kept.
    if (!car || !*car) {
        engine::log::info("Null");
        return;
    }
    CarInfo = *car;
    if (CarInfo->isHaveSpecialSkill) {
        // During a recharge the next update divides by the new wait, so the percentage may jump
        // while the elapsed time is kept.
        waittime = CarInfo->timeCownDownSpecialSkill;
    }
}

// Shared by both events. The manager is called only while the splash object is active, so an event
// that comes when it is already hidden does nothing.
void UIBtnSpecialSkill::hideSkillIfShown() {
    GUIManager* gui = GUIManager::Instance(engine());
    if (gui && gui->SpecialSkillLeftSplash && gui->SpecialSkillLeftSplash->activeSelf()) {
        if (GameManager* gm = GameManager::InstanceIfExist(engine())) {
            gm->SetSpecialSkill(false);
        }
    }
}

void UIBtnSpecialSkill::OnOutCar() {
    hideSkillIfShown();
}

void UIBtnSpecialSkill::OnPlayerClickNitroNotTank() {
    hideSkillIfShown();
}

void UIBtnSpecialSkill::update() {
    if (!coolingDown) {
        return;
    }
    // Repeated each frame of the recharge, so the button cannot be used and its animators stay off
    // until becomeReady.
    Canpush = false;
    setArrowShown(true, 1.0f);
    enableAnimator(_animator, false);
    enableAnimator(_animArrow, false);
    elapsed_ += engine().time().deltaTime();
    // A wait of zero (or less) is ready at once.
    temp = waittime > 0.0f ? std::clamp(elapsed_ / waittime, 0.0f, 1.0f) : 1.0f;
    if (ImgCooldown) {
        // A light wedge over the button grows round as it recharges.
        ImgCooldown->color = {1.0f, 1.0f, 1.0f, kDialAlpha};
        ImgCooldown->fillAmount = temp;
    }
    if (temp < 1.0f) {
        if (TxtCoolDown) {
            // With a wait of 8 seconds, 2 seconds elapsed give 0.25 and "25%". The cast drops the
            // fraction, so 0.999 shows "99%".
            TxtCoolDown->text = std::to_string(static_cast<int>(temp * 100.0f)) + "%";
        }
        return;
    }
    becomeReady();
}

void UIBtnSpecialSkill::becomeReady() {
    enableAnimator(_animator, true);
    enableAnimator(_animArrow, true);
    if (ArrowCircle) {
        if (auto* image = ArrowCircle->getComponent<engine::UIImage>()) {
            image->color = {1.0f, 1.0f, 1.0f, 1.0f};
        }
    }
    setArrowShown(true, kReadyScale);
    // Stops update from here on, so the ready look and Canpush last until something begins another
    // recharge.
    coolingDown = false;
    temp = 0.0f;
    if (TxtCoolDown) {
        TxtCoolDown->text = "Ready";
    }
    Canpush = true;
}

void UIBtnSpecialSkill::setArrowShown(bool shown, float scale) {
    if (!ArrowCircle) {
        return;
    }
    // Also sets the scale when hiding, so the arrow does not come back at the larger ready size.
    ArrowCircle->setActive(shown);
    ArrowCircle->transform().setLocalScale({scale, scale, 1.0f});
}

void UIBtnSpecialSkill::SpecialSkill() {
    if (!Canpush) {
        engine::log::info("dang nap dan");
        return;
    }
    GameManager* gm = GameManager::InstanceIfExist(engine());
    if (!gm) {
        return;
    }
    std::shared_ptr<const CarsInfoObjectsAble> info = gm->carInfo();
    setArrowShown(true, 1.0f);
    // Missing car data is treated like a car without the skill: the skill is switched off and
    // nothing fires.
    if (!info || !info->isHaveSpecialSkill) {
        engine::log::info("no special skill");
        gm->SetSpecialSkill(false);
        return;
    }
    if (info->isTank) {
        gm->SpeciallSkill();
        // Clears Canpush at once, so a second press in the same frame is refused.
        beginCooldown();
        if (_animArrow) {
            _animArrow->rebind();
        }
        return;
    }
    // Cars other than tanks do not go back to recharging here; the skill is switched off after the
    // run has started.
    gm->SpeciallSkill();
    if (auto* sounds = engine().module<engine::SoundManager>()) {
        sounds->playEffect("formula+1");
    }
    // The nitro starts the run through the run button's own path, so the run is set up as a
    // launched one (layers, state) rather than only flagged as running.
    gm->StartPlayerGame();
    gm->SetSpecialSkill(false);
}

}  // namespace game
