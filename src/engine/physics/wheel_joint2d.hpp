#pragma once

#include "engine/physics/joint2d.hpp"

class b2WheelJoint;

namespace engine {

// A wheel (the connected body) hung from this body on a spring along the suspension axis and
// free to spin, optionally driven by a motor. Motor speeds are the wheel's spin relative to
// this body in degrees per second, counter-clockwise positive, so a negative speed rolls a
// wheel on the ground to the right.
class WheelJoint2D : public AnchoredJoint2D {
    RAGDRIVE_TYPE(WheelJoint2D, AnchoredJoint2D)

public:
    static void reflect(TypeBuilder& b);

    // World angle of the suspension axis when the joint is made, degrees (90 = vertical).
    float suspensionAngle() const { return suspensionAngle_; }
    void setSuspensionAngle(float degrees);
    // Spring frequency in hertz; 0 holds the wheel rigidly on its anchor.
    float frequency() const { return frequency_; }
    void setFrequency(float hertz);
    float dampingRatio() const { return dampingRatio_; }
    void setDampingRatio(float ratio);

    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    float motorSpeed() const { return motorSpeed_; }
    // Writing the speed or the torque switches the motor on.
    void setMotorSpeed(float degreesPerSecond);
    float maxMotorTorque() const { return maxMotorTorque_; }
    void setMaxMotorTorque(float torque);
    void setMotor(float degreesPerSecond, float maxTorque);

    // Spin of the wheel relative to this body, degrees per second.
    float jointSpeed() const;
    float jointTranslation() const;

protected:
    b2Joint* create(const JointBodies& bodies) override;

private:
    void applySpring(b2WheelJoint* j) const;

    float suspensionAngle_ = 90.0f;
    float frequency_ = 2.0f;
    float dampingRatio_ = 0.7f;
    bool useMotor_ = false;
    float motorSpeed_ = 0.0f;
    float maxMotorTorque_ = 10000.0f;
};

}  // namespace engine
