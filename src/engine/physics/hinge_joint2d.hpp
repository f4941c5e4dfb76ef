#pragma once

#include "engine/physics/joint2d.hpp"

namespace engine {

// A pin between two bodies: free rotation about the anchor, optionally limited and driven.
// Angles are this body's rotation relative to the connected one, in degrees, counted from
// their relative rotation when the joint was made.
class HingeJoint2D : public AnchoredJoint2D {
    RAGDRIVE_TYPE(HingeJoint2D, AnchoredJoint2D)

public:
    static void reflect(TypeBuilder& b);

    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    float lowerAngle() const { return lowerAngle_; }
    float upperAngle() const { return upperAngle_; }
    void setLimits(float lowerDegrees, float upperDegrees);

    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    // Degrees per second.
    float motorSpeed() const { return motorSpeed_; }
    void setMotorSpeed(float degreesPerSecond);
    float maxMotorTorque() const { return maxMotorTorque_; }
    void setMaxMotorTorque(float torque);

    float jointAngle() const;
    float jointSpeed() const;

protected:
    b2Joint* create(const JointBodies& bodies) override;

private:
    bool useLimits_ = false;
    float lowerAngle_ = 0.0f;
    float upperAngle_ = 359.0f;
    bool useMotor_ = false;
    float motorSpeed_ = 0.0f;
    float maxMotorTorque_ = 10000.0f;
};

}  // namespace engine
