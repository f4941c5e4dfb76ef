#pragma once

#include "game/core/singlenton_component.hpp"

namespace game {

// An older fixed slow motion: while set, holds the time scale at 0.3 every frame.
class SlowMotion final : public SinglentonComponent<SlowMotion> {
    RAGDRIVE_TYPE(SlowMotion, SinglentonComponent<SlowMotion>)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;
    void update() override;
    void CreateSlowmotion(float timescale, float scale);

    bool isSlowmotion = false;
    bool isSlowmotioning = false;
    float maxAmount = 5.0f;
    float scale = 0.0f;
};

// On a pause overlay: showing it stops time, hiding it resumes.
class Pause final : public engine::Component {
    RAGDRIVE_TYPE(Pause, engine::Component)

public:
    void onEnable() override;
    void onDisable() override;
};

// Switches its object off after its first active frame.
class ForceQuit final : public engine::Component {
    RAGDRIVE_TYPE(ForceQuit, engine::Component)

public:
    void lateUpdate() override;
};

}  // namespace game
