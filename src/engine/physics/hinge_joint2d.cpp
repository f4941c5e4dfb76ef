/*
 * Drives a Box2D revolute joint from settings kept in degrees, converting to radians on the way in
 * and back to degrees when reading. Each setter stores its value first and then updates the joint
 * in place if there is one; without a joint, the stored value waits for create() to use it.
 */
#include "engine/physics/hinge_joint2d.hpp"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/box2d_convert.hpp"

namespace engine {

namespace {

// The cast is unchecked: it relies on create() making only revolute joints. Callers test joint()
// for null first.
b2RevoluteJoint* revolute(b2Joint* j) {
    return static_cast<b2RevoluteJoint*>(j);
}

}  // namespace

void HingeJoint2D::reflect(TypeBuilder& b) {
    b.field("useLimits", &HingeJoint2D::useLimits_)
        .field("lowerAngle", &HingeJoint2D::lowerAngle_)
        .range(-1e6, 1e6)
        .field("upperAngle", &HingeJoint2D::upperAngle_)
        .range(-1e6, 1e6)
        .field("useMotor", &HingeJoint2D::useMotor_)
        .field("motorSpeed", &HingeJoint2D::motorSpeed_)
        .range(-1e7, 1e7)
        .field("maxMotorTorque", &HingeJoint2D::maxMotorTorque_)
        .range(0, 1e12);
}

b2Joint* HingeJoint2D::create(const JointBodies& bodies) {
    Vec2 anchor = anchorWorld();
    Vec2 connected = connectedAnchorWorld(bodies);
    b2RevoluteJointDef d;
    // With the connected body as A and this one as B, Box2D's angle is this body's rotation
    // relative to the connected one.
    d.bodyA = bodies.connected;
    d.bodyB = bodies.own;
    d.localAnchorA = toB2(bodies.connectedPose.toLocal(connected));
    d.localAnchorB = toB2(bodies.ownPose.toLocal(anchor));
    d.referenceAngle = referenceAngle(bodies);
    d.enableLimit = useLimits_;
    // Box2D needs lower <= upper, so reversed limits are swapped here while the fields keep them
    // as given: 90 and -45 become -45 to 90 degrees, about -0.79 to 1.57 radians.
    d.lowerAngle = std::min(lowerAngle_, upperAngle_) * kDeg2Rad;
    d.upperAngle = std::max(lowerAngle_, upperAngle_) * kDeg2Rad;
    d.enableMotor = useMotor_;
    d.motorSpeed = motorSpeed_ * kDeg2Rad;
    d.maxMotorTorque = std::max(0.0f, maxMotorTorque_);
    d.collideConnected = enableCollision();
    return bodies.world->CreateJoint(&d);
}

void HingeJoint2D::setUseLimits(bool on) {
    useLimits_ = on;
    if (joint()) {
        revolute(joint())->EnableLimit(on);
    }
}

void HingeJoint2D::setLimits(float lowerDegrees, float upperDegrees) {
    lowerAngle_ = lowerDegrees;
    upperAngle_ = upperDegrees;
    if (joint()) {
        // Orders the limits as create() does, so a live joint and a rebuilt one agree.
        revolute(joint())->SetLimits(std::min(lowerDegrees, upperDegrees) * kDeg2Rad,
                                     std::max(lowerDegrees, upperDegrees) * kDeg2Rad);
    }
}

void HingeJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    if (joint()) {
        revolute(joint())->EnableMotor(on);
    }
}

void HingeJoint2D::setMotorSpeed(float degreesPerSecond) {
    motorSpeed_ = degreesPerSecond;
    if (joint()) {
        revolute(joint())->SetMotorSpeed(degreesPerSecond * kDeg2Rad);
    }
}

void HingeJoint2D::setMaxMotorTorque(float torque) {
    maxMotorTorque_ = std::max(0.0f, torque);
    if (joint()) {
        revolute(joint())->SetMaxMotorTorque(maxMotorTorque_);
    }
}

// Gives 0 without a joint, which a caller cannot tell from a hinge at its reference angle.
float HingeJoint2D::jointAngle() const {
    return joint() ? revolute(joint())->GetJointAngle() * kRad2Deg : 0.0f;
}
float HingeJoint2D::jointSpeed() const {
    return joint() ? revolute(joint())->GetJointSpeed() * kRad2Deg : 0.0f;
}

}  // namespace engine
