/*
 * Integrates one motor speed per physics step from throttle, slope and brake and writes it to all
 * wheel joints. awake clears isCancontrol, so fixedUpdate does nothing until other code sets it.
 * Negative speed drives forward, which makes maxFwdSpeed the lower bound and maxBwdSpeed the upper
 * one. Within a step the drive or coasting comes first, then the brake, then the write to the
 * joints.
 */
#include "game/vehicles/wheel_joint_car_movement.hpp"

#include <cmath>
#include <utility>

#include "engine/base/math.hpp"
#include "game/core/cars_info_objects_able.hpp"
#include "game/settings/key_bindings.hpp"

namespace game {

namespace {

// Clamp that tolerates swapped bounds in data instead of being undefined.
float clampSpeed(float v, float lo, float hi) {
    if (lo > hi) {
        std::swap(lo, hi);
    }
    return v < lo ? lo : (v > hi ? hi : v);
}

// Degrees in (-180, 180].
float signedDegrees(float deg) {
    // fmod keeps the sign of its input, so negative results are lifted by 360 first. 270 gives
    // -90, 350 gives -10 and exactly 180 gives -180.
    float d = std::fmod(deg, 360.0f);
    if (d < 0.0f) {
        d += 360.0f;
    }
    return d >= 180.0f ? d - 360.0f : d;
}

}  // namespace

void JointMotor2D::reflect(engine::TypeBuilder& b) {
    b.field("motorSpeed", &JointMotor2D::motorSpeed)
        .field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
}

void WheelJointCarMovement::reflect(engine::TypeBuilder& b) {
    using W = WheelJointCarMovement;
    b.field("wheelJoints", &W::wheelJoints)
        .field("centerOfMass", &W::centerOfMass)
        .field("motorBack", &W::motorBack)
        .field("dir", &W::dir)
        .field("torqueDir", &W::torqueDir)
        .field("maxFwdSpeed", &W::maxFwdSpeed)
        .field("maxBwdSpeed", &W::maxBwdSpeed)
        .field("accelerationRate", &W::accelerationRate)
        .field("decelerationRate", &W::decelerationRate)
        .field("brakeSpeed", &W::brakeSpeed)
        .field("gravity", &W::gravity)
        .field("slope", &W::slope)
        .field("isCancontrol", &W::isCancontrol)
        .method("setMotorBack", &W::setMotorBack)
        // Before the controller in each step: the drive train writes the motors on and the
        // controller switches them off again when no gas is held, so they drive only with gas.
        .order(-10);
}

void WheelJointCarMovement::awake() {
    isCancontrol = false;
    _myrigi = getComponent<engine::Rigidbody2D>();
}

void WheelJointCarMovement::start() {
    if (_myrigi && centerOfMass) {
        engine::Vec3 local = centerOfMass->localPosition();
        // The centre of mass is set in this object's space. localPosition is already in it for a
        // direct child; a marker elsewhere in the hierarchy is converted from its world position.
        if (centerOfMass->parent() != &transform()) {
            local = transform().inverseTransformPoint(centerOfMass->position());
        }
        _myrigi->setCenterOfMass({local.x, local.y});
    }
    // Has to come before setMotorBack, which writes only to collected joints. Values from an
    // earlier initialize call wait in motorBack and reach the wheels here.
    collectWheelJoints();
    setMotorBack();
}

void WheelJointCarMovement::collectWheelJoints() {
    wheelJoints.clear();
    for (engine::WheelJoint2D* j : gameObject().getComponents<engine::WheelJoint2D>()) {
        wheelJoints.emplace_back(j);
    }
}

void WheelJointCarMovement::initialize(const CarsInfoObjectsAble& info) {
    maxFwdSpeed = info.MaxFwdSpeed;
    maxBwdSpeed = info.MaxBwdSpeed;
    accelerationRate = info.AccelerationRate;
    decelerationRate = info.DecelerationRate;
    brakeSpeed = info.Brakespeed;
    motorBack.maxMotorTorque = info.MaxMotorForce;
    motorBack.motorSpeed = info.mortoSpeed;
    setMotorBack();
}

void WheelJointCarMovement::setMotorBack() {
    for (auto& joint : wheelJoints) {
        if (joint) {
            joint->setMotor(motorBack.motorSpeed, motorBack.maxMotorTorque);
        }
    }
}

void WheelJointCarMovement::fixedUpdate() {
    if (isCancontrol) {
        step(engine().time().fixedDeltaTime());
    }
}

void WheelJointCarMovement::step(float dt) {
    if (_myrigi) {
        _myrigi->addTorque(torqueDir != 0.0f ? torqueDir * kTorquePerThrottle : 0.0f);
    }

    // The sign tests below need a signed angle. A slope of -10 with gravity 9.81 gives g of about
    // -136.
    slope = signedDegrees(transform().localEulerAngles().z);
    const float g = gravity * std::sin(slope * engine::kDeg2Rad) * kSlopeWeight;

    float& speed = motorBack.motorSpeed;
    if (dir != 0.0f) {
        // From rest on flat ground, dir 1, rate 2500 and a step of 0.02 give -50; on the -10 slope
        // it is about -52.7.
        speed = clampSpeed(speed - (dir * accelerationRate - g) * dt, maxFwdSpeed, maxBwdSpeed);
    } else if (speed < 0.0f || (speed == 0.0f && slope < 0.0f)) {
        // Coasting ends at 0 instead of reversing: with the default rate of -5000, a speed of -50
        // would become 50 after 0.02 seconds on the flat and is held at 0. From rest, the slope
        // moves the wheels only if g outweighs the deceleration.
        speed = clampSpeed(speed - (decelerationRate - g) * dt, maxFwdSpeed, 0.0f);
    } else if (speed > 0.0f || (speed == 0.0f && slope > 0.0f)) {
        speed = clampSpeed(speed - (-decelerationRate - g) * dt, 0.0f, maxBwdSpeed);
    }

    // Works on the speed the drive has just changed. With the default rates on flat ground,
    // throttle and brake together cancel out: -1000 goes to -1050 and back to -1000. The bound at
    // 0 keeps the brake from driving the other way.
    if (settings::actionHeld(engine(), settings::Action::brake)) {
        if (speed > 0.0f) {
            speed = clampSpeed(speed - brakeSpeed * dt, 0.0f, maxBwdSpeed);
        } else if (speed < 0.0f) {
            speed = clampSpeed(speed + brakeSpeed * dt, maxFwdSpeed, 0.0f);
        }
    }

    setMotorBack();
}

}  // namespace game
