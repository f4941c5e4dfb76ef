#pragma once

#include "engine/assets/animation_curve.hpp"
#include "engine/base/math.hpp"
#include "engine/scene/type_info.hpp"

namespace game {

// How a limb shows the damage of a contact: nothing at or below the threshold T, full damage
// at M (M > T), the tint between the two colours along the curve.
struct DamageEffectParameters {
    RAGDRIVE_RECORD(DamageEffectParameters)

    static void reflect(engine::TypeBuilder& b);

    // The flash of a contact `t` of the way from T to M: the curve's value, the tint, and how
    // long it takes to come in and to fade out (harder blows come in faster and stay longer).
    struct Flash {
        float curve = 0.0f;
        engine::Color color;
        float in = 0.0f;
        float out = 0.0f;
    };
    Flash flashAt(float t) const;

    float minCollisionDamageThreshold = 150.0f;
    float maxCollisionDamage = 1500.0f;
    engine::Color maxDamageColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color normalLimbColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::AnimationCurve colorLerpCurve = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
};

// What a limb contact was worth, for listeners of the controller's notification.
struct LimbCollisionDamage {
    float minDamage = 0.0f;
    float maxDamage = 0.0f;
    float damage = 0.0f;
    float damagePercent = 0.0f;
};

}  // namespace game
