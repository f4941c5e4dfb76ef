/*
 * Turns a widget event into calls by method name. invokeBindings() runs the bindings in order;
 * each picks its argument, tries its target component first and then the other components on the
 * same object, stopping at the first that accepts.
 */
#include "engine/ui/ui_binding.hpp"

#include "engine/base/log.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

void UIBinding::reflect(TypeBuilder& t) {
    t.field("target", &UIBinding::target)
        .field("method", &UIBinding::method)
        .field("argument", &UIBinding::argument)
        .field("boolValue", &UIBinding::boolValue)
        .field("intValue", &UIBinding::intValue)
        .field("floatValue", &UIBinding::floatValue)
        .field("stringValue", &UIBinding::stringValue);
}

// The event value gets through only in automatic mode: a slider event of 0.7 on an integer binding
// with intValue 3 passes 3.
MethodArg UIBinding::argumentFor(const MethodArg& eventValue) const {
    switch (argument) {
        case Arg::automatic:
            return eventValue;
        case Arg::none:
            return {};
        case Arg::boolean:
            return boolValue;
        case Arg::integer:
            return intValue;
        case Arg::real:
            return floatValue;
        case Arg::text:
            return stringValue;
    }
    return {};
}

bool UIBinding::invoke(const MethodArg& eventValue) const {
    Component* c = target.get();
    if (!c || method.empty()) {
        // Returns without a warning, unlike the case below where a live target has no taker.
        return false;  // the target went with its object; nothing to call
    }
    MethodArg arg = argumentFor(eventValue);
    if (c->callMethod(method, arg)) {
        return true;
    }
    Ref<GameObject> owner(&c->gameObject());
    // The owner and the component count are checked again on each pass, so the walk does not rely
    // on them staying the same across callMethod().
    for (size_t i = 0; owner && i < owner->components().size(); ++i) {
        Component* other = owner->components()[i].get();
        if (other != c && other->alive() && other->callMethod(method, arg)) {
            return true;
        }
    }
    log::warn("ui: no component of '" + c->gameObject().name() + "' takes " + method +
              " with that argument");
    return false;
}

void invokeBindings(const std::vector<UIBinding>& bindings, const MethodArg& eventValue) {
    auto copy = bindings;  // a handler may rewrite the widget's bindings
    for (const UIBinding& b : copy) {
        // The result is ignored, so a binding that fails does not stop the ones after it.
        b.invoke(eventValue);
    }
}

}  // namespace engine
