#pragma once

#include <cstdint>

#include "engine/scene/component.hpp"

namespace game {

// Spikes: whatever of LayerCollision hits them hard enough is hurt and thrown.
class TrapBehaviourScript1 final : public engine::Component {
    RAGDRIVE_TYPE(TrapBehaviourScript1, engine::Component)

public:
    static constexpr float kMinDamage = 1.5f;
    static void reflect(engine::TypeBuilder& b);
    void onCollisionEnter(const engine::Collision2D& collision) override;

    int LayerCollision = 0;
    int hits = 0;  // contacts that hurt, for the level report

private:
    // The push resets the stickman's velocity, so it is meant once: limbs landing together in
    // one step would otherwise add their pushes up and fire him off the map.
    int64_t pushedInFrame_ = -1;
};

}  // namespace game
