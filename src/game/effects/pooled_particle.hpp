#pragma once

#include <vector>

#include "engine/particles/particle_system.hpp"
#include "game/core/stage_pool_object.hpp"

namespace game {

// A particle effect of the stage pool that goes back to its pool a fixed real time after each
// summon. Sizes and speeds are set per use relative to those the template was made with.
class PooledParticle : public StagePoolObject {
    RAGDRIVE_TYPE(PooledParticle, StagePoolObject)

public:
    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void Create() override;
    // Back to the pool after destroyDelay seconds of real time.
    void OnSummon();
    void SetupParticle(engine::Vec3 position, engine::Quat rotation, float percent);

    float destroyDelay = 5.0f;
    std::vector<engine::Ref<engine::ParticleSystem>> ps;
    engine::Vec2 originalSize{1.0f, 1.0f};
    engine::Vec2 originalSpeed{1.0f, 1.0f};

private:
    int summons_ = 0;
};

class BloodParticle final : public PooledParticle {
    RAGDRIVE_TYPE(BloodParticle, PooledParticle)
public:
    static void reflect(engine::TypeBuilder&) {}
};

// The next two outlive scene loads like every stage-pool object; they differ in name only.
class DustParticle final : public PooledParticle {
    RAGDRIVE_TYPE(DustParticle, PooledParticle)
public:
    static void reflect(engine::TypeBuilder&) {}
};

class FireBallBaseParticle final : public PooledParticle {
    RAGDRIVE_TYPE(FireBallBaseParticle, PooledParticle)
public:
    static void reflect(engine::TypeBuilder&) {}
};

}  // namespace game
