/*
 * Hands the vehicle component classes to the type registry in one place, so a new one needs both
 * its header and a line here.
 */
#include "game/vehicles/vehicles_types.hpp"

#include "engine/scene/type_registry.hpp"
#include "game/vehicles/arrow_auto_rotate.hpp"
#include "game/vehicles/arrow_controller.hpp"
#include "game/vehicles/bullet_collision.hpp"
#include "game/vehicles/car_particle_controller.hpp"
#include "game/vehicles/carbroken_controller.hpp"
#include "game/vehicles/crazy_motor.hpp"
#include "game/vehicles/motor_special_skill.hpp"
#include "game/vehicles/rotate_arrow.hpp"
#include "game/vehicles/simple_car_controller.hpp"
#include "game/vehicles/tank_special_skill.hpp"
#include "game/vehicles/wheel_joint_car_movement.hpp"

namespace game {

void registerVehicleTypes(engine::TypeRegistry& types) {
    types.add<WheelJointCarMovement>();
    types.add<SimpleCarController>();
    types.add<CarbrokenController>();
    types.add<CarParticleController>();
    types.add<ArrowAutoRotate>();
    // This type and PooledEffectReturn have no header named after them above; their declarations
    // arrive through the other includes.
    types.add<SpecialArrowCircleAnimation>();
    types.add<ArrowController>();
    types.add<rotateArrow>();
    types.add<MotorSpecialSkill>();
    // The base AbsSpecialSkill is not listed, as TankSpecialSkill's own reflect already adds the
    // base fields.
    types.add<TankSpecialSkill>();
    types.add<BulletCollision>();
    types.add<PooledEffectReturn>();
    types.add<CrazyMotor>();
}

}  // namespace game
