#pragma once

#include "engine/scene/type_info.hpp"

namespace game {

// Execution order of a component type relative to the others (lower runs earlier). Applied in
// the type's reflect: `ScriptOrder{-1000}.applyTo(builder)`.
struct ScriptOrder {
    int order = 0;
    void applyTo(engine::TypeBuilder& builder) const { builder.order(order); }
};

// Marks a function handed to native code as a callback of type T. No behaviour.
template <class T>
struct MonoPInvokeCallbackAttribute {};

// Marks a forwarding event. No behaviour.
struct ProxyEventAttribute {};

}  // namespace game
