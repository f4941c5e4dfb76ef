/*
 * Turns contact velocities into damage numbers and answers two small questions about layers and
 * angles; nothing is stored, so calls may come in any order.
 */
#include "game/core/physics_utils.hpp"

#include <cstdint>

#include "engine/physics/collision2d.hpp"

namespace game {

float PhysicsUtils::GetDamageByCollision(const engine::Collision2D& collision) {
    return GetDamageByCollision(collision.relativeVelocity);
}

float PhysicsUtils::GetDamageByCollision(engine::Vec2 relativeVelocity) {
    return relativeVelocity.length() * kDamagePerSpeed;
}

// The two lengths multiply, so a zero impulse means zero damage at any speed; speed 2 with impulse
// 3 gives 2 x 3 x 5 = 30.
float PhysicsUtils::GetDamageByCollision(engine::Vec3 relativeVelocity, engine::Vec3 impulse) {
    return relativeVelocity.length() * impulse.length() * kDamagePerSpeed;
}

bool PhysicsUtils::LayerIsInLayerMask(int layer, int mask) {
    // Shifting by a negative or too large count is undefined; wrap the way masks do.
    uint32_t bit = uint32_t{1} << (static_cast<uint32_t>(layer) & 31u);
    return (static_cast<uint32_t>(mask) & bit) != 0;
}

float PhysicsUtils::GetSignedAngle(engine::Vec2 d) {
    return engine::deltaAngle(engine::atan2Deg(d.y, d.x), 90.0f);
}

}  // namespace game
