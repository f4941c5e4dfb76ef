#pragma once

#include "engine/anim/tracked_list.hpp"
#include "engine/engine.hpp"

namespace engine {

class ProCamera2D;
class ProCamera2DCinematics;

// Advances cinematics, then follow cameras, after late update. Components join when they
// first enable while the module is installed.
class CameraModule final : public EngineModule {
public:
    explicit CameraModule(Engine& engine) : engine_(engine) {}
    // Registers the package's component and data types and adds the module (once).
    static CameraModule& install(Engine& engine);

    void afterLateUpdate() override;

    void track(ProCamera2D& camera);
    void track(ProCamera2DCinematics& cinematics);

private:
    Engine& engine_;
    TrackedList<ProCamera2D> cameras_;
    TrackedList<ProCamera2DCinematics> cinematics_;
};

}  // namespace engine
