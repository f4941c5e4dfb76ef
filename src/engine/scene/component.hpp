#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/object.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/type_info.hpp"
#include "engine/time/coroutine.hpp"

namespace engine {

class Collider2D;
class Engine;
class GameObject;
class Joint2D;
class Transform;
struct Collision2D;

// Hooks the engine calls only on components whose type overrides them: most components
// handle none of them, and most contacts have no handler on either side.
namespace Hook {
enum : uint32_t {
    fixedUpdate = 1u << 0,
    update = 1u << 1,
    lateUpdate = 1u << 2,
    collisionEnter = 1u << 3,
    collisionStay = 1u << 4,
    collisionExit = 1u << 5,
    triggerEnter = 1u << 6,
    triggerStay = 1u << 7,
    triggerExit = 1u << 8,
    jointBreak = 1u << 9,
};
}  // namespace Hook

// A behaviour on a scene object. The engine calls the hooks in this order: awake (at creation
// while active), onEnable, start (before the first update), fixedUpdate / update / lateUpdate
// each frame, onDisable, onDestroy; plus the physics callbacks after each step.
class Component : public Object {
public:
    static const TypeInfo& staticType();
    static constexpr std::string_view staticTypeName() { return "Component"; }
    virtual const TypeInfo& typeInfo() const { return staticType(); }
    static void reflect(TypeBuilder&) {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Deferred routines owned by this component.
    Coroutine startCoroutine(Routine routine);
    void stopCoroutine(Coroutine handle);
    void stopAllCoroutines();

    // Timed calls by method name, in scaled time.
    void invoke(std::string_view method, float delay);
    void invokeRepeating(std::string_view method, float delay, float rate);
    void cancelInvoke();
    void cancelInvoke(std::string_view method);
    bool isInvoking() const;
    bool isInvoking(std::string_view method) const;

    // Calls a method registered by name with an optional constant argument.
    // Returns false when this component has no such method or the argument does not fit.
    bool callMethod(std::string_view method, const MethodArg& arg = {});

    template <class T>
    T* getComponent() const;

    // Hook bits this component's type overrides.
    uint32_t hooks() const { return hooks_; }
    bool handles(uint32_t hook) const { return (hooks_ & hook) != 0; }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationQuit() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onCollisionEnter(const Collision2D&) {}
    virtual void onCollisionStay(const Collision2D&) {}
    virtual void onCollisionExit(const Collision2D&) {}
    virtual void onTriggerEnter(Collider2D&) {}
    virtual void onTriggerStay(Collider2D&) {}
    virtual void onTriggerExit(Collider2D&) {}
    virtual void onJointBreak(Joint2D&) {}

private:
    friend class Engine;
    friend class GameObject;

    GameObject* owner_ = nullptr;
    uint32_t hooks_ = ~0u;  // set when added: from the added type, else its type information
    bool hooksKnown_ = false;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran without a matching onDisable
    bool destroyQueued_ = false;
};

namespace detail {

// Whether T (or a base between it and Component) overrides the hook: an inherited hook's
// member pointer still has Component's class type.
template <class T, class M>
constexpr bool overrides(M T::*) {
    return !std::is_same_v<T, Component>;
}

template <class T>
constexpr uint32_t hooksOf() {
    uint32_t h = 0;
    h |= overrides(&T::fixedUpdate) ? Hook::fixedUpdate : 0u;
    h |= overrides(&T::update) ? Hook::update : 0u;
    h |= overrides(&T::lateUpdate) ? Hook::lateUpdate : 0u;
    h |= overrides(&T::onCollisionEnter) ? Hook::collisionEnter : 0u;
    h |= overrides(&T::onCollisionStay) ? Hook::collisionStay : 0u;
    h |= overrides(&T::onCollisionExit) ? Hook::collisionExit : 0u;
    h |= overrides(&T::onTriggerEnter) ? Hook::triggerEnter : 0u;
    h |= overrides(&T::onTriggerStay) ? Hook::triggerStay : 0u;
    h |= overrides(&T::onTriggerExit) ? Hook::triggerExit : 0u;
    h |= overrides(&T::onJointBreak) ? Hook::jointBreak : 0u;
    return h;
}

}  // namespace detail

}  // namespace engine

#include "engine/scene/game_object.hpp"
