/*
 * Runs a timed speed boost with a cool-down. SpecialSkill() reloads the vehicle's values and
 * starts the burn coroutine, which holds the boosted rate and the gas frame by frame and then
 * restores the normal rate. update() counts the wait and re-enables the skill, while KeepingNitro
 * both guards against a second burn and serves as the stop signal.
 */
#include "game/vehicles/motor_special_skill.hpp"

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "game/core/event_bus.hpp"
#include "game/ragdoll/player_controller.hpp"
#include "game/run/game_manager.hpp"
#include "game/vehicles/simple_car_controller.hpp"
#include "game/vehicles/wheel_joint_car_movement.hpp"

namespace game {

void MotorSpecialSkill::reflect(engine::TypeBuilder& b) {
    using C = MotorSpecialSkill;
    AbsSpecialSkill::reflect(b);
    b.field("Speed", &C::Speed)
        .field("timeNitro", &C::timeNitro)
        .field("CoutimeNitro", &C::CoutimeNitro)
        .field("CanNitro", &C::CanNitro)
        .field("tempSpeed", &C::tempSpeed)
        .field("IsNitroed", &C::IsNitroed)
        .field("KeepingNitro", &C::KeepingNitro)
        .method("StopNitro", &C::StopNitro);
}

void MotorSpecialSkill::awake() {
    RegisterListener(*this, EventID::OnOutCar, &MotorSpecialSkill::OnOutCar);
}

void MotorSpecialSkill::onDestroy() {
    RemoveEvent(*this, EventID::OnOutCar, &MotorSpecialSkill::OnOutCar);
}

void MotorSpecialSkill::start() {
    refresh();
}

// Called again for each activation, because burn() ends by overwriting Speed with the normal rate
// and the player may not have existed at start. Without vehicle info the old numbers stay.
void MotorSpecialSkill::refresh() {
    simple = getComponent<SimpleCarController>();
    wheelMove = getComponent<WheelJointCarMovement>();
    Mycar = simple ? simple->MyCarInfo.shared() : nullptr;
    if (GameManager* gm = GameManager::InstanceIfExist(engine()); gm && gm->Player) {
        PlayerControl = gm->Player->getComponent<PlayerController>();
    }
    if (!Mycar) {
        return;
    }
    timeNitro = Mycar->timeCownDownSpecialSkill;
    tempSpeed = Mycar->AccelerationRate;
    Speed = Mycar->ForceSpecialSkillAccelerationRate;
}

void MotorSpecialSkill::update() {
    // Every frame, so the block set when the stickman leaves is undone once the wait is over.
    if (CoutimeNitro <= timeNitro) {
        CoutimeNitro += engine().time().deltaTime();
    } else {
        CanNitro = true;
    }
}

void MotorSpecialSkill::SpecialSkill() {
    if (!CanNitro) {
        engine::log::info("CanNitro =false");
        return;
    }
    CanNitro = false;
    CoutimeNitro = 0.0f;
    // Must precede the burn, which reads Speed and tempSpeed.
    refresh();
    startCoroutine(burn(Mycar ? Mycar->timeBonusForce : 0.0f));
    if (GameManager* gm = GameManager::InstanceIfExist(engine())) {
        gm->isActiveAnimationSpecialSkill = false;
    }
    PostEvent(*this, EventID::OnPlayerClickNitroNotTank);
    // IsNitroed is set only when the raise is really applied, so a burn without a player leaves it
    // for a later one. A PlayerForce of 200 with 10 percent gives 200 + 2 * 10 = 220.
    if (!IsNitroed && Mycar && PlayerControl) {
        IsNitroed = true;
        PlayerControl->setRateJump(Mycar->PlayerForce + Mycar->PlayerForce / 100.0f *
                                                            Mycar->PercentForcePlayerWhenUseNitro);
    }
}

void MotorSpecialSkill::StopNitro() {
    KeepingNitro = false;
}

void MotorSpecialSkill::OnOutCar() {
    CanNitro = false;
}

engine::Routine MotorSpecialSkill::burn(float seconds) {
    if (KeepingNitro) {
        co_return;
    }
    KeepingNitro = true;
    float timer = 0.0f;
    // Rate and gas are written again every frame, so a change made elsewhere lasts only until the
    // next pass. Zero seconds skips the loop and goes straight to restoring the rate.
    while (timer < seconds) {
        // StopNitro() takes effect here, when the coroutine next resumes.
        if (!KeepingNitro) {
            co_return;
        }
        if (wheelMove) {
            wheelMove->setAccelerationRate(Speed);
        }
        if (simple) {
            simple->isGasing = true;
        }
        timer += engine().time().deltaTime();
        co_await engine::nextFrame();
    }
    Speed = tempSpeed;
    if (wheelMove) {
        wheelMove->setAccelerationRate(tempSpeed);
    }
    // The guard stays up for one more frame after the rate is restored.
    co_await engine::nextFrame();
    KeepingNitro = false;
}

}  // namespace game
