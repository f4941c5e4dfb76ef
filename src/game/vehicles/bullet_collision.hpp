#pragma once

#include "engine/scene/component.hpp"

namespace game {

// The tank shell: bursts into the pooled explosion at its first contact and goes back to the
// pool; later contacts of the same flight do nothing.
class BulletCollision final : public engine::Component {
    RAGDRIVE_TYPE(BulletCollision, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    static constexpr float kExplosionScale = 2.0f;

    void onCollisionEnter(const engine::Collision2D& collision) override;
    // Hides the shell (back into the pool).
    void DisableIvo();

    bool isCollisioned = false;
};

// Hands a pooled effect back to the pool `Lifetime` seconds (real time) after it is shown, so
// slow motion does not keep it on screen longer.
class PooledEffectReturn final : public engine::Component {
    RAGDRIVE_TYPE(PooledEffectReturn, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void onEnable() override;
    void update() override;

    float Lifetime = 2.0f;

private:
    float shownFor_ = 0.0f;
};

}  // namespace game
