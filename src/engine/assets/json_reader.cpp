/*
 * Fills C++ objects from parsed JSON by letting each declared field ask for its own value. A read
 * pushes a frame for the JSON object and visits the type's fields; a visit comes back into a field
 * overload, which fetches its value through take, checks it and stores it. Records and lists
 * re-enter the same path with deeper frames, so the frame stack and the current number range must
 * be put back after each nested step. Absent keys leave the target as it was, and problems go to
 * the error sink, which throws or collects them.
 */
#include "engine/assets/json_reader.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/assets/asset.hpp"
#include "engine/scene/type_info.hpp"

namespace engine {

namespace {

std::string enumChoices(const EnumInfo& info) {
    std::string out;
    for (auto& [n, v] : info.values) {
        out += out.empty() ? "'" : ", '";
        out += n;
        out += "'";
    }
    return out;
}

// "3", "3:Rigidbody2D" or "3:BoxCollider2D:1" (the second collider of that type).
bool parseComponentRef(const std::string& text, int& id, std::string& component, int& index) {
    // The whole piece must be a number: from_chars stops at the 'x' of "3x", short of the end, so
    // that text is refused.
    auto number = [](std::string_view s, int& out) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && end == s.data() + s.size() && !s.empty();
    };
    std::string_view s = text;
    size_t colon = s.find(':');
    if (!number(s.substr(0, colon), id)) {
        return false;
    }
    // A bare id leaves component and index as the caller set them, so the caller must initialise
    // both.
    if (colon == std::string_view::npos) {
        return true;
    }
    s.remove_prefix(colon + 1);
    size_t second = s.find(':');
    component = std::string(s.substr(0, second));
    if (component.empty()) {
        return false;
    }
    // "3:BoxCollider2D:1" splits into id 3, component "BoxCollider2D" and index 1; without the
    // second colon the index keeps the caller's value.
    if (second != std::string_view::npos) {
        return number(s.substr(second + 1), index) && index >= 0;
    }
    return true;
}

}  // namespace

JsonReader::JsonReader(ReadContext context, ErrorSink& errors)
    : context_(std::move(context)), errors_(errors) {}

// Returns only when the sink collects, so callers must still leave or skip the bad value
// themselves after calling it.
void JsonReader::fail(const std::string& pointer, std::string message) {
    errors_.report(context_.file, pointer, std::move(message));
}

void JsonReader::read(const Json& fields, const std::string& pointer, void* self,
                      const TypeInfo& type) {
    if (!fields.is_object()) {
        fail(pointer, "expected object of " + type.name + " fields, found " + describeJson(fields));
        return;
    }
    // Fields are visited by declaration, not by key, so a misspelt key would go unnoticed without
    // this separate pass. The known fields are still read afterwards when errors are collected.
    std::vector<std::string_view> declared;
    type.forEachField([&](const FieldInfo& f) { declared.push_back(f.name); });
    for (auto& [key, value] : fields.items()) {
        if (std::find(declared.begin(), declared.end(), key) == declared.end()) {
            fail(childPointer(pointer, key), "unknown field '" + key + "' of " + type.name);
        }
    }
    frames_.push_back({&fields, pointer, false});
    type.forEachField([&](const FieldInfo& f) {
        // A visit may recurse into read, which sets ranges for the inner fields, so the outer one
        // is saved and restored. While a list or vector field is visited its range stays set and
        // applies to each number inside.
        const NumberRange* outer = range_;
        range_ = f.range ? &*f.range : nullptr;
        f.visit(self, *this);
        range_ = outer;
    });
    frames_.pop_back();
}

// Finds the value for the field being visited and sets its pointer for messages. Null means the
// key is absent, and callers then keep the current value. The result points into the document,
// which must outlive its use.
const Json* JsonReader::take(std::string_view name, std::string& pointer) {
    Frame& top = frames_.back();
    // A list element has no key of its own: the frame already holds the value, and the name is
    // ignored.
    if (top.element) {
        pointer = top.pointer;
        return top.value;
    }
    auto it = top.value->find(name);
    if (it == top.value->end()) {
        return nullptr;
    }
    pointer = childPointer(top.pointer, name);
    return &*it;
}

