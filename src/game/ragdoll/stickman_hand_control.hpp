#pragma once

#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/component.hpp"

namespace game {

// On a hand: grips a body (the vehicle) with a breakable hinge made at run time, and lets go.
class StickmanhandControl final : public engine::Component {
    RAGDRIVE_TYPE(StickmanhandControl, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    // Adds a new hinge from this hand to `RigiGrab`; earlier grips stay as they are.
    void SetIsGrabMobile(engine::Rigidbody2D* RigiGrab, bool state);
    // Disconnects and disables the last grip, if any.
    void SetIsGrabMobile();
    float GetBreakForce() const { return breakForce; }
    void setBreakForce(float v) { breakForce = v; }

    // Whether `joint` was made by a grip of this hand.
    bool ownsJoint(const engine::Joint2D& joint) const;

    engine::Ref<engine::HingeJoint2D> hin;
    float breakForce = 3000.0f;

private:
    std::vector<engine::Ref<engine::HingeJoint2D>> grips_;
};

// On a hand: grabs a rocket that touches it with a strong hinge.
class StickmanHandGrabRocket final : public engine::Component {
    RAGDRIVE_TYPE(StickmanHandGrabRocket, engine::Component)

public:
    static constexpr float kRocketGripLimit = 20000.0f;

    static void reflect(engine::TypeBuilder& b);

    void onTriggerEnter(engine::Collider2D& other) override;
    void SetIsGrabMobile(engine::Rigidbody2D* RigiGrab);

    int layers = 0;
    bool grabed = false;
};

// Switches the hand joints of a motorbike rider on or off.
class StickmanControlMotor final : public engine::Component {
    RAGDRIVE_TYPE(StickmanControlMotor, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void setHingleJoin2d(bool isOff);

    std::vector<engine::Ref<engine::GameObject>> Hands;
};

}  // namespace game
