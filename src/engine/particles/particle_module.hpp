#pragma once

#include <vector>

#include "engine/anim/tracked_list.hpp"
#include "engine/engine.hpp"

namespace engine {

class ParticleDrawer;
class ParticleSystem;

// Advances particle systems after late update, each with the frame's scaled or unscaled
// delta as it asks, and hands them to the renderer. Systems join when they first enable
// while the module is installed.
class ParticleModule final : public EngineModule {
public:
    explicit ParticleModule(Engine& engine) : engine_(engine) {}
    // Registers the particle system component and adds the module (once).
    static ParticleModule& install(Engine& engine);

    void afterLateUpdate() override;

    void track(ParticleSystem& system);
    // Active systems with particles, in the order they first enabled.
    std::vector<ParticleSystem*> visibleSystems();
    // Draws every visible system through `drawer` (the renderer sorts the batches).
    void drawAll(ParticleDrawer& drawer);

private:
    Engine& engine_;
    TrackedList<ParticleSystem> systems_;
};

}  // namespace engine
