#pragma once

#include "engine/anim/tracked_list.hpp"
#include "engine/engine.hpp"

namespace engine {

class Animator;
class SkeletonAnimation;

// Advances animators and skeletons after late update (and after the camera module when it
// was added first). Components join when they first enable while the module is installed.
class AnimationModule final : public EngineModule {
public:
    explicit AnimationModule(Engine& engine) : engine_(engine) {}
    // Registers the package's component and data types and adds the module (once).
    static AnimationModule& install(Engine& engine);

    void afterLateUpdate() override;

    void track(Animator& animator);
    void track(SkeletonAnimation& skeleton);

private:
    Engine& engine_;
    TrackedList<Animator> animators_;
    TrackedList<SkeletonAnimation> skeletons_;
};

}  // namespace engine
