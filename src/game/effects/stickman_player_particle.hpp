#pragma once

#include <vector>

#include "engine/assets/prefab.hpp"
#include "engine/scene/component.hpp"

namespace game {

// The burst of particles off the stickman the first time the vehicle hits a wall.
class StickmanPlayerParticle final : public engine::Component {
    RAGDRIVE_TYPE(StickmanPlayerParticle, engine::Component)
public:
    static void reflect(engine::TypeBuilder& b);
    void start() override;
    void onDestroy() override;
    void OnCarCollisionWall();

    std::vector<engine::Ref<engine::Transform>> ListTransformEffect;
    engine::AssetRef<engine::Prefab> ParticleEffect;
    bool isActive = false;

private:
    bool listening_ = false;
};

}  // namespace game
