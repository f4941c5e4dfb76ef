/*
 * Pushes a rigid body toward a set orientation by applying two vertical forces at points on either
 * side of it. start finds the body and limits its initial spin, then each fixedUpdate gets the
 * points and forces from forcesAt and applies them. forcesAt changes no state, so it can be called
 * for any pose.
 */
#include "game/ragdoll/active_ragdoll.hpp"

#include <algorithm>

#include "engine/physics/pose2d.hpp"

namespace game {

void ActiveRagdoll::reflect(engine::TypeBuilder& b) {
    b.field("rigidbody", &ActiveRagdoll::rigidbody);
    b.field("keepUpright", &ActiveRagdoll::keepUpright);
    b.field("uprightForce", &ActiveRagdoll::uprightForce);
    b.field("uprightOffset", &ActiveRagdoll::uprightOffset);
    b.field("additionalUpwardForce", &ActiveRagdoll::additionalUpwardForce);
    b.field("dampenAngularForce", &ActiveRagdoll::dampenAngularForce);
    b.field("angle", &ActiveRagdoll::angle);
    b.field("maxAngularVelocity", &ActiveRagdoll::maxAngularVelocity);
}

// A body assigned beforehand is kept; otherwise the one on this object is used. The spin is
// clamped only here, so later forces can exceed maxAngularVelocity.
void ActiveRagdoll::start() {
    if (!rigidbody) {
        rigidbody = getComponent<engine::Rigidbody2D>();
    }
    if (rigidbody) {
        rigidbody->setAngularVelocity(
            std::clamp(rigidbody->angularVelocity(), -maxAngularVelocity, maxAngularVelocity));
    }
}

ActiveRagdoll::ForcePair ActiveRagdoll::forcesAt(engine::Vec2 position, float rotation) const {
    // The offsets are taken about the body, not about the world origin, so the pair acts the
    // same wherever the body is in the level.
    const float bodyTurn = rotation * engine::kDeg2Rad;
    // The points turn with the body plus `angle`, while the forces stay vertical. With the
    // defaults, at rotation -90 the two turns cancel and the points lie 1.45 directly above and
    // below the position; the forces are then 10 + 10 = 20 and -10 + 10 = 0, a net lift of twice
    // additionalUpwardForce.
    const float extraTurn = angle * engine::kDeg2Rad;
    const engine::Vec2 up = engine::rotate({0.0f, uprightOffset}, bodyTurn);
    const engine::Vec2 down = engine::rotate({0.0f, -uprightOffset}, bodyTurn);
    ForcePair pair;
    pair.upperPoint = position + engine::rotate(up, extraTurn);
    pair.upperForce = {0.0f, uprightForce + additionalUpwardForce};
    pair.lowerPoint = position + engine::rotate(down, extraTurn);
    pair.lowerForce = {0.0f, -uprightForce + additionalUpwardForce};
    return pair;
}

void ActiveRagdoll::fixedUpdate() {
    if (!keepUpright || !rigidbody) {
        return;
    }
    const ForcePair pair = forcesAt(rigidbody->position(), rigidbody->rotation());
    rigidbody->addForceAtPosition(pair.upperForce, pair.upperPoint);
    rigidbody->addForceAtPosition(pair.lowerForce, pair.lowerPoint);
}

}  // namespace game
