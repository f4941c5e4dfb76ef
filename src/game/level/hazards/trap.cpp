/*
 * Hurts and throws what lands on the trap. A contact must pass the layer mask and exceed the
 * minimum damage; then the stickman is pushed through his controller with sounds, other bodies get
 * a plain force, and blood is shown at the contact.
 */
#include "game/level/hazards/trap.hpp"

#include "engine/engine.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/core/physics_utils.hpp"
#include "game/level/level_fx.hpp"
#include "game/ragdoll/player_controller.hpp"

namespace game {

void TrapBehaviourScript1::reflect(engine::TypeBuilder& b) {
    b.field("LayerCollision", &TrapBehaviourScript1::LayerCollision);
}

void TrapBehaviourScript1::onCollisionEnter(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.otherObject.get();
    if (!other || !PhysicsUtils::LayerIsInLayerMask(other->layer(), LayerCollision)) {
        return;
    }
    const engine::Vec3 a = other->transform().position();
    const engine::Vec3 b = transform().position();
    const engine::Vec2 d = engine::Vec2{a.x - b.x, a.y - b.y}.normalized();
    const float damage = PhysicsUtils::GetDamageByCollision(collision);
    // A damage of exactly kMinDamage does not hurt, and such a contact is not counted in hits.
    if (damage <= kMinDamage) {
        return;
    }
    ++hits;
    // The push runs across the line to the trap (x and y exchanged), as the levels were tuned.
    if (level_fx::isStickman(*other)) {
        level_fx::playSound(engine(), "bone-crack");
        level_fx::playScream(engine());
        PlayerController* ctrl = level_fx::playerController(engine());
        const int64_t step = engine().time().frameCount();
        // This limits just the push: further limbs in the same frame still count as hits and still
        // cause sound and blood.
        if (ctrl && pushedInFrame_ != step) {
            pushedInFrame_ = step;
            // For an object offset by (3, 4), d is (0.6, 0.8) and the push direction (0.8, 0.6). A
            // damage of 2 gives strength 30 here and 50 for a plain body.
            ctrl->SetVerticalForce(damage * 15.0f, {d.y, d.x, 0.0f});
        }
    } else if (engine::Rigidbody2D* body = collision.otherRigidbody.get()) {
        body->addForce(engine::Vec2{d.y, d.x} * (damage * 25.0f));
    }
    level_fx::showAtContact(engine(), "Blood", collision);
}

}  // namespace game