namespace {

std::string describeRange(const NumberRange& r) {
    auto number = [](double v) {
        // Whole numbers dump as "1.0"; dropping the ending gives "above 0 up to 1" instead of
        // "above 0.0 up to 1.0".
        std::string s = Json(v).dump();
        return s.ends_with(".0") ? s.substr(0, s.size() - 2) : s;
    };
    return std::string("a number ") + (r.aboveMin ? "above " : "from ") + number(r.min) +
           (r.aboveMin ? " up to " : " to ") + number(r.max);
}

}  // namespace

// Converts one number, leaving out untouched on failure. The range comes from the field being
// visited, not from an argument.
bool JsonReader::readNumber(const Json& value, const std::string& pointer, float& out) {
    // Strings are refused here too, so "Infinity" is accepted only by fields without a range.
    // Other non-numbers fall through to the plain type error below.
    if (range_ &&
        (value.is_string() || (value.is_number() && !range_->holds(value.get<double>())))) {
        fail(pointer, "expected " + describeRange(*range_) + ", found " +
                          (value.is_number() ? value.dump() : describeJson(value)));
        return false;
    }
    if (value.is_string() && (value == "Infinity" || value == "-Infinity")) {
        out = value == "Infinity" ? std::numeric_limits<float>::infinity()
                                  : -std::numeric_limits<float>::infinity();
        return true;
    }
    if (!value.is_number()) {
        fail(pointer, "expected number, found " + describeJson(value));
        return false;
    }
    double d = value.get<double>();
    // Checked as a double before narrowing: 1e39 is a valid double but exceeds the largest float,
    // about 3.4e38. The negated test also refuses NaN.
    if (!(std::abs(d) <= std::numeric_limits<float>::max())) {
        fail(pointer, "number " + value.dump() + " is out of range");
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool JsonReader::readFloats(const Json& value, const std::string& pointer, size_t minCount,
                            size_t maxCount, const char* form, float* out) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) {
        fail(pointer, std::string("expected ") + form + ", found " + describeJson(value));
        return false;
    }
    // Holds the results until all have passed, so a bad element leaves the target unchanged. Its
    // size limits maxCount to 4.
    float parsed[4] = {};
    bool ok = true;
    for (size_t i = 0; i < value.size(); ++i) {
        // The call stands before "&& ok" so that later elements are still checked after a failure
        // and each bad one is reported.
        ok = readNumber(value[i], childPointer(pointer, i), parsed[i]) && ok;
    }
    if (!ok) {
        return false;
    }
    // Components the array leaves out keep their values (a 2D position keeps its z).
    std::copy(parsed, parsed + value.size(), out);
    return true;
}

void JsonReader::field(std::string_view name, bool& v) {
    std::string p;
    const Json* j = take(name, p);
    if (!j) {
        return;
    }
    if (!j->is_boolean()) {
        fail(p, "expected boolean, found " + describeJson(*j));
        return;
    }
    v = j->get<bool>();
}

void JsonReader::field(std::string_view name, int& v) {
    std::string p;
    const Json* j = take(name, p);
    if (!j) {
        return;
    }
    // A number written as 3.0 is stored as a float and is refused, even though it is whole.
    if (!j->is_number_integer()) {
        fail(p, "expected integer, found " + describeJson(*j));
        return;
    }
    // The parser stores non-negative integers as unsigned. Comparing those as uint64_t keeps
    // values above the int64_t maximum from turning negative and passing; 3000000000 fails against
    // 2147483647.
    bool fits = j->is_number_unsigned()
                    ? j->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                    : j->get<int64_t>() >= std::numeric_limits<int>::min() &&
                          j->get<int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        fail(p, "integer " + j->dump() + " is out of range");
        return;
    }
    v = static_cast<int>(j->get<int64_t>());
}

