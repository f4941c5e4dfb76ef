#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Component;
class FieldVisitor;
class TypeInfo;

// Constant argument of a call by name (buttons, animation events, timed calls).
using MethodArg = std::variant<std::monostate, bool, int, float, std::string>;

// The numbers data may give a field (each component of a vector, each element of a list):
// finite and within [min, max], `min` itself excluded when `aboveMin`. Fields without one
// take any float, "Infinity" included.
struct NumberRange {
    double min = 0.0;
    double max = 0.0;
    bool aboveMin = false;

    bool holds(double v) const { return (aboveMin ? v > min : v >= min) && v <= max; }
};

struct FieldInfo {
    std::string name;
    // `self` points at the declaring kind's root: a Component*, an Asset* or the record itself.
    std::function<void(void* self, FieldVisitor&)> visit;
    std::optional<NumberRange> range;
};

struct MethodInfo {
    std::string name;
    // Which argument the method takes: index into MethodArg (0 = none).
    size_t argIndex = 0;
    // Returns false when `arg` is not of the method's argument type.
    std::function<bool(Component&, const MethodArg&)> call;
};

// Names of an enumeration's values, for data files and reports.
struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;

    const std::string* nameOf(int v) const;
    const int* valueOf(std::string_view n) const;
};

// Specialise through RAGDRIVE_ENUM for every enumeration a data file may hold.
template <class E>
struct EnumTraits;

// What a type declares once: its fields (for loading, validation, reports and cloning), the
// methods scene data may call by name, and its execution order.
class TypeInfo {
public:
    enum class Kind { component, asset, record };

    std::string name;
    Kind kind = Kind::record;
    const TypeInfo* base = nullptr;
    int scriptOrder = 0;
    // Which per-frame and physics hooks the type overrides (Hook bits); the engine calls a
    // component only for these. All bits for a type that cannot say.
    uint32_t hooks = ~0u;
    std::vector<FieldInfo> fields;  // own fields only; see forEachField
    std::vector<MethodInfo> methods;
    // Default-constructs the type; empty for abstract types and records.
    std::function<std::unique_ptr<Component>()> createComponent;

    bool isA(const TypeInfo& other) const;
    // Base fields first, in declaration order.
    void forEachField(const std::function<void(const FieldInfo&)>& fn) const;
    const MethodInfo* findMethod(std::string_view name) const;
};

class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class C, class M>
    TypeBuilder& field(std::string name, M C::*member);

    template <class C>
    TypeBuilder& method(std::string name, void (C::*fn)());
    template <class C, class A>
    TypeBuilder& method(std::string name, void (C::*fn)(A));

    // Bounds the numbers data may give the field declared last (see NumberRange): physics
    // and drawing must never meet NaN, infinities or sizes Box2D cannot work with.
    TypeBuilder& range(double min, double max) {
        info_.fields.back().range = NumberRange{min, max, false};
        return *this;
    }
    TypeBuilder& above(double min, double max) {
        info_.fields.back().range = NumberRange{min, max, true};
        return *this;
    }

    // Lower runs earlier among updates of one frame.
    TypeBuilder& order(int scriptOrder) {
        info_.scriptOrder = scriptOrder;
        return *this;
    }

private:
    TypeInfo& info_;
};

namespace detail {

template <class Root, class C>
C& selfAs(void* self) {
    if constexpr (std::is_same_v<Root, void>) {
        return *static_cast<C*>(self);
    } else {
        return static_cast<C&>(*static_cast<Root*>(self));
    }
}

template <class T>
TypeInfo::Kind kindOf();

template <class T, class Base>
TypeInfo buildType(const char* name);

// Hook bits of a component type (defined in component.hpp).
template <class T>
constexpr uint32_t hooksOf();

}  // namespace detail

}  // namespace engine

// Inside a component or asset class: gives it its TypeInfo. The class may declare
// `static void reflect(engine::TypeBuilder&)` for its own fields and methods.
#define RAGDRIVE_TYPE(Type, Base)                                                              \
public:                                                                                        \
    static const ::engine::TypeInfo& staticType() {                                            \
        static const ::engine::TypeInfo info = ::engine::detail::buildType<Type, Base>(#Type); \
        return info;                                                                           \
    }                                                                                          \
    static constexpr std::string_view staticTypeName() {                                       \
        return #Type;                                                                          \
    }                                                                                          \
    const ::engine::TypeInfo& typeInfo() const override {                                      \
        return staticType();                                                                   \
    }                                                                                          \
                                                                                               \
private:

// Inside a plain record that data files hold as a nested object (needs `static reflect`).
#define RAGDRIVE_RECORD(Type)                                                                  \
public:                                                                                        \
    static const ::engine::TypeInfo& staticType() {                                            \
        static const ::engine::TypeInfo info = ::engine::detail::buildType<Type, void>(#Type); \
        return info;                                                                           \
    }

// At namespace scope, in the enum's namespace or global: RAGDRIVE_ENUM(ns::Kind, {{"a", 0}, ...})
#define RAGDRIVE_ENUM(Enum, ...)                                   \
    template <>                                                    \
    struct engine::EnumTraits<Enum> {                              \
        static const ::engine::EnumInfo& info() {                  \
            static const ::engine::EnumInfo i{#Enum, __VA_ARGS__}; \
            return i;                                              \
        }                                                          \
    };

#include "engine/scene/type_info_impl.hpp"
