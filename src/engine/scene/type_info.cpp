/*
 * Answers lookups on type descriptions by linear search, following base links so that a type also
 * offers what its ancestors declare.
 */
#include "engine/scene/type_info.hpp"

namespace engine {

const std::string* EnumInfo::nameOf(int v) const {
    for (auto& [n, value] : values) {
        if (value == v) {
            return &n;
        }
    }
    return nullptr;
}

const int* EnumInfo::valueOf(std::string_view n) const {
    for (auto& [name, value] : values) {
        if (name == n) {
            return &value;
        }
    }
    return nullptr;
}

bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        // Compares addresses, so it relies on each type having a single TypeInfo, as the local
        // static in staticType gives.
        if (t == &other) {
            return true;
        }
    }
    return false;
}

void TypeInfo::forEachField(const std::function<void(const FieldInfo&)>& fn) const {
    if (base) {
        base->forEachField(fn);
    }
    for (const FieldInfo& f : fields) {
        fn(f);
    }
}

const MethodInfo* TypeInfo::findMethod(std::string_view n) const {
    // The most derived type is searched first, so its method hides a base one of the same name.
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const MethodInfo& m : t->methods) {
            if (m.name == n) {
                return &m;
            }
        }
    }
    return nullptr;
}

}  // namespace engine