void JsonReader::field(std::string_view name, float& v) {
    std::string p;
    if (const Json* j = take(name, p)) {
        readNumber(*j, p, v);
    }
}

void JsonReader::field(std::string_view name, std::string& v) {
    std::string p;
    const Json* j = take(name, p);
    if (!j) {
        return;
    }
    if (!j->is_string()) {
        fail(p, "expected string, found " + describeJson(*j));
        return;
    }
    v = j->get<std::string>();
}

void JsonReader::field(std::string_view name, Vec2& v) {
    std::string p;
    if (const Json* j = take(name, p)) {
        float xy[2] = {v.x, v.y};
        if (readFloats(*j, p, 2, 2, "[x, y]", xy)) {
            v = {xy[0], xy[1]};
        }
    }
}

void JsonReader::field(std::string_view name, Vec3& v) {
    std::string p;
    if (const Json* j = take(name, p)) {
        // Starts from the current values because the array may be shorter: [7, 8] read over (1, 2,
        // 5) gives (7, 8, 5).
        float xyz[3] = {v.x, v.y, v.z};
        if (readFloats(*j, p, 2, 3, "[x, y] or [x, y, z]", xyz)) {
            v = {xyz[0], xyz[1], xyz[2]};
        }
    }
}

void JsonReader::field(std::string_view name, Color& v) {
    std::string p;
    if (const Json* j = take(name, p)) {
        // Three numbers are enough; alpha then keeps its current value.
        float rgba[4] = {v.r, v.g, v.b, v.a};
        if (readFloats(*j, p, 3, 4, "[r, g, b, a]", rgba)) {
            v = {rgba[0], rgba[1], rgba[2], rgba[3]};
        }
    }
}

void JsonReader::enumField(std::string_view name, int& v, const EnumInfo& info) {
    std::string p;
    const Json* j = take(name, p);
    if (!j) {
        return;
    }
    if (j->is_string()) {
        // An unknown name falls through to the error at the end, which lists the valid choices.
        if (const int* value = info.valueOf(j->get<std::string>())) {
            v = *value;
            return;
        }
    } else if (context_.live && j->is_number_integer()) {
        // A copy keeps values that have no name (flag combinations).
        v = j->get<int>();
        return;
    }
    fail(p, "expected one of " + enumChoices(info) + ", found " + describeJson(*j));
}

void JsonReader::objectRef(std::string_view name, RefBase& ref, const RefKind& kind) {
    std::string p;
    const Json* j = take(name, p);
    if (!j) {
        return;
    }
    if (j->is_null()) {
        ref.reset();
        return;
    }
    const std::string expected =
        "expected null or {\"ref\": <id>} to a " + std::string(kind.typeName) + ", found ";
    // Exactly one member is allowed, so a stray key beside "ref" is refused rather than ignored.
    if (!j->is_object() || j->size() != 1) {
        fail(p, expected + describeJson(*j));
        return;
    }
    // The "live" form counts only when the context carries a live table; otherwise the search for
    // "ref" below fails and reports it.
    if (auto live = j->find("live"); live != j->end() && context_.live) {
        // Anything but an unsigned number becomes SIZE_MAX, so a single bounds check covers both a
        // wrong type and an index past the end.
        size_t i = live->is_number_unsigned() ? live->get<size_t>() : SIZE_MAX;
        if (i >= context_.live->objects.size()) {
            fail(p, "live object " + live->dump() + " does not exist");
            return;
        }
        ref.reset(kind.resolve(context_.live->objects[i].object()));
        return;
    }
    auto target = j->find("ref");
    if (target == j->end()) {
        fail(p, expected + describeJson(*j));
        return;
    }
    // An empty component with index 0 stands for a plain id; parseComponentRef changes these only
    // where the text names them.
    int id = 0;
    std::string component;
    int index = 0;
    std::string rp = childPointer(p, "ref");
    if (target->is_number_integer()) {
        // Negative ids must be turned away before the unsigned comparison below, where -1 would
        // wrap to a huge value and get the wrong message.
        if (!target->is_number_unsigned() && target->get<int64_t>() < 0) {
            fail(rp, "object ids are not negative, found " + target->dump());
            return;
        }
        if (target->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
            fail(rp, "object id " + target->dump() + " is out of range");
            return;
        }
        id = target->get<int>();
    } else if (!target->is_string() ||
               !parseComponentRef(target->get<std::string>(), id, component, index)) {
        fail(rp, "expected <id> or \"<id>:<ComponentType>\", found " + describeJson(*target));
        return;
    }
    if (!context_.objects) {
        fail(p, "object references are not allowed here");
        return;
    }
    Object* found = nullptr;
    std::string error = context_.objects->find(id, component, index, kind, found);
    if (!error.empty()) {
        fail(rp, std::move(error));
        return;
    }
    // A link that only checks may succeed without an object; the reference then keeps its current
    // value.
    if (found) {
        // The found object is converted to the kind the field wants; null here means it has
        // nothing of that type.
        Object* resolved = kind.resolve(found);
        if (!resolved) {
            fail(rp, "object " + std::to_string(id) + " has no " + std::string(kind.typeName));
            return;
        }
        ref.reset(resolved);
    }
}

