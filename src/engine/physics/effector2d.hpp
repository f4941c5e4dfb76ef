#pragma once

#include <vector>

#include "engine/physics/layer_matrix.hpp"
#include "engine/scene/component.hpp"

class b2Fixture;

namespace engine {

class Collider2D;
class PhysicsWorld;
class Rigidbody2D;

// Base of the force areas. The area is the colliders on the effector's object (usually
// triggers); each fixed step, before the world steps, the effector acts on every dynamic body
// whose colliders overlap it and whose layer is in `colliderMask`.
class Effector2D : public Component {
    RAGDRIVE_TYPE(Effector2D, Component)

public:
    static void reflect(TypeBuilder& b);

    int colliderMask() const { return colliderMask_; }
    void setColliderMask(int mask) { colliderMask_ = mask; }

    struct Overlap {
        Rigidbody2D* body;
        b2Fixture* fixture;  // the body's fixture inside the area
        Collider2D* area;    // the effector's collider it overlaps
    };
    // Every overlapping fixture, one entry per (fixture, area collider).
    std::vector<Overlap> overlaps() const;
    // Every overlapping body once, in a stable order.
    std::vector<Rigidbody2D*> overlappingBodies() const;

    // One fixed step of `dt` seconds.
    virtual void apply(float dt) = 0;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    int colliderMask_ = -1;
};

}  // namespace engine
