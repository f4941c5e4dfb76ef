#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

enum class BodyType2D { dynamic, kinematic, static_ };

}  // namespace engine

RAGDRIVE_ENUM(engine::BodyType2D, {{"dynamic", 0}, {"kinematic", 1}, {"static", 2}})

namespace engine {

// A body simulated by the physics world. Its colliders are the colliders on its object and on
// descendants without a body of their own. The body exists while the component is enabled on
// an active object; settings written before that are applied when it appears.
class Rigidbody2D : public Component {
    RAGDRIVE_TYPE(Rigidbody2D, Component)

public:
    static void reflect(TypeBuilder& b);

    BodyType2D bodyType() const { return bodyType_; }
    void setBodyType(BodyType2D type);
    bool isKinematic() const { return bodyType_ == BodyType2D::kinematic; }
    void setIsKinematic(bool on) { setBodyType(on ? BodyType2D::kinematic : BodyType2D::dynamic); }
    // Holds the body still (kinematic, zero velocity) while its contacts keep reporting.
    bool freezeAll() const { return freezeAll_; }
    void setFreezeAll(bool on);

    // With automatic mass off the mass is this value and inertia scales with it; otherwise
    // both come from the colliders' densities.
    float mass() const;
    void setMass(float mass);
    bool useAutoMass() const { return useAutoMass_; }
    void setUseAutoMass(bool on);
    float inertia() const;
    // Local centre of mass; set by hand it stays put when colliders change.
    Vec2 centerOfMass() const;
    void setCenterOfMass(Vec2 local);
    void resetCenterOfMass();
    Vec2 worldCenterOfMass() const;

    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool on);
    // Continuous collision against other moving bodies (always on against static ones).
    bool continuous() const { return continuous_; }
    void setContinuous(bool on);

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // Degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    Vec2 pointVelocity(Vec2 worldPoint) const;

    Vec2 position() const;
    // Degrees.
    float rotation() const;
    // Teleports body and transform at once.
    void setPosition(Vec2 p);
    void setRotation(float degrees);
    // Kinematic bodies: reach the pose over the next step, pushing what is in the way.
    void movePosition(Vec2 p);
    void moveRotation(float degrees);

    // Forces act on the next step only; impulses change the velocity at once.
    void addForce(Vec2 force);
    void addForceAtPosition(Vec2 force, Vec2 worldPoint);
    // A force given in the body's own axes.
    void addRelativeForce(Vec2 localForce);
    void addTorque(float torque);
    void addImpulse(Vec2 impulse);
    void addImpulseAtPosition(Vec2 impulse, Vec2 worldPoint);
    void addAngularImpulse(float impulse);

    bool isAwake() const;
    bool isSleeping() const { return !isAwake(); }
    void sleep();
    void wakeUp();

    // Null while the component is disabled or its object inactive.
    b2Body* body() const { return body_; }
    const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;

    // Recomputes mass, inertia and centre from the colliders and the settings.
    void refreshMass();
    void applyType();
    // The Box2D body type (b2BodyType) the settings ask for.
    int box2dType() const;

    BodyType2D bodyType_ = BodyType2D::dynamic;
    float mass_ = 1.0f;
    bool useAutoMass_ = false;
    float gravityScale_ = 1.0f;
    float linearDrag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool freezeAll_ = false;
    bool continuous_ = false;
    Vec2 centerOfMass_;
    bool customCenter_ = false;
    Vec2 velocity_;
    float angularVelocity_ = 0.0f;

    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    // Transform stamp and pose as of the last sync, to tell hand moves from simulated ones.
    uint64_t syncedStamp_ = 0;
    Vec2 syncedPosition_;
    float syncedAngle_ = 0.0f;
    bool hasMoveTarget_ = false;
    Vec2 movePosition_;
    float moveAngle_ = 0.0f;  // radians
    bool hasMoveAngle_ = false;
    Vec2 moveSavedVelocity_;
    float moveSavedAngular_ = 0.0f;
};

}  // namespace engine