void JsonReader::assetRef(std::string_view name, AssetRefBase& ref, const AssetKind& kind) {
    std::string p;
    const Json* j = take(name, p);
    if (!j) {
        return;
    }
    if (j->is_null()) {
        // An explicit null clears both path and asset, whereas a missing key keeps them.
        ref.reset({}, nullptr);
        return;
    }
    if (context_.live && j->is_object()) {
        // A live index that is missing or out of bounds is not reported here; the value is still
        // an object, so the string check below refuses it.
        auto live = j->find("live");
        if (live != j->end() && live->is_number_unsigned() &&
            live->get<size_t>() < context_.live->assets.size()) {
            const AssetRefBase& kept = context_.live->assets[live->get<size_t>()];
            ref.reset(kept.path(), kept.asset());
            return;
        }
    }
    if (!j->is_string()) {
        fail(p,
             "expected null or the path of a " + kind.type->name + ", found " + describeJson(*j));
        return;
    }
    std::string path = j->get<std::string>();
    if (!context_.assets) {
        fail(p, "asset references are not allowed here");
        return;
    }
    std::shared_ptr<const Asset> found;
    std::string error;
    try {
        error = context_.assets->find(path, kind, found);
    } catch (const DataError&) {
        // The referenced file is itself broken; when collecting, that file reports it.
        if (!errors_.collecting()) {
            throw;
        }
    }
    if (!error.empty()) {
        fail(p, std::move(error));
        return;
    }
    // The path is stored even when found is null, as after a swallowed error or a check that
    // builds nothing, so a set path does not prove that an asset is present.
    ref.reset(std::move(path), std::move(found));
}

// The nested object gets its own frame inside read, so its fields are looked up there and not in
// the parent.
void JsonReader::record(std::string_view name, void* self, const TypeInfo& type) {
    std::string p;
    if (const Json* j = take(name, p)) {
        read(*j, p, self, type);
    }
}

void JsonReader::list(std::string_view name, ListAccess& items) {
    std::string p;
    const Json* j = take(name, p);
    if (!j) {
        return;
    }
    if (!j->is_array()) {
        fail(p, "expected array, found " + describeJson(*j));
        return;
    }
    // The array decides the length, so an empty one requests size zero. Resizing comes before any
    // visit because elements are filled in place.
    items.resize(j->size());
    for (size_t i = 0; i < j->size(); ++i) {
        // Marks the value as an element so that take returns it directly. For the second item of
        // "keys" the pointer is "/keys/1", and a record there extends it to "/keys/1/time".
        frames_.push_back({&(*j)[i], childPointer(p, i), true});
        items.visitElement(i, name, *this);
        frames_.pop_back();
    }
}

}  // namespace engine
