/*
 * Turns a class's reflect function into a TypeInfo. buildType runs reflect against a TypeBuilder,
 * whose field and method templates store lambdas that remember the member pointer. When a field
 * lambda runs, it casts self back to the class and hands the member to visitMember, which picks
 * the FieldVisitor call from the member's static type. Vectors come back to visitMember for their
 * elements, so nested vectors need no code of their own.
 */
#pragma once
// Template machinery behind TypeBuilder; included at the end of type_info.hpp.

#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/field_visitor.hpp"
#include "engine/scene/ref.hpp"

namespace engine {

class Asset;
template <class T>
class AssetRef;

// Turns a referenced object or component into a T (defined in game_object.hpp).
template <class T>
Object* resolveRef(Object* target);

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
// Target exists only in this specialisation, so read it behind a check of value.
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsAssetRef : std::false_type {};
template <class T>
struct IsAssetRef<AssetRef<T>> : std::true_type {
    using Target = T;
};

template <class T>
concept Record = requires {
    T::staticType();
}
&&!std::is_base_of_v<Object, T>;

// Declared ahead because VectorAccess and visitMember call each other.
template <class M>
void visitMember(FieldVisitor& v, std::string_view name, M& m);

template <class E>
class VectorAccess final : public ListAccess {
public:
    // Borrows the vector; visitMember keeps the access object on its stack just for the list call.
    explicit VectorAccess(std::vector<E>& items) : items_(items) {}
    size_t size() const override { return items_.size(); }
    void resize(size_t n) override { items_.resize(n); }
    void visitElement(size_t i, std::string_view name, FieldVisitor& v) override {
        if constexpr (std::is_same_v<E, bool>) {
            // std::vector<bool> yields a proxy that cannot bind to bool&, so the bit goes through
            // a local and is written back.
            bool b = items_[i];
            visitMember(v, name, b);
            items_[i] = b;
        } else {
            visitMember(v, name, items_[i]);
        }
    }

private:
    std::vector<E>& items_;
};

template <class M>
void visitMember(FieldVisitor& v, std::string_view name, M& m) {
    if constexpr (std::is_same_v<M, bool> || std::is_same_v<M, int> || std::is_same_v<M, float> ||
                  std::is_same_v<M, std::string> || std::is_same_v<M, Vec2> ||
                  std::is_same_v<M, Vec3> || std::is_same_v<M, Color>) {
        v.field(name, m);
    } else if constexpr (std::is_enum_v<M>) {
        int i = static_cast<int>(m);
        v.enumField(name, i, EnumTraits<M>::info());
        m = static_cast<M>(i);
    } else if constexpr (IsRef<M>::value) {
        using T = typename IsRef<M>::Target;
        // Built on the first visit and shared by later visits of refs to the same T.
        static const RefKind kind{T::staticTypeName(), &resolveRef<T>};
        v.objectRef(name, m, kind);
    } else if constexpr (IsAssetRef<M>::value) {
        using T = typename IsAssetRef<M>::Target;
        // staticType() is called on the first visit, not while fields are declared, so two asset
        // types can refer to each other without either needing the other to be built.
        static const AssetKind kind{&T::staticType()};
        v.assetRef(name, m, kind);
    } else if constexpr (IsVector<M>::value) {
        VectorAccess<typename M::value_type> access(m);
        v.list(name, access);
    } else if constexpr (Record<M>) {
        v.record(name, &m, M::staticType());
    } else {
        // The condition depends on M, so it fires only when a field type reaches this branch.
        static_assert(sizeof(M) == 0, "field type has no data form");
    }
}

// A void* must be cast back to the pointer type it was made from; this names that root for C, with
// void for a record.
template <class C>
using RootOf = std::conditional_t<std::is_base_of_v<Component, C>, Component,
                                  std::conditional_t<std::is_base_of_v<Asset, C>, Asset, void>>;

// Tests in the same order as RootOf, so a type's kind and its root agree.
template <class T>
TypeInfo::Kind kindOf() {
    if constexpr (std::is_base_of_v<Component, T>) {
        return TypeInfo::Kind::component;
    } else if constexpr (std::is_base_of_v<Asset, T>) {
        return TypeInfo::Kind::asset;
    } else {
        return TypeInfo::Kind::record;
    }
}

template <class T, class Base>
TypeInfo buildType(const char* name) {
    TypeInfo info;
    info.name = name;
    info.kind = kindOf<T>();
    TypeBuilder b(info);
    if constexpr (std::is_same_v<Base, void>) {
        T::reflect(b);
    } else {
        info.base = &Base::staticType();
        // Copied before reflect runs, so a value that reflect sets there replaces the inherited
        // one.
        info.scriptOrder = info.base->scriptOrder;
        // A class without its own reflect inherits its base's; do not declare those twice.
        if (&T::reflect != &Base::reflect) {
            T::reflect(b);
        }
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        info.hooks = hooksOf<T>();
    }
    // make_unique<T>() would not compile for an abstract class or one without a default
    // constructor, so those get no factory.
    if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T> &&
                  std::is_default_constructible_v<T>) {
        info.createComponent = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    }
    return info;
}

// Position of the argument type in MethodArg, with 0 left for methods without one. const
// std::string& decays to std::string and gives 4. The numbers must follow the order of MethodArg's
// alternatives, because method() passes them to std::get.
template <class A>
constexpr size_t argIndexOf() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) {
        return 1;
    } else if constexpr (std::is_same_v<D, int>) {
        return 2;
    } else if constexpr (std::is_same_v<D, float>) {
        return 3;
    } else {
        static_assert(std::is_same_v<D, std::string>,
                      "methods by name take bool, int, float or string");
        return 4;
    }
}

}  // namespace detail

template <class C, class M>
TypeBuilder& TypeBuilder::field(std::string name, M C::*member) {
    // A second copy, since name is moved into FieldInfo before the lambda is created.
    std::string n = name;
    info_.fields.push_back(FieldInfo{std::move(name),
                                     [member, n](void* self, FieldVisitor& v) {
                                         C& obj = detail::selfAs<detail::RootOf<C>, C>(self);
                                         detail::visitMember(v, n, obj.*member);
                                     },
                                     std::nullopt});
    return *this;
}

// The stored call ignores its argument. The cast to C is unchecked, so the caller must pass a
// component that is a C.
template <class C>
TypeBuilder& TypeBuilder::method(std::string name, void (C::*fn)()) {
    info_.methods.push_back(MethodInfo{std::move(name), 0, [fn](Component& c, const MethodArg&) {
                                           (static_cast<C&>(c).*fn)();
                                           return true;
                                       }});
    return *this;
}

template <class C, class A>
TypeBuilder& TypeBuilder::method(std::string name, void (C::*fn)(A)) {
    constexpr size_t index = detail::argIndexOf<A>();
    info_.methods.push_back(
        MethodInfo{std::move(name), index, [fn](Component& c, const MethodArg& arg) {
                       // There is no conversion: a method taking float has index 3, so an int
                       // argument (index 2) returns false and the method is not called.
                       if (arg.index() != index) {
                           return false;
                       }
                       (static_cast<C&>(c).*fn)(std::get<index>(arg));
                       return true;
                   }});
    return *this;
}

}  // namespace engine
