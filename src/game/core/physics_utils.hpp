#pragma once

#include "engine/base/math.hpp"
#include "engine/engine.hpp"

namespace engine {
struct Collision2D;
}

namespace game {

// The collision measures every contact handler shares.
class PhysicsUtils final : public engine::Component {
    RAGDRIVE_TYPE(PhysicsUtils, engine::Component)

public:
    static constexpr float kDamagePerSpeed = 5.0f;

    // Damage of a 2D contact: 5 x the length of its relative velocity.
    static float GetDamageByCollision(const engine::Collision2D& collision);
    static float GetDamageByCollision(engine::Vec2 relativeVelocity);
    // Damage of a 3D contact: |relative velocity| x |impulse| x 5.
    static float GetDamageByCollision(engine::Vec3 relativeVelocity, engine::Vec3 impulse);

    // Whether bit (layer mod 32) is set in `mask`; any int layer is safe.
    static bool LayerIsInLayerMask(int layer, int mask);

    // Shortest signed difference in degrees, in [-180, 180], from the direction of `d` to
    // straight up: (1, 0) gives 90, (0, 1) gives 0, (-1, 0) gives -90.
    static float GetSignedAngle(engine::Vec2 d);
};

}  // namespace game
