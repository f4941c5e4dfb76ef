/*
 * Sends pooled particle effects back by themselves and scales them for each use. Both awake and
 * Create end in OnSummon, which numbers the summon and schedules a Push that is valid for that
 * number only.
 */
#include "game/effects/pooled_particle.hpp"

#include "game/core/coroutine_manager.hpp"

namespace game {

namespace {
constexpr float kSetupScale = 2.5f;
}

void PooledParticle::reflect(engine::TypeBuilder& b) {
    b.field("destroyDelay", &PooledParticle::destroyDelay).field("ps", &PooledParticle::ps);
}

void PooledParticle::awake() {
    StagePoolObject::awake();
    // Systems assigned through the reflected field are kept; searching the children is the
    // fallback for an empty list.
    if (ps.empty()) {
        for (auto* system : gameObject().getComponentsInChildren<engine::ParticleSystem>(true)) {
            ps.emplace_back(system);
        }
    }
    for (auto& system : ps) {
        if (system) {
            originalSize = system->startSize();
            originalSpeed = system->startSpeed();
        }
    }
    OnSummon();
}

void PooledParticle::Create() {
    StagePoolObject::Create();
    OnSummon();
}

void PooledParticle::OnSummon() {
    engine::Ref<PooledParticle> self(*this);
    // If summon 1 is pushed early and summon 2 begins before the first wait ends, the old callback
    // compares 1 with 2 and leaves the object alone.
    const int summon = ++summons_;
    if (CoroutineManager* co = CoroutineManager::instance(engine())) {
        co->RunAction(
            [self, summon] {
                if (self && self->summons_ == summon && self->gameObject().activeSelf()) {
                    self->Push();
                }
            },
            destroyDelay);
    }
}

void PooledParticle::SetupParticle(engine::Vec3 position, engine::Quat rotation, float percent) {
    SetTransform(position, rotation);
    // A percent of 0.4 gives a factor of 1, and 1.0 gives 2.5. Scaling starts from the saved
    // originals, so repeated uses do not compound.
    const float f = percent * kSetupScale;
    for (auto& system : ps) {
        if (system) {
            system->setStartSize(originalSize * f);
            system->setStartSpeed(originalSpeed * f);
        }
    }
}

}  // namespace game
