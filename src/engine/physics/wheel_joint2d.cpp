#include "engine/physics/wheel_joint2d.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/box2d_convert.hpp"

namespace engine {

namespace {

b2WheelJoint* wheel(b2Joint* j) {
    return static_cast<b2WheelJoint*>(j);
}

}  // namespace

void WheelJoint2D::reflect(TypeBuilder& b) {
    b.field("suspensionAngle", &WheelJoint2D::suspensionAngle_)
        .range(-1e6, 1e6)
        .field("frequency", &WheelJoint2D::frequency_)
        .range(0, 1e4)
        .field("dampingRatio", &WheelJoint2D::dampingRatio_)
        .range(0, 1e4)
        .field("useMotor", &WheelJoint2D::useMotor_)
        .field("motorSpeed", &WheelJoint2D::motorSpeed_)
        .range(-1e7, 1e7)
        .field("maxMotorTorque", &WheelJoint2D::maxMotorTorque_)
        .range(0, 1e12);
}

// This body carries the axis (Box2D's body A), the wheel spins on it (body B), so Box2D's
// motor speed, wB - wA, is the wheel's spin relative to this body with the same sign.
b2Joint* WheelJoint2D::create(const JointBodies& bodies) {
    Vec2 anchor = anchorWorld();
    Vec2 connected = connectedAnchorWorld(bodies);
    float axisAngle = suspensionAngle_ * kDeg2Rad;
    b2WheelJointDef d;
    d.bodyA = bodies.own;
    d.bodyB = bodies.connected;
    d.localAnchorA = toB2(bodies.ownPose.toLocal(anchor));
    d.localAnchorB = toB2(bodies.connectedPose.toLocal(connected));
    d.localAxisA = toB2(rotate({std::cos(axisAngle), std::sin(axisAngle)}, -bodies.ownPose.angle));
    d.enableMotor = useMotor_;
    d.motorSpeed = motorSpeed_ * kDeg2Rad;
    d.maxMotorTorque = std::max(0.0f, maxMotorTorque_);
    d.collideConnected = enableCollision();
    auto* j = static_cast<b2WheelJoint*>(bodies.world->CreateJoint(&d));
    applySpring(j);
    return j;
}

// Box2D 2.4 wants stiffness and damping: derive them from the frequency and damping ratio
// with the bodies' masses. Without a spring the wheel is held at its anchor by a zero-length
// travel limit instead of sliding freely along the axis.
void WheelJoint2D::applySpring(b2WheelJoint* j) const {
    if (!j) {
        return;
    }
    if (frequency_ > 0.0f) {
        float stiffness = 0.0f;
        float damping = 0.0f;
        b2LinearStiffness(stiffness, damping, frequency_, dampingRatio_, j->GetBodyA(),
                          j->GetBodyB());
        j->SetStiffness(stiffness);
        j->SetDamping(damping);
        j->EnableLimit(false);
    } else {
        j->SetStiffness(0.0f);
        j->SetDamping(0.0f);
        j->SetLimits(0.0f, 0.0f);
        j->EnableLimit(true);
    }
}

void WheelJoint2D::setSuspensionAngle(float degrees) {
    suspensionAngle_ = degrees;
    rebuild();
}

void WheelJoint2D::setFrequency(float hertz) {
    frequency_ = std::max(0.0f, hertz);
    applySpring(joint() ? wheel(joint()) : nullptr);
}

void WheelJoint2D::setDampingRatio(float ratio) {
    dampingRatio_ = std::max(0.0f, ratio);
    applySpring(joint() ? wheel(joint()) : nullptr);
}

void WheelJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    if (joint()) {
        wheel(joint())->EnableMotor(on);
    }
}

void WheelJoint2D::setMotorSpeed(float degreesPerSecond) {
    setMotor(degreesPerSecond, maxMotorTorque_);
}

void WheelJoint2D::setMaxMotorTorque(float torque) {
    setMotor(motorSpeed_, torque);
}

void WheelJoint2D::setMotor(float degreesPerSecond, float maxTorque) {
    motorSpeed_ = degreesPerSecond;
    maxMotorTorque_ = std::max(0.0f, maxTorque);
    useMotor_ = true;
    if (b2WheelJoint* j = joint() ? wheel(joint()) : nullptr) {
        j->EnableMotor(true);
        j->SetMotorSpeed(motorSpeed_ * kDeg2Rad);
        j->SetMaxMotorTorque(maxMotorTorque_);
    }
}

float WheelJoint2D::jointSpeed() const {
    return joint() ? wheel(joint())->GetJointAngularSpeed() * kRad2Deg : 0.0f;
}

float WheelJoint2D::jointTranslation() const {
    return joint() ? wheel(joint())->GetJointTranslation() : 0.0f;
}

}  // namespace engine
