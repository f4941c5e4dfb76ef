/*
 * Raises the front wheel's gravity scale while the bike leans back and restores it once the bike
 * is level. start() must run first, since it stores the wheel's own scale as the value to return
 * to.
 */
#include "game/vehicles/crazy_motor.hpp"

#include "engine/engine.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/vehicles/simple_car_controller.hpp"

namespace game {

void CrazyMotor::reflect(engine::TypeBuilder& b) {
    using C = CrazyMotor;
    b.field("FronWheel", &C::FronWheel)
        .field("MyTrans", &C::MyTrans)
        .field("Simple", &C::Simple)
        .field("MaxAngle", &C::MaxAngle)
        .field("isChanged", &C::isChanged)
        .field("GravityChange", &C::GravityChange)
        .field("Gravity", &C::Gravity)
        .field("speed", &C::speed);
}

void CrazyMotor::start() {
    if (!MyTrans) {
        MyTrans = &transform();
    }
    if (!Simple) {
        Simple = getComponent<SimpleCarController>();
    }
    if (FronWheel) {
        Gravity = FronWheel->gravityScale();
    }
}

void CrazyMotor::update() {
    if (!FronWheel || !MyTrans || (Simple && Simple->isDeath)) {
        return;
    }
    step(MyTrans->rotation().z, engine().time().deltaTime());
}

void CrazyMotor::step(float z, float dt) {
    if (!FronWheel) {
        return;
    }
    // With speed 50, z 0.3 and a 0.02 s frame, the scale grows by 0.3. Between kLevelZ and
    // MaxAngle it is left alone, so the added weight lasts until the bike is nearly level.
    if (z >= MaxAngle) {
        FronWheel->setGravityScale(FronWheel->gravityScale() + dt * speed * z);
    } else if (z < kLevelZ) {
        FronWheel->setGravityScale(Gravity);
    }
    // Comes last so that it overrides the gradual growth of the same frame.
    if (z > kFlipZ) {
        FronWheel->setGravityScale(kFlipGravity);
    }
}

void CrazyMotor::onTriggerEnter(engine::Collider2D& other) {
    if (other.gameObject().compareTag("TriggerCrazy")) {
        isChanged = true;
    }
}

}  // namespace game
