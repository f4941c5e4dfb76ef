#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_error.hpp"
#include "engine/assets/field_links.hpp"
#include "engine/scene/field_visitor.hpp"
#include "engine/scene/type_info.hpp"

namespace engine {

struct ReadContext {
    std::string file;                 // relative to the assets root, for messages
    ObjectLinks* objects = nullptr;   // null: object references are not allowed
    AssetLinks* assets = nullptr;     // null: asset references are not allowed
    const LiveLinks* live = nullptr;  // set only when reading a copy of a live object
};

// Loads the fields a type declares from a JSON object, by their declared names. Missing keys
// keep the current value; unknown keys, wrong types and references that do not resolve are
// reported to the sink (which throws when loading, collects when validating).
class JsonReader final : public FieldVisitor {
public:
    JsonReader(ReadContext context, ErrorSink& errors);

    // `self` is what the type's fields expect: a Component* for components, an Asset* for
    // assets, the record itself for records. `pointer` locates `fields` in its file.
    void read(const Json& fields, const std::string& pointer, void* self, const TypeInfo& type);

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
    // An object whose keys are field names, or one list element read as the next field.
    struct Frame {
        const Json* value;
        std::string pointer;
        bool element;
    };

    const Json* take(std::string_view name, std::string& pointer);
    void fail(const std::string& pointer, std::string message);
    bool readNumber(const Json& value, const std::string& pointer, float& out);
    bool readFloats(const Json& value, const std::string& pointer, size_t minCount, size_t maxCount,
                    const char* form, float* out);

    ReadContext context_;
    ErrorSink& errors_;
    const NumberRange* range_ = nullptr;  // of the field being read
    std::vector<Frame> frames_;
};

}  // namespace engine
