#pragma once

#include "engine/engine.hpp"
#include "engine/scene/ref.hpp"

namespace game {

// The aim arrow: while active it swings between almost level and almost vertical; its
// direction (tip minus pivot) is kept current even while hidden, so a release always posts
// where it last pointed.
class ArrowAutoRotate final : public engine::Component {
    RAGDRIVE_TYPE(ArrowAutoRotate, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    // Bounds of the swing on the z component of the arrow's world rotation quaternion.
    static constexpr float kTopQuatZ = 0.7f;
    static constexpr float kBottomQuatZ = 0.01f;

    void awake() override;
    void update() override;
    void onDestroy() override;

    // One swing step with frame time `dt`, as update does it.
    void step(float dt);

    engine::Vec3 OnGetDirec() const { return ArrDirrec; }
    bool GetisActive() const { return isActive; }
    void SetisActive(bool on) { isActive = on; }

    engine::Ref<engine::Transform> Target;
    bool isRightToUp = true;
    float Speed = 100.0f;
    bool isActive = false;
    bool isGetdirec = false;
    engine::Vec3 ArrDirrec{3.0f, 3.0f, 0.0f};
    engine::Ref<engine::Transform> Arr;

private:
    void OnOutCar() {}
};

// A looping highlight around the special-skill button; its animation hides it at the end.
class SpecialArrowCircleAnimation final : public engine::Component {
    RAGDRIVE_TYPE(SpecialArrowCircleAnimation, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);
    void OffAnim() { gameObject().setActive(false); }
};

}  // namespace game
