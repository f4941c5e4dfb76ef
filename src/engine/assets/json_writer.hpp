#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/assets/data_error.hpp"
#include "engine/assets/field_links.hpp"
#include "engine/scene/field_visitor.hpp"

namespace engine {

struct WriteContext {
    // The data form of a reference to `target` (e.g. {"ref": 3} inside a hierarchy being
    // written). Empty, or returning null: the target is described by name, for reports.
    std::function<Json(Object& target)> objectRef;
    // Set when writing a copy of a live object: outside objects and all assets go here.
    LiveLinks* live = nullptr;
};

// Writes every field a type declares in the form JsonReader reads.
class JsonWriter final : public FieldVisitor {
public:
    explicit JsonWriter(WriteContext context = {});

    // `self` as for JsonReader::read. Returns the fields object.
    Json write(void* self, const TypeInfo& type);

    void field(std::string_view name, bool& v) override;
    void field(std::string_view name, int& v) override;
    void field(std::string_view name, float& v) override;
    void field(std::string_view name, std::string& v) override;
    void field(std::string_view name, Vec2& v) override;
    void field(std::string_view name, Vec3& v) override;
    void field(std::string_view name, Color& v) override;
    void enumField(std::string_view name, int& v, const EnumInfo& info) override;
    void objectRef(std::string_view name, RefBase& ref, const RefKind& kind) override;
    void assetRef(std::string_view name, AssetRefBase& ref, const AssetKind& kind) override;
    void record(std::string_view name, void* self, const TypeInfo& type) override;
    void list(std::string_view name, ListAccess& items) override;

private:
    struct Frame {
        Json* target;
        bool element;
    };
    Json& slot(std::string_view name);

    WriteContext context_;
    std::vector<Frame> frames_;
};

// A float as the shortest decimal that reads back to the same float (0.1f writes as 0.1).
Json floatJson(float v);

// Describes a live object for reports: {"object": name} or {"object": name, "component": type}.
Json describeObject(Object& target);

}  // namespace engine
