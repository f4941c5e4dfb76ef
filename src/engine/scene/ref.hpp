#pragma once

#include <memory>
#include <type_traits>

#include "engine/scene/object.hpp"

namespace engine {

// Untyped part of a weak handle; scene loading and reflection assign through it.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(Object* o) { reset(o); }

    Object* object() const { return life_.expired() ? nullptr : ptr_; }
    void reset(Object* o = nullptr) {
        ptr_ = o;
        life_ = o ? std::weak_ptr<const char>(o->lifeToken()) : std::weak_ptr<const char>();
    }
    explicit operator bool() const { return object() != nullptr; }

protected:
    Object* ptr_ = nullptr;
    std::weak_ptr<const char> life_;
};

// Weak handle to a scene object or component: reads null once the target is destroyed.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : RefBase(p) {}
    Ref(T& p) : RefBase(&p) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& o) : RefBase(static_cast<T*>(o.get())) {}

    T* get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs an engine Object");
        return static_cast<T*>(object());
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
};

template <class T>
bool isAlive(const Ref<T>& r) {
    return r.get() != nullptr;
}

}  // namespace engine
