/*
 * Connects particle systems to the engine's frame. Installing registers the component type, adds
 * the module and tracks the systems that already exist; later ones add themselves when enabled.
 * After late update the active systems are advanced, and drawing walks those that have particles.
 */
#include "engine/particles/particle_module.hpp"

#include <memory>

#include "engine/particles/particle_system.hpp"
#include "engine/scene/type_registry.hpp"

namespace engine {

ParticleModule& ParticleModule::install(Engine& engine) {
    // Installing again is harmless to the list: the existing module is returned and nothing is
    // registered twice.
    if (ParticleModule* existing = engine.module<ParticleModule>()) {
        return *existing;
    }
    engine.types().add<ParticleSystem>();
    auto module = std::make_unique<ParticleModule>(engine);
    ParticleModule& ref = *module;
    engine.addModule(std::move(module));
    // Systems made before the module existed join it too.
    for (ParticleSystem* ps : engine.findObjectsOfType<ParticleSystem>(true)) {
        ref.track(*ps);
    }
    return ref;
}

void ParticleModule::track(ParticleSystem& system) {
    systems_.add(system);
}

void ParticleModule::afterLateUpdate() {
    const Time& t = engine_.time();
    systems_.forEachActive([&](ParticleSystem& ps) {
        // Each system picks its own clock, so one on unscaled time ignores the game's time scale.
        ps.advance(ps.useUnscaledTime() ? t.unscaledDeltaTime() : t.deltaTime());
    });
}

std::vector<ParticleSystem*> ParticleModule::visibleSystems() {
    std::vector<ParticleSystem*> out;
    systems_.forEachActive([&](ParticleSystem& ps) {
        if (ps.particleCount() > 0) {
            out.push_back(&ps);
        }
    });
    return out;
}

void ParticleModule::drawAll(ParticleDrawer& drawer) {
    for (ParticleSystem* ps : visibleSystems()) {
        ps->draw(drawer);
    }
}

}  // namespace engine
