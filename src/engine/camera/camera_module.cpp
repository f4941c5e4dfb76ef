/*
 * Installs camera support into an engine once and then drives it after each late update.
 * Components reach the tracked lists either through their own onEnable, when the module is already
 * there, or through the sweep at the end of install.
 */
#include "engine/camera/camera_module.hpp"

#include <memory>

#include "engine/assets/resources.hpp"
#include "engine/camera/cinematic_sequence.hpp"
#include "engine/camera/pro_camera_2d.hpp"
#include "engine/camera/pro_camera_2d_cinematics.hpp"
#include "engine/scene/type_registry.hpp"

namespace engine {

CameraModule& CameraModule::install(Engine& engine) {
    if (CameraModule* existing = engine.module<CameraModule>()) {
        return *existing;
    }
    engine.types().add<ProCamera2D>();
    engine.types().add<ProCamera2DCinematics>();
    engine.resources().addDataType<CinematicSequence>();
    auto module = std::make_unique<CameraModule>(engine);
    // Taken before the move, since the unique pointer is empty afterwards.
    CameraModule& ref = *module;
    engine.addModule(std::move(module));
    // Cameras made before the module existed join it too.
    for (ProCamera2D* c : engine.findObjectsOfType<ProCamera2D>(true)) {
        ref.track(*c);
    }
    for (ProCamera2DCinematics* c : engine.findObjectsOfType<ProCamera2DCinematics>(true)) {
        ref.track(*c);
    }
    return ref;
}

void CameraModule::track(ProCamera2D& camera) {
    cameras_.add(camera);
}

void CameraModule::track(ProCamera2DCinematics& cinematics) {
    cinematics_.add(cinematics);
}

void CameraModule::afterLateUpdate() {
    const Time& t = engine_.time();
    // Cinematics go first: one that ends here unpauses its camera, which can then follow in the
    // same frame. Each component chooses scaled or unscaled time for itself.
    cinematics_.forEachActive([&](ProCamera2DCinematics& c) {
        c.advance(c.ignoreTimeScale() ? t.unscaledDeltaTime() : t.deltaTime());
    });
    cameras_.forEachActive([&](ProCamera2D& c) {
        c.move(c.ignoreTimeScale() ? t.unscaledDeltaTime() : t.deltaTime());
    });
}

}  // namespace engine
