/*
 * Keeps an object's layer, tag, active flag, scene and component list, and tells the engine or
 * physics when they change. Whether the object is active in the hierarchy is cached against the
 * engine's structure version, so a change to that state must call structureChanged before anyone
 * asks again. setActive and parentChanged report an activation to the engine only when the
 * effective state flips.
 */
#include "engine/scene/game_object.hpp"

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(*this) {
    setSerial(engine.nextSerial());
}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        log::error("layer " + std::to_string(layer) + " out of range on " + name_);
        return;
    }
    if (layer == layer_) {
        return;
    }
    layer_ = layer;
    engine_->physics().onLayerChanged(*this);
}

void GameObject::setTag(std::string t) {
    tag_ = std::move(t);
    engine_->structureChanged();
}

bool GameObject::activeInHierarchy() const {
    const uint64_t version = engine_->structureVersion();
    if (activeVersion_ == version) {
        return activeInHierarchy_;
    }
    bool active = true;
    // Stops at the first inactive ancestor: an active child under an inactive parent takes two
    // steps and caches false.
    for (const Transform* t = &transform_; t && active; t = t->parent()) {
        active = t->gameObject().active_;
    }
    activeInHierarchy_ = active;
    activeVersion_ = version;
    return active;
}

void GameObject::setActive(bool on) {
    if (on == active_) {
        return;
    }
    // Under an inactive parent the flag is stored but nothing effective changes, so no activation
    // notice goes out.
    bool parentActive =
        !transform_.parent() || transform_.parent()->gameObject().activeInHierarchy();
    active_ = on;
    // The version must move before activationChanged, or activeInHierarchy could still answer with
    // the old cached state.
    engine_->structureChanged();
    if (parentActive && alive()) {
        engine_->activationChanged(*this, on);
    }
}

// Transform::setParent calls this with the new link in place, passing the state it read before
// unlinking.
void GameObject::parentChanged(bool wasActiveInHierarchy) {
    engine_->structureChanged();
    if (Transform* p = transform_.parent()) {
        setSceneRecursive(p->gameObject().scene_);
    } else if (scene_ == SceneManager::kPersistent && !kept_) {
        // Leaving a kept parent brings the object back into the active scene.
        setSceneRecursive(engine_->scenes().activeHandle());
    }
    bool now = activeInHierarchy();
    if (now != wasActiveInHierarchy && alive()) {
        engine_->activationChanged(*this, now);
    }
}

void GameObject::setSceneRecursive(int scene) {
    scene_ = scene;
    for (Transform* c : transform_.children()) {
        c->gameObject().setSceneRecursive(scene);
    }
}

bool GameObject::persistent() const {
    return scene_ == SceneManager::kPersistent;
}

Component& GameObject::addComponent(std::unique_ptr<Component> c) {
    // The component lives on the heap, so this reference outlasts both the move and later growth
    // of the vector.
    Component& ref = *c;
    if (!c->hooksKnown_) {
        c->hooks_ = c->typeInfo().hooks;
        c->hooksKnown_ = true;
    }
    c->owner_ = this;
    c->setSerial(engine_->nextSerial());
    hooks_ |= c->hooks_;
    components_.push_back(std::move(c));
    engine_->componentAdded(ref);
    return ref;
}

Component* GameObject::getComponent(const TypeInfo& type) const {
    for (auto& c : components_) {
        if (c->alive() && c->typeInfo().isA(type)) {
            return c.get();
        }
    }
    return nullptr;
}

bool GameObject::sendMessage(std::string_view method, const MethodArg& arg) {
    bool any = false;
    // A handler may add components; walk by index over the ones present now.
    size_t n = components_.size();
    // The second bound covers a handler that shrinks the list.
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->alive() && c->callMethod(method, arg)) {
            any = true;
        }
    }
    return any;
}

}  // namespace engine
