/*
 * Holds an on/off state, mirrors it in the graphic's enabled flag and sends clicks through
 * setIsOn, where setting the same state again notifies nobody.
 */
#include "engine/ui/ui_toggle.hpp"

#include "engine/ui/ui_graphic.hpp"

namespace engine {

void UIToggle::reflect(TypeBuilder& t) {
    t.field("isOn", &UIToggle::isOn_)
        .field("graphic", &UIToggle::graphic)
        .field("onValueChanged", &UIToggle::onValueChanged)
        .method("SetIsOn", &UIToggle::setIsOn);
}

void UIToggle::setIsOn(bool on) {
    if (on == isOn_) {
        return;
    }
    // State and graphic change first, so handlers that read isOn() see the new value.
    setIsOnWithoutNotify(on);
    invokeBindings(onValueChanged, on);
    invokeListeners(listeners_, on);
}

void UIToggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showState();
}

void UIToggle::showState() {
    if (UIGraphic* g = graphic.get()) {
        g->setEnabled(isOn_);
    }
}

bool UIToggle::onPointerClick(Vec2) {
    setIsOn(!isOn_);
    return true;
}

}  // namespace engine
