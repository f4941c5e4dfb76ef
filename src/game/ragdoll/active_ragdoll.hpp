#pragma once

#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/component.hpp"

namespace game {

// Keeps a body upright with a pair of opposite forces above and below its centre.
class ActiveRagdoll final : public engine::Component {
    RAGDRIVE_TYPE(ActiveRagdoll, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;
    void fixedUpdate() override;

    // Where the pair acts and what it pushes, for a body at `position` turned `rotation` degrees.
    struct ForcePair {
        engine::Vec2 upperPoint, upperForce;
        engine::Vec2 lowerPoint, lowerForce;
    };
    ForcePair forcesAt(engine::Vec2 position, float rotation) const;

    engine::Ref<engine::Rigidbody2D> rigidbody;
    bool keepUpright = true;
    float uprightForce = 10.0f;
    float uprightOffset = 1.45f;
    float additionalUpwardForce = 10.0f;
    float dampenAngularForce = 0.0f;
    float angle = 90.0f;
    float maxAngularVelocity = 40.0f;
};

}  // namespace game
