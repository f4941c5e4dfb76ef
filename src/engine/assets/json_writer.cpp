/*
 * Turns the fields of a live value into JSON: the type walks its fields with the writer as
 * visitor, and a callback stores what it is given. A stack of frames tells where the next value
 * goes, either under a key of an open object or straight into a list element. write() opens a
 * frame for its object, and records and lists open further ones above it, so a frame has to be
 * closed again before its parent's next field is stored. Object references ask the caller's
 * context first, then become a live link or a description by name.
 */
#include "engine/assets/json_writer.hpp"

#include <charconv>
#include <cmath>

#include "engine/assets/asset.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/type_info.hpp"

namespace engine {

Json floatJson(float v) {
    if (std::isinf(v)) {
        return v > 0 ? "Infinity" : "-Infinity";  // JSON has no infinities (unlimited joints)
    }
    if (std::isnan(v)) {
        return nullptr;  // a reader reports the null
    }
    char buf[32];
    // The digits that identify the float are parsed again as a double, so the JSON prints those
    // digits. A plain widening of 0.1f would print as 0.10000000149011612 instead of 0.1.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    double shortest = v;
    if (ec == std::errc()) {
        std::from_chars(buf, end, shortest);
    }
    return shortest;
}

Json describeObject(Object& target) {
    if (auto* go = dynamic_cast<GameObject*>(&target)) {
        return {{"object", go->name()}};
    }
    // Tested before the general component case, so a transform is described by its object's name
    // with no component key.
    if (auto* tr = dynamic_cast<Transform*>(&target)) {
        return {{"object", tr->gameObject().name()}};
    }
    if (auto* c = dynamic_cast<Component*>(&target)) {
        return {{"object", c->gameObject().name()}, {"component", c->typeInfo().name}};
    }
    return {{"object", nullptr}};
}

JsonWriter::JsonWriter(WriteContext context) : context_(std::move(context)) {}

Json JsonWriter::write(void* self, const TypeInfo& type) {
    Json out = Json::object();
    // The frame points at the local `out`, so it must be popped before the function returns.
    frames_.push_back({&out, false});
    type.forEachField([&](const FieldInfo& f) { f.visit(self, *this); });
    frames_.pop_back();
    return out;
}

Json& JsonWriter::slot(std::string_view name) {
    Frame& top = frames_.back();
    // An element frame ignores the name, since the element itself is the slot. For an object, a
    // key that does not exist yet is created.
    return top.element ? *top.target : (*top.target)[std::string(name)];
}

void JsonWriter::field(std::string_view name, bool& v) {
    slot(name) = v;
}
void JsonWriter::field(std::string_view name, int& v) {
    slot(name) = v;
}
void JsonWriter::field(std::string_view name, float& v) {
    slot(name) = floatJson(v);
}
void JsonWriter::field(std::string_view name, std::string& v) {
    slot(name) = v;
}

void JsonWriter::field(std::string_view name, Vec2& v) {
    slot(name) = Json::array({floatJson(v.x), floatJson(v.y)});
}

void JsonWriter::field(std::string_view name, Vec3& v) {
    slot(name) = Json::array({floatJson(v.x), floatJson(v.y), floatJson(v.z)});
}

void JsonWriter::field(std::string_view name, Color& v) {
    slot(name) = Json::array({floatJson(v.r), floatJson(v.g), floatJson(v.b), floatJson(v.a)});
}

void JsonWriter::enumField(std::string_view name, int& v, const EnumInfo& info) {
    if (const std::string* n = info.nameOf(v)) {
        slot(name) = *n;
    } else {
        // A value without a declared name is written as its number rather than lost.
        slot(name) = v;
    }
}

void JsonWriter::objectRef(std::string_view name, RefBase& ref, const RefKind&) {
    Object* target = ref.object();
    Json& out = slot(name);
    if (!target) {
        out = nullptr;
        return;
    }
    if (context_.objectRef) {
        // A null answer means the target lies outside what the callback knows, and the next form
        // is tried.
        Json j = context_.objectRef(*target);
        if (!j.is_null()) {
            out = std::move(j);
            return;
        }
    }
    if (context_.live) {
        // The index is the size before the append, so the first link is 0; the two lines cannot be
        // swapped.
        out = {{"live", context_.live->objects.size()}};
        context_.live->objects.emplace_back(target);
        return;
    }
    out = describeObject(*target);
}

void JsonWriter::assetRef(std::string_view name, AssetRefBase& ref, const AssetKind&) {
    Json& out = slot(name);
    if (context_.live) {
        out = {{"live", context_.live->assets.size()}};
        // The whole reference is stored, even an empty one.
        context_.live->assets.push_back(ref);
        return;
    }
    if (ref.asset()) {
        out = ref.asset()->path();
    } else if (!ref.path().empty()) {
        // A reference that holds a path but no asset keeps that path.
        out = ref.path();
    } else {
        out = nullptr;
    }
}

void JsonWriter::record(std::string_view name, void* self, const TypeInfo& type) {
    // Finished before slot() is asked, when the parent's frame is on top again.
    Json nested = write(self, type);
    slot(name) = std::move(nested);
}

void JsonWriter::list(std::string_view name, ListAccess& items) {
    Json array = Json::array();
    for (size_t i = 0; i < items.size(); ++i) {
        // Places are made first so that a frame can point at one; an element whose visit writes
        // nothing stays null.
        array.push_back(nullptr);
    }
    for (size_t i = 0; i < items.size(); ++i) {
        frames_.push_back({&array[i], true});
        items.visitElement(i, name, *this);
        frames_.pop_back();
    }
    slot(name) = std::move(array);
}

}  // namespace engine
