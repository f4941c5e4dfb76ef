#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

// A widget event bound from data to a method by name on a component, with an optional constant
// argument. `automatic` passes the event's own value (a toggle's state, a slider's value;
// nothing for a button).
struct UIBinding {
    RAGDRIVE_RECORD(UIBinding)
    enum class Arg { automatic, none, boolean, integer, real, text };

    static void reflect(TypeBuilder& t);

    // The component to call; when it lacks the method, the other components of its object are
    // tried in order, so a binding may also name just the object.
    Ref<Component> target;
    std::string method;
    Arg argument = Arg::automatic;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;

    // The argument this binding passes for an event value.
    MethodArg argumentFor(const MethodArg& eventValue) const;
    // False (and a warning) when no component of the target takes the call.
    bool invoke(const MethodArg& eventValue) const;
};

// Calls every binding, then every code listener. Listeners may add or remove listeners while
// being called: the ones present when the event fired are called.
void invokeBindings(const std::vector<UIBinding>& bindings, const MethodArg& eventValue);

template <class... A>
void invokeListeners(const std::vector<std::function<void(A...)>>& listeners, A... args) {
    auto copy = listeners;
    for (auto& l : copy) {
        if (l) {
            l(args...);
        }
    }
}

}  // namespace engine

RAGDRIVE_ENUM(engine::UIBinding::Arg,
              {{"auto", 0}, {"none", 1}, {"bool", 2}, {"int", 3}, {"float", 4}, {"string", 5}})
