#pragma once

#include "engine/assets/asset.hpp"
#include "engine/scene/ref.hpp"
#include "engine/time/coroutine.hpp"
#include "game/core/cars_info_objects_able.hpp"
#include "game/vehicles/abs_special_skill.hpp"

namespace game {

class PlayerController;
class SimpleCarController;
class WheelJointCarMovement;

// Nitro: full gas at the vehicle's nitro rate for `timeBonusForce` seconds, then a cool-down;
// the first burn of a vehicle also raises the stickman's launch force.
class MotorSpecialSkill final : public AbsSpecialSkill {
    RAGDRIVE_TYPE(MotorSpecialSkill, AbsSpecialSkill)

public:
    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void SpecialSkill() override;
    bool CanFire() const override { return CanNitro; }
    // Ends a running burn at once (the acceleration rate is left as it is).
    void StopNitro();

    engine::Ref<PlayerController> PlayerControl;
    engine::Ref<WheelJointCarMovement> wheelMove;
    std::shared_ptr<const CarsInfoObjectsAble> Mycar;
    float Speed = 0.0f;
    float timeNitro = 0.0f;
    float CoutimeNitro = 0.0f;
    bool CanNitro = true;
    float tempSpeed = 0.0f;
    bool IsNitroed = false;
    bool KeepingNitro = false;
    engine::Ref<SimpleCarController> simple;

private:
    void refresh();
    void OnOutCar();
    engine::Routine burn(float seconds);
};

}  // namespace game
