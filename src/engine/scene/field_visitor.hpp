#pragma once

#include <cstddef>
#include <string_view>

#include "engine/base/math.hpp"

namespace engine {

class AssetRefBase;
class Object;
class RefBase;
struct EnumInfo;
class TypeInfo;

// A reference field's expectation: the type name for messages, and how a referenced object or
// component turns into the handle's target (null when it cannot).
struct RefKind {
    std::string_view typeName;
    Object* (*resolve)(Object* target);
};

struct AssetKind {
    const TypeInfo* type;  // the asset class the field expects
};

// Access to a std::vector field without knowing its element type.
class ListAccess {
public:
    virtual ~ListAccess() = default;
    virtual size_t size() const = 0;
    virtual void resize(size_t n) = 0;
    // Visits element i as a field named `name`.
    virtual void visitElement(size_t i, std::string_view name, class FieldVisitor& v) = 0;
};

// One visitor serves loading, validation, writing and cloning: every field a type declares is
// passed to the overload of its kind.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void field(std::string_view name, bool& v) = 0;
    virtual void field(std::string_view name, int& v) = 0;
    virtual void field(std::string_view name, float& v) = 0;
    virtual void field(std::string_view name, std::string& v) = 0;
    virtual void field(std::string_view name, Vec2& v) = 0;
    virtual void field(std::string_view name, Vec3& v) = 0;
    virtual void field(std::string_view name, Color& v) = 0;
    virtual void enumField(std::string_view name, int& v, const EnumInfo& info) = 0;
    virtual void objectRef(std::string_view name, RefBase& ref, const RefKind& kind) = 0;
    virtual void assetRef(std::string_view name, AssetRefBase& ref, const AssetKind& kind) = 0;
    // A nested record; `self` points at it and `type` lists its fields.
    virtual void record(std::string_view name, void* self, const TypeInfo& type) = 0;
    virtual void list(std::string_view name, ListAccess& items) = 0;
};

}  // namespace engine
