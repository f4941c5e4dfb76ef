#include "engine/ui/ui_selectable.hpp"

namespace engine {

void UISelectable::reflect(TypeBuilder& t) {
    t.field("interactable", &UISelectable::interactable)
        .field("clickSound", &UISelectable::clickSound);
}

void UISelectable::press(Vec2 at) {
    if (pressed_) {
        return;
    }
    pressed_ = true;
    lastPointer_ = at;
    onPointerDown(at);
}

void UISelectable::release(Vec2 at) {
    if (!pressed_) {
        return;
    }
    pressed_ = false;
    lastPointer_ = at;
    onPointerUp(at);
}

void UISelectable::onDisable() {
    // A hold button hidden under the finger must not stay held.
    release(lastPointer_);
}

}  // namespace engine
