/*
 * Gives components their shared services by forwarding to the owner and the engine: coroutines and
 * timed calls live in the engine's own schedulers, with this component passed along as their owner
 * or target.
 */
#include "engine/scene/component.hpp"

#include "engine/engine.hpp"

namespace engine {

const TypeInfo& Component::staticType() {
    static const TypeInfo info = [] {
        TypeInfo t;
        t.name = "Component";
        t.kind = TypeInfo::Kind::component;
        return t;
    }();
    return info;
}

// owner_ starts null, so neither this nor anything that goes through engine() may be called from a
// constructor.
Transform& Component::transform() const {
    return owner_->transform();
}
Engine& Component::engine() const {
    return owner_->engine();
}

void Component::setEnabled(bool on) {
    if (on == enabled_) {
        return;
    }
    // enabled_ still holds the old value here; the change is left to the engine.
    engine().setComponentEnabled(*this, on);
}

bool Component::isActiveAndEnabled() const {
    // alive() comes first so that a dead component's owner is not touched.
    return alive() && enabled_ && owner_->activeInHierarchy();
}

Coroutine Component::startCoroutine(Routine routine) {
    return engine().coroutines().start(*this, std::move(routine));
}

void Component::stopCoroutine(Coroutine handle) {
    engine().coroutines().stop(handle);
}
void Component::stopAllCoroutines() {
    engine().coroutines().stopAll(*this);
}

void Component::invoke(std::string_view method, float delay) {
    engine().invokes().invoke(*this, method, delay);
}

void Component::invokeRepeating(std::string_view method, float delay, float rate) {
    engine().invokes().invokeRepeating(*this, method, delay, rate);
}

void Component::cancelInvoke() {
    engine().invokes().cancel(*this);
}
void Component::cancelInvoke(std::string_view method) {
    engine().invokes().cancel(*this, method);
}
bool Component::isInvoking() const {
    return engine().invokes().isInvoking(*this);
}
bool Component::isInvoking(std::string_view method) const {
    return engine().invokes().isInvoking(*this, method);
}

bool Component::callMethod(std::string_view method, const MethodArg& arg) {
    // typeInfo() is virtual, so the search starts from the object's actual type, even when called
    // through a Component reference.
    const MethodInfo* m = typeInfo().findMethod(method);
    return m && m->call(*this, arg);
}

}  // namespace engine
