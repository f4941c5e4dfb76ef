#include "game/vehicles/arrow_auto_rotate.hpp"

#include "game/core/event_bus.hpp"

namespace game {

void ArrowAutoRotate::reflect(engine::TypeBuilder& b) {
    using A = ArrowAutoRotate;
    b.field("Target", &A::Target)
        .field("isRightToUp", &A::isRightToUp)
        .field("Speed", &A::Speed)
        .field("isActive", &A::isActive)
        .field("isGetdirec", &A::isGetdirec)
        .field("ArrDirrec", &A::ArrDirrec)
        .field("Arr", &A::Arr);
}

void ArrowAutoRotate::awake() {
    RegisterListener(*this, EventID::OnOutCar, &ArrowAutoRotate::OnOutCar);
}

void ArrowAutoRotate::onDestroy() {
    RemoveEvent(*this, EventID::OnOutCar, &ArrowAutoRotate::OnOutCar);
}

void ArrowAutoRotate::update() {
    step(engine().time().deltaTime());
}

void ArrowAutoRotate::step(float dt) {
    // The swing is bounded on the quaternion's z (0 level, 0.7 about 89 degrees up), read
    // from the pivot that turns so that the bounds always see the rotation it applies.
    engine::Transform& pivot = Arr ? *Arr : transform();
    const float z = pivot.rotation().z;
    if (isRightToUp && z > kTopQuatZ) {
        isRightToUp = false;
    } else if (!isRightToUp && z < kBottomQuatZ) {
        isRightToUp = true;
    }
    if (isActive && Arr) {
        Arr->rotateZ((isRightToUp ? Speed : -Speed) * dt);
    }
    if (Target && Arr) {
        ArrDirrec = Target->position() - Arr->position();
    }
}

void SpecialArrowCircleAnimation::reflect(engine::TypeBuilder& b) {
    b.method("OffAnim", &SpecialArrowCircleAnimation::OffAnim);
}

}  // namespace game
