#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/physics/layer_matrix.hpp"
#include "engine/physics/pose2d.hpp"
#include "engine/scene/component.hpp"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
class ShapeBuilder;

struct Bounds2D {
    Vec2 min;
    Vec2 max;

    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    Vec2 extents() const { return size() * 0.5f; }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

// Base of the collider shapes. A collider belongs to the nearest body on its object or its
// ancestors; without one it hangs on a static body of its own. A disabled collider has no
// fixture in the world.
class Collider2D : public Component {
    RAGDRIVE_TYPE(Collider2D, Component)

public:
    static void reflect(TypeBuilder& b);

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool on);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    float density() const { return density_; }
    void setDensity(float density);
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);

    // The body this collider moves with; null for a collider on a static body of its own.
    Rigidbody2D* attachedRigidbody() const;
    // World bounds of the fixtures; empty at the transform position when there are none.
    Bounds2D bounds() const;
    // The offset point in world space.
    Vec2 worldCenter() const { return transformPoint2D(transform(), offset_); }
    bool overlapPoint(Vec2 worldPoint) const;
    bool isTouching(const Collider2D& other) const;
    bool isTouchingLayers(int layerMask = -1) const;

    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
    b2Body* body() const { return body_; }

protected:
    void onEnable() override;
    void onDisable() override;

    // Adds the shapes of this collider to `out`, mapped through `frame` into the body's frame.
    virtual void buildShapes(ShapeBuilder& out, const ShapeFrame& frame) const = 0;
    // The shape settings changed: rebuild the fixtures if the collider is in the world.
    void shapeChanged();

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    Vec2 offset_;
    float density_ = 1.0f;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;

    b2Body* body_ = nullptr;
    bool ownsBody_ = false;
    Rigidbody2D* attached_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    ShapeFrame frame_;
    uint64_t syncedStamp_ = 0;
    bool registered_ = false;
    bool pendingAttach_ = false;
};

}  // namespace engine
