/*
 * Gives a limb component a name and a reference to its transform, read through virtual getters
 * that a derived limb can override; without an override the physics limb type is none.
 */
#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"
#include "game/ragdoll/limb_types.hpp"

namespace game {

// Base of every stickman limb, the player's and the enemies'.
class StickmanSkeletonLimb : public engine::Component {
    RAGDRIVE_TYPE(StickmanSkeletonLimb, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    virtual std::string GetLimbName() const { return limbName; }
    virtual engine::Transform* GetLimbTransform() const { return limb.get(); }
    virtual PhysicsLimbType GetPhysicsLimbType() const { return PhysicsLimbType::none; }

    std::string limbName;
    engine::Ref<engine::Transform> limb;
};

}  // namespace game
