#pragma once

#include <vector>

#include "engine/base/math.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"

namespace engine {

struct ContactPoint2D {
    Vec2 point;
    // Unit normal pointing towards the receiving collider.
    Vec2 normal;
    float normalImpulse = 0.0f;
    float tangentImpulse = 0.0f;
    float separation = 0.0f;
};

// One contact between two colliders as seen from the receiving side ("this"). The other
// side's handles read null when it was destroyed before delivery; exits carry no points.
struct Collision2D {
    Ref<GameObject> thisObject;
    Ref<Collider2D> thisCollider;
    Ref<Rigidbody2D> thisRigidbody;
    Ref<GameObject> otherObject;
    Ref<Collider2D> otherCollider;
    Ref<Rigidbody2D> otherRigidbody;
    // The other side's point velocity minus this side's, at the first contact point; on
    // entry it is taken before the solver resolves the impact.
    Vec2 relativeVelocity;
    std::vector<ContactPoint2D> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
