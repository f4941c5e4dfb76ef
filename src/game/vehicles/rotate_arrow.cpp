/*
 * Drives an arrow from flight to fade-out. update() turns it along its velocity until a collision
 * with a layer in one of three masks makes setArrow() stop it and set CollisionOccurred. From then
 * on canHideArrow decides whether update() fades it at once or first starts a delay.
 */
#include "game/vehicles/rotate_arrow.hpp"

#include <cmath>

#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/physics_utils.hpp"
#include "game/core/simple_pool.hpp"

namespace game {

void rotateArrow::reflect(engine::TypeBuilder& b) {
    using R = rotateArrow;
    b.field("CollisionOccurred", &R::CollisionOccurred)
        .field("BloodPref", &R::BloodPref)
        .field("_LayerColl", &R::_LayerColl)
        .field("_LayerObject", &R::_LayerObject)
        .field("_layerpeople", &R::_layerpeople)
        .field("alpha", &R::alpha)
        .field("life_loss", &R::life_loss)
        .field("color", &R::color)
        .field("canHideArrow", &R::canHideArrow)
        .field("isvao", &R::isvao)
        .method("setonStart", &R::setonStart)
        .method("setRigibody", &R::setRigibody);
}

void rotateArrow::start() {
    setonStart();
}

void rotateArrow::setonStart() {
    rigi = getComponent<engine::Rigidbody2D>();
    canHideArrow = true;
    isvao = false;
    alpha = 1.0f;
    life_loss = 0.5f;
}

// Looks the body up itself, so it also works before start() has run.
void rotateArrow::setRigibody(float gravity) {
    if (!rigi) {
        rigi = getComponent<engine::Rigidbody2D>();
    }
    if (rigi) {
        rigi->setGravityScale(gravity);
    }
}

// Does nothing until rigi has been found by setonStart() or setRigibody().
void rotateArrow::AddforceArrow(engine::Vec2 force) {
    if (rigi) {
        rigi->addForce(force);
    }
}

void rotateArrow::update() {
    if (rigi) {
        const engine::Vec2 v = rigi->velocity();
        // A velocity of (5, 5) gives 45 degrees. At zero there is no direction, so a stuck arrow
        // keeps the angle it hit with.
        if (v.x != 0.0f || v.y != 0.0f) {
            transform().setRotation(engine::Quat::fromZ(engine::atan2Deg(v.y, v.x)));
        }
    }
    if (!CollisionOccurred) {
        return;
    }
    if (canHideArrow) {
        // From alpha 1 at a loss of 0.5 per second the fade takes two seconds, after which the
        // object is deactivated, not destroyed.
        alpha -= engine().time().deltaTime() * life_loss;
        if (auto* sprite = getComponent<engine::SpriteRenderer>()) {
            sprite->setColor({color.r, color.g, color.b, alpha});
        }
        if (alpha <= 0.0f) {
            gameObject().setActive(false);
        }
    } else if (!isvao) {
        // isvao keeps later frames from starting the delay again while it is running.
        isvao = true;
        startCoroutine(allowHideLater());
    }
}

engine::Routine rotateArrow::allowHideLater() {
    co_await engine::waitRealtime(kStuckInWallDelay);
    canHideArrow = true;
}

void rotateArrow::onCollisionEnter(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.otherObject.get();
    if (!other) {
        return;
    }
    // An arrow that is already stuck takes the x of whatever touches it and keeps its own height
    // and depth.
    if (CollisionOccurred) {
        const engine::Vec3 own = transform().position();
        transform().setPosition({other->transform().position().x, own.y, own.z});
        return;
    }
    const int layer = other->layer();
    // The masks are tried in order, so a layer present in several takes the first branch. A layer
    // in none leaves the arrow flying.
    if (PhysicsUtils::LayerIsInLayerMask(layer, _LayerColl)) {
        setArrow(collision);
        if (rigi) {
            rigi->setFreezeAll(true);
        }
        // Makes update() wait kStuckInWallDelay before fading, whereas the object branch below
        // fades at once.
        canHideArrow = false;
    } else if (PhysicsUtils::LayerIsInLayerMask(layer, _LayerObject)) {
        setArrow(collision);
        canHideArrow = true;
        // Keeps the world pose while attaching, so the arrow moves along with the object from
        // where it struck.
        transform().setParent(&other->transform(), true);
    } else if (PhysicsUtils::LayerIsInLayerMask(layer, _layerpeople)) {
        SimplePool* pool = SimplePool::Instance(engine());
        engine::GameObject* blood = pool ? pool->GetObjectForType("Blood", true) : nullptr;
        if (auto* box = getComponent<engine::BoxCollider2D>()) {
            box->setIsTrigger(true);
        }
        if (collision.contactCount() > 0) {
            if (blood) {
                blood->transform().setPositionAndRotation(other->transform().position(),
                                                          transform().rotation());
            }
            if (engine::Rigidbody2D* body = collision.otherRigidbody.get()) {
                const engine::Vec3 at = other->transform().position();
                const engine::Vec2 p = collision.contacts.front().point;
                const engine::Vec2 rv = collision.relativeVelocity;
                const float speed = std::sqrt(rv.x * rv.x + rv.y * rv.y);
                // Pushes from the contact point towards the object's position, and the offset is
                // not normalized. An offset of 0.1 at relative speed 10 gives 0.1 * 10 * 300 =
                // 300.
                body->addForce(engine::Vec2{at.x - p.x, at.y - p.y} * (speed * kPeoplePush));
            }
        }
        canHideArrow = false;
        setArrow(collision);
        transform().setParent(&other->transform(), true);
    }
}

void rotateArrow::setArrow(const engine::Collision2D&) {
    CollisionOccurred = true;
    if (rigi) {
        rigi->setVelocity({});
        // A kinematic body ignores forces and gravity, so the arrow does not drop out of what it
        // hit.
        rigi->setBodyType(engine::BodyType2D::kinematic);
    }
    if (auto* collider = getComponent<engine::Collider2D>()) {
        collider->setIsTrigger(true);
    }
}

}  // namespace game
