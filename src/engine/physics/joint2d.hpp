#pragma once

#include <limits>

#include "engine/base/math.hpp"
#include "engine/physics/pose2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class PhysicsWorld;

// What a joint is built between: its own body and the connected one (the world's ground
// body when none is connected), with both bodies' poses as their transforms give them.
struct JointBodies {
    b2World* world = nullptr;
    b2Body* own = nullptr;
    b2Body* connected = nullptr;
    Pose2D ownPose;
    Pose2D connectedPose;  // identity for the ground
    bool hasConnected = false;
};

// Base of the joints. A joint sits on an object with a Rigidbody2D and ties it to
// `connectedBody`, or to a point in the world when none is set. It exists while the component
// is enabled and both bodies exist; toggling `enabled` destroys and recreates it from the
// settings. Over `breakForce` or `breakTorque` after a step it breaks: it is destroyed,
// onJointBreak is sent to its object and the component is destroyed.
class Joint2D : public Component {
    RAGDRIVE_TYPE(Joint2D, Component)

public:
    static constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

    static void reflect(TypeBuilder& b);

    Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
    void setConnectedBody(Rigidbody2D* body);
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool on);
    float breakForce() const { return breakForce_; }
    void setBreakForce(float force) { breakForce_ = force; }
    float breakTorque() const { return breakTorque_; }
    void setBreakTorque(float torque) { breakTorque_ = torque; }

    // The constraint's reaction force and torque in the last step: what breaking compares.
    Vec2 reactionForce() const { return reactionForce_; }
    float reactionTorque() const { return reactionTorque_; }
    bool broken() const { return broken_; }

    Rigidbody2D* attachedRigidbody() const;
    // Null while the joint is not in the world.
    b2Joint* joint() const { return joint_; }

protected:
    void onEnable() override;
    void onDisable() override;

    // Creates the Box2D joint; null when the settings cannot make one.
    virtual b2Joint* create(const JointBodies& bodies) = 0;
    // Settings changed that Box2D cannot take live: rebuild if in the world.
    void rebuild();
    // Relative angle (radians) of the bodies when the joint was first made; limits and welds
    // keep it across rebuilds until the connected body changes.
    float referenceAngle(const JointBodies& bodies);

private:
    friend class PhysicsWorld;

    Ref<Rigidbody2D> connectedBody_;
    bool enableCollision_ = false;
    float breakForce_ = kUnbreakable;
    float breakTorque_ = kUnbreakable;

    b2Joint* joint_ = nullptr;
    bool registered_ = false;
    bool broken_ = false;
    bool warned_ = false;
    // A connected body was set when the joint was made; once it is destroyed the joint
    // stays out of the world instead of pinning its body to the world.
    bool hadConnected_ = false;
    bool hasReference_ = false;
    float reference_ = 0.0f;
    Vec2 reactionForce_;
    float reactionTorque_ = 0.0f;
};

// A joint with an anchor on each body. `anchor` is in this object's local space and
// `connectedAnchor` in the connected object's (world space without one); with automatic
// configuration the connected anchor is placed under the anchor whenever the joint is made.
class AnchoredJoint2D : public Joint2D {
    RAGDRIVE_TYPE(AnchoredJoint2D, Joint2D)

public:
    static void reflect(TypeBuilder& b);

    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 a);
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(Vec2 a);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void setAutoConfigureConnectedAnchor(bool on) { autoConfigure_ = on; }

protected:
    // Both anchors in world space; updates the connected anchor when configured automatically.
    Vec2 anchorWorld() const;
    Vec2 connectedAnchorWorld(const JointBodies& bodies);

private:
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    bool autoConfigure_ = true;
};

}  // namespace engine
