/*
 * Connects collider settings to the physics world. Enabling and disabling add and remove the
 * collider, and changes to shape, offset, density or trigger state ask the world for a rebuild.
 * Friction and bounciness are written to the existing fixtures instead, which keeps current
 * contacts alive. Attachment to a body can be deferred, so the queries that read the body or
 * fixtures here flush pending work first.
 */
#include "engine/physics/collider2d.hpp"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/physics/box2d_convert.hpp"
#include "engine/physics/contact_tracker.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine {

// Box2D works in metres: far outside these ranges its tolerances fail (shapes vanish, the
// solver turns out NaN, assertions fire), so data is held to them where it is read.
void Collider2D::reflect(TypeBuilder& b) {
    b.field("isTrigger", &Collider2D::isTrigger_)
        .field("offset", &Collider2D::offset_)
        .range(-1e6, 1e6)
        .field("density", &Collider2D::density_)
        .above(0, 1e6)
        .field("friction", &Collider2D::friction_)
        .range(0, 1e6)
        .field("bounciness", &Collider2D::bounciness_)
        .range(0, 1e6);
}

void Collider2D::onEnable() {
    engine().physics().addCollider(*this);
}
void Collider2D::onDisable() {
    engine().physics().removeCollider(*this);
}

void Collider2D::shapeChanged() {
    engine().physics().rebuildCollider(*this);
}

void Collider2D::setIsTrigger(bool on) {
    // Setting the same value again must not cost a rebuild.
    if (on == isTrigger_) {
        return;
    }
    isTrigger_ = on;
    engine().physics().rebuildCollider(*this, true);
}

void Collider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

void Collider2D::setDensity(float density) {
    density_ = std::max(0.0f, density);
    shapeChanged();
}

void Collider2D::setFriction(float friction) {
    friction_ = std::max(0.0f, friction);
    // Fixtures come first, because ResetFriction below mixes the contact's value anew from both of
    // them.
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(friction_);
    }
    // Contacts keep the value mixed when they began.
    if (body_) {
        // The body's list also holds contacts of other colliders on the same body, hence the check
        // of both sides. With Box2D's default mixing, 0.4 against 0.9 gives 0.6; lowering 0.4 to
        // 0.1 makes it 0.3.
        for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
            if (colliderOf(e->contact->GetFixtureA()) == this ||
                colliderOf(e->contact->GetFixtureB()) == this) {
                e->contact->ResetFriction();
            }
        }
    }
}

void Collider2D::setBounciness(float bounciness) {
    bounciness_ = std::max(0.0f, bounciness);
    for (b2Fixture* f : fixtures_) {
        f->SetRestitution(bounciness_);
    }
    // Restitution is stored in the contact as well, so a resting or sliding contact needs the same
    // reset as for friction.
    if (body_) {
        for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
            if (colliderOf(e->contact->GetFixtureA()) == this ||
                colliderOf(e->contact->GetFixtureB()) == this) {
                e->contact->ResetRestitution();
            }
        }
    }
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Without the flush a collider still waiting to be attached would report an outdated body.
    if (pendingAttach_) {
        engine().physics().flushPending();
    }
    return attached_;
}

Bounds2D Collider2D::bounds() const {
    if (pendingAttach_) {
        engine().physics().flushPending();
    }
    if (fixtures_.empty()) {
        Vec2 p = transform().position().xy();
        return {p, p};
    }
    b2AABB box;
    box.lowerBound.SetZero();
    box.upperBound.SetZero();
    // The first box replaces the zeroed one rather than being combined with it; otherwise a shape
    // spanning (5, 5) to (6, 6) would report bounds reaching back to the origin.
    bool first = true;
    for (b2Fixture* f : fixtures_) {
        // A chain shape has one child per edge, each with its own box.
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB part;
            f->GetShape()->ComputeAABB(&part, f->GetBody()->GetTransform(), i);
            if (first) {
                box = part;
                first = false;
            } else {
                box.Combine(part);
            }
        }
    }
    return {fromB2(box.lowerBound), fromB2(box.upperBound)};
}

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
    if (pendingAttach_) {
        engine().physics().flushPending();
    }
    // One fixture containing the point is enough; without fixtures the answer is false.
    return std::any_of(fixtures_.begin(), fixtures_.end(),
                       [&](b2Fixture* f) { return f->TestPoint(toB2(worldPoint)); });
}

bool Collider2D::isTouching(const Collider2D& other) const {
    return engine().physics().touching(*this, other);
}

bool Collider2D::isTouchingLayers(int layerMask) const {
    return engine().physics().touchingLayers(*this, layerMask);
}

}  // namespace engine
