/*
 * Installs the animation types in an engine and steps the tracked components once per frame.
 * Installing registers the types, adds the module, then collects components that already exist; a
 * repeated call returns the first module. Components enabled later add themselves through track.
 */
#include "engine/anim/anim_module.hpp"

#include <memory>

#include "engine/anim/animator.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/assets/resources.hpp"
#include "engine/scene/type_registry.hpp"

namespace engine {

AnimationModule& AnimationModule::install(Engine& engine) {
    if (AnimationModule* existing = engine.module<AnimationModule>()) {
        return *existing;
    }
    engine.types().add<Animator>();
    engine.types().add<SkeletonAnimation>();
    engine.resources().addDataType<AnimatorController>();
    engine.resources().addDataType<SkeletonData>();
    auto module = std::make_unique<AnimationModule>(engine);
    AnimationModule& ref = *module;
    // The reference is taken before this move because the unique_ptr is empty afterwards.
    engine.addModule(std::move(module));
    // Components made before the module existed join it too.
    for (Animator* a : engine.findObjectsOfType<Animator>(true)) {
        ref.track(*a);
    }
    for (SkeletonAnimation* s : engine.findObjectsOfType<SkeletonAnimation>(true)) {
        ref.track(*s);
    }
    return ref;
}

void AnimationModule::track(Animator& animator) {
    animators_.add(animator);
}

void AnimationModule::track(SkeletonAnimation& skeleton) {
    skeletons_.add(skeleton);
}

void AnimationModule::afterLateUpdate() {
    const Time& t = engine_.time();
    // The clock is chosen per component, so unscaled ones ignore the engine's time scaling.
    animators_.forEachActive(
        [&](Animator& a) { a.advance(a.unscaledTime() ? t.unscaledDeltaTime() : t.deltaTime()); });
    skeletons_.forEachActive([&](SkeletonAnimation& s) {
        s.advance(s.unscaledTime() ? t.unscaledDeltaTime() : t.deltaTime());
    });
}

}  // namespace engine
