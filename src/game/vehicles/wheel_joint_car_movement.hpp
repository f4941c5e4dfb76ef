#pragma once

#include <vector>

#include "engine/engine.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/physics/wheel_joint2d.hpp"
#include "engine/scene/ref.hpp"

namespace game {

class CarsInfoObjectsAble;

// Speed and maximum torque written to every wheel motor; speeds in degrees per second,
// negative drives the vehicle to the right.
struct JointMotor2D {
    RAGDRIVE_RECORD(JointMotor2D)
    static void reflect(engine::TypeBuilder& b);

    float motorSpeed = 0.0f;
    float maxMotorTorque = 10000.0f;
};

// The drive train: every physics step it turns the throttle into one wheel-motor speed (with
// acceleration, coasting, a slope term and the brake) and a body torque.
class WheelJointCarMovement final : public engine::Component {
    RAGDRIVE_TYPE(WheelJointCarMovement, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    static constexpr float kTorquePerThrottle = 9.424778f;  // 3 pi
    static constexpr float kSlopeWeight = 80.0f;

    void awake() override;
    void start() override;
    void fixedUpdate() override;

    // Copies the tuning of `info` and applies its starting motor.
    void initialize(const CarsInfoObjectsAble& info);
    // Writes `motorBack` to every wheel joint; this switches their motors on.
    void setMotorBack();
    // One step of the drive train with step `dt`, as fixedUpdate does it.
    void step(float dt);

    float GetDir() const { return dir; }
    void setDir(float d) { dir = d; }
    float GettorqueDir() const { return torqueDir; }
    void settorqueDir(float d) { torqueDir = d; }
    float getAccelerationRate() const { return accelerationRate; }
    void setAccelerationRate(float r) { accelerationRate = r; }

    std::vector<engine::Ref<engine::WheelJoint2D>> wheelJoints;
    engine::Ref<engine::Transform> centerOfMass;
    JointMotor2D motorBack;
    float dir = 0.0f;
    float torqueDir = 0.0f;
    float maxFwdSpeed = -5000.0f;
    float maxBwdSpeed = 5000.0f;
    float accelerationRate = 2500.0f;
    float decelerationRate = -5000.0f;
    float brakeSpeed = 2500.0f;
    float gravity = 9.81f;
    float slope = 0.0f;
    engine::Ref<engine::Rigidbody2D> _myrigi;
    bool isCancontrol = false;

private:
    void collectWheelJoints();
};

}  // namespace game
