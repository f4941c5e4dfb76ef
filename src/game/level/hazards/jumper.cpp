/*
 * Applies two kinds of push: a pad that throws whatever touches it, and a body that kicks itself
 * on a timer. Both contact callbacks of the pad end in push, which filters by layer and then
 * treats the stickman, thrown through his controller, apart from plain rigid bodies. The timed
 * kicker needs no contact and works from its own update.
 */
#include "game/level/hazards/jumper.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/core/physics_utils.hpp"
#include "game/level/level_fx.hpp"
#include "game/ragdoll/player_controller.hpp"

namespace game {

void Jumper::reflect(engine::TypeBuilder& b) {
    b.field("Target", &Jumper::Target)
        .field("JumpPlatformBoots", &Jumper::JumpPlatformBoots)
        .field("LayerCollison", &Jumper::LayerCollison);
}

void Jumper::start() {
    if (Target) {
        // Taken once, so moving Target or the pad later does not turn the throw. Without a Target
        // the default, straight up, stays.
        Direc = Target->position() - transform().position();
    }
}

void Jumper::onCollisionEnter(const engine::Collision2D& collision) {
    push(collision);
}

void Jumper::onCollisionStay(const engine::Collision2D& collision) {
    push(collision);
}

void Jumper::push(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.otherObject.get();
    if (!other || !PhysicsUtils::LayerIsInLayerMask(other->layer(), LayerCollison)) {
        return;
    }
    // Normalizing makes the distance to Target irrelevant to the strength of the throw.
    const engine::Vec2 d2 = engine::Vec2{Direc.x, Direc.y}.normalized();
    if (other->tag() == "Player") {
        const engine::Time& clock = engine().time();
        // Both frame and time must match to skip, so a step in the same frame with a different
        // time can throw again.
        if (clock.frameCount() == lastPlayerFrame_ && clock.time() == lastPlayerTime_) {
            return;
        }
        if (PlayerController* ctrl = level_fx::playerController(engine())) {
            lastPlayerFrame_ = clock.frameCount();
            lastPlayerTime_ = clock.time();
            ++throws;
            ctrl->SetOffVelocity();
            // With the default 156250 this is sqrt(1562500) = 1250; a plain body below gets
            // sqrt(312500), about 559.
            ctrl->SetVerticalForce(std::sqrt(JumpPlatformBoots * 10.0f), {d2.x, d2.y, 0.0f});
        }
    } else if (engine::Rigidbody2D* body = collision.otherRigidbody.get()) {
        ++throws;
        body->addForce(d2 * std::sqrt(JumpPlatformBoots * 2.0f));
    }
}

void AddForceWithDirec::reflect(engine::TypeBuilder& b) {
    b.field("Direc", &AddForceWithDirec::Direc)
        .field("Force", &AddForceWithDirec::Force)
        .field("positionForce", &AddForceWithDirec::positionForce)
        .field("timeAddForce", &AddForceWithDirec::timeAddForce);
}

void AddForceWithDirec::start() {
    rigi = getComponent<engine::Rigidbody2D>();
}

void AddForceWithDirec::update() {
    // The comparison is strict and a kicking update adds no time. With timeAddForce 5 and updates
    // of 0.5 s, the eleventh update brings countime to 5.5 and the twelfth kicks.
    if (countime > timeAddForce) {
        if (rigi) {
            // At the kick point's world position: its local one would be a point far off.
            const engine::Vec3 at =
                positionForce ? positionForce->position() : transform().position();
            rigi->addForceAtPosition(Direc * Force, {at.x, at.y});
            ++kicks;
        }
        countime = 0.0f;
    } else {
        countime += engine().time().deltaTime();
    }
}

}  // namespace game
