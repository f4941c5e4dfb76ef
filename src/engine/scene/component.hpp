#pragma once

#include <string>
#include <string_view>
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
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran without a matching onDisable
    bool destroyQueued_ = false;
};

}  // namespace engine

#include "engine/scene/game_object.hpp"
