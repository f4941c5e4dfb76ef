#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

class Engine;

// A named node of a scene: tag, layer, active flag, a transform and its components.
// Created and destroyed only through the Engine.
class GameObject : public Object {
public:
    static constexpr std::string_view staticTypeName() { return "GameObject"; }

    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    Engine& engine() const { return *engine_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t);
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    // 0..31; physics refilters the object's colliders at once.
    void setLayer(int layer);

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool on);

    // Scene it belongs to; kept objects report the persistent scene.
    int sceneHandle() const { return scene_; }
    bool persistent() const;

    // Adds a component. Outside a batch load its awake and onEnable run inside this call.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        // The exact type is known here, even for one that declares no type information.
        c->hooks_ = detail::hooksOf<T>();
        c->hooksKnown_ = true;
        T& ref = *c;
        addComponent(std::move(c));
        return ref;
    }
    Component& addComponent(std::unique_ptr<Component> c);

    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // Self first, then descendants depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // Self first, then ancestors.
    template <class T>
    T* getComponentInParent() const;

    Component* getComponent(const TypeInfo& type) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Whether any component here, alive or not yet swept, overrides `hook`: contact delivery
    // asks it for every pair and side each step.
    bool anyHandles(uint32_t hook) const { return (hooks_ & hook) != 0; }

    // Calls `method` on every component of this object that has it. Returns true if any did.
    bool sendMessage(std::string_view method, const MethodArg& arg = {});

private:
    friend class Engine;
    friend class Transform;

    template <class T, class Out>
    void collectInChildren(bool includeInactive, bool first, Out& out) const;
    void parentChanged(bool wasActiveInHierarchy);
    void setSceneRecursive(int scene);

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    int scene_ = 0;
    bool destroyQueued_ = false;
    bool kept_ = false;  // marked to survive scene loads itself (not through a parent)
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    uint32_t hooks_ = 0;  // union of the components' hooks, kept with components_
    // activeInHierarchy as of the engine's structure version (activation and parenting bump it).
    mutable uint64_t activeVersion_ = 0;
    mutable bool activeInHierarchy_ = true;
};

template <class T>
T* GameObject::getComponent() const {
    for (auto& c : components_) {
        if (c->alive()) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
        if (c->alive()) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
    }
    return out;
}

template <class T, class Out>
void GameObject::collectInChildren(bool includeInactive, bool first, Out& out) const {
    if (!includeInactive && !activeInHierarchy()) {
        return;
    }
    for (auto& c : components_) {
        if (c->alive()) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
                if (first) {
                    return;
                }
            }
        }
    }
    for (Transform* child : transform_.children()) {
        if (first && !out.empty()) {
            return;
        }
        child->gameObject().collectInChildren<T>(includeInactive, first, out);
    }
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren<T>(includeInactive, true, out);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren<T>(includeInactive, false, out);
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (T* c = t->gameObject().getComponent<T>()) {
            return c;
        }
    }
    return nullptr;
}

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

template <class T>
Object* resolveRef(Object* target) {
    if (!target) {
        return nullptr;
    }
    GameObject* go = dynamic_cast<GameObject*>(target);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(target)) {
            go = &c->gameObject();
        } else if (auto* tr = dynamic_cast<Transform*>(target)) {
            go = &tr->gameObject();
        }
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        return go;
    } else if constexpr (std::is_same_v<T, Transform>) {
        return go ? &go->transform() : nullptr;
    } else {
        if (auto* exact = dynamic_cast<T*>(target)) {
            return exact;
        }
        return go ? go->getComponent<T>() : nullptr;
    }
}

}  // namespace engine
