/*
 * Turns pointer events into press, release and click notifications, running data bindings before
 * code listeners. Press and release also drive the named virtual button, if one is set.
 */
#include "engine/ui/ui_button.hpp"

#include "engine/engine.hpp"

namespace engine {

void UIButton::reflect(TypeBuilder& t) {
    // The reflected method "Press" runs the click event, not onPress, and leaves the virtual
    // button alone.
    t.field("onClick", &UIButton::onClick)
        .field("onPress", &UIButton::onPress)
        .field("onRelease", &UIButton::onRelease)
        .field("virtualButton", &UIButton::virtualButton)
        .method("Press", &UIButton::invokeClick);
}

void UIButton::removeAllListeners() {
    clickListeners_.clear();
    pressListeners_.clear();
    releaseListeners_.clear();
}

void UIButton::invokeClick() {
    invokeBindings(onClick, {});
    invokeListeners(clickListeners_);
}

void UIButton::onPointerDown(Vec2) {
    // Input is told before any handler runs; onPointerUp() keeps the same order.
    if (!virtualButton.empty()) {
        engine().input().press(virtualButton);
    }
    invokeBindings(onPress, {});
    invokeListeners(pressListeners_);
}

void UIButton::onPointerUp(Vec2) {
    if (!virtualButton.empty()) {
        engine().input().release(virtualButton);
    }
    invokeBindings(onRelease, {});
    invokeListeners(releaseListeners_);
}

bool UIButton::onPointerClick(Vec2) {
    invokeClick();
    return true;
}

}  // namespace engine
