#pragma once

#include "engine/particles/particle_system.hpp"
#include "engine/scene/component.hpp"

namespace game {

// Removes (or only deactivates) its effect object once every particle of it has died; checked
// every half second of scaled time.
class EffectDestroy final : public engine::Component {
    RAGDRIVE_TYPE(EffectDestroy, engine::Component)
public:
    static constexpr float kCheckInterval = 0.5f;
    static void reflect(engine::TypeBuilder& b);
    void onEnable() override;

    bool OnlyDeactivate = false;

private:
    engine::Routine check();
};

// Destroys its object timeDestroy seconds (scaled) after it starts.
class DestroyOntime final : public engine::Component {
    RAGDRIVE_TYPE(DestroyOntime, engine::Component)
public:
    static void reflect(engine::TypeBuilder& b);
    void start() override;

    float timeDestroy = 5.0f;
};

// Deactivates its object 2 s (scaled) after it starts.
class DisableOntime final : public engine::Component {
    RAGDRIVE_TYPE(DisableOntime, engine::Component)
public:
    static constexpr float kDelay = 2.0f;
    static void reflect(engine::TypeBuilder& b);
    void start() override;
    void Diss();
};

// Keeps its particles moving in deep slow motion: below a time scale of 0.5 the system is also
// advanced by the real frame time (so it then runs faster than real time, by design).
class UnscaledTimeParticle final : public engine::Component {
    RAGDRIVE_TYPE(UnscaledTimeParticle, engine::Component)
public:
    static void reflect(engine::TypeBuilder&) {}
    void start() override;
    void update() override;

    engine::Ref<engine::ParticleSystem> par;
};

}  // namespace game
