/*
 * Turns an object tree document into plain ObjectData and ComponentData, reporting structural
 * problems with the JSON pointer where they occur. parseObjectTree checks the top-level keys and
 * hands the "objects" array to a TreeParser, which goes down from object to components and
 * children by recursion. A bad optional value is reported and left at its default, while an entry
 * that cannot be understood is dropped, so a collecting sink can gather many errors in one pass.
 * One parser must serve the whole document, because its id map spans all nesting levels.
 */
#include "engine/assets/object_tree.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

#include "engine/scene/type_info.hpp"

namespace engine {

namespace {

constexpr std::array kObjectKeys = {"id",       "name",     "tag",   "layer",      "active",
                                    "position", "rotation", "scale", "components", "children"};
// An instance is limited to these overrides. "tag", "layer", "components" or "children" beside
// "prefab" is reported as an unknown key and not read.
constexpr std::array kInstanceKeys = {"prefab",   "id",    "name",  "position",
                                      "rotation", "scale", "active"};
constexpr std::array kComponentKeys = {"type", "enabled", "fields"};

class TreeParser {
public:
    // Keeps references to all three arguments, so they must outlive the parser.
    TreeParser(const std::string& file, const TreeSource& source, ErrorSink& errors)
        : file_(file), source_(source), errors_(errors) {}

    void objects(const Json& list, const std::string& pointer, std::vector<ObjectData>& out) {
        if (!list.is_array()) {
            fail(pointer, "expected array of objects, found " + describeJson(list));
            return;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            ObjectData o;
            // Rejected entries leave no gap, so an index in `out` can differ from the index in the
            // file. Messages must use the stored pointer instead.
            if (object(list[i], childPointer(pointer, i), o)) {
                out.push_back(std::move(o));
            }
        }
    }

private:
    void fail(const std::string& pointer, std::string message) {
        errors_.report(file_, pointer, std::move(message));
    }

    // Reports without stopping; the known keys are still read afterwards. The template parameter
    // lets key lists of different lengths share the check.
    template <size_t N>
    void unknownKeys(const Json& j, const std::string& pointer,
                     const std::array<const char*, N>& allowed, const char* what) {
        for (auto& [key, value] : j.items()) {
            if (std::none_of(allowed.begin(), allowed.end(),
                             [&](const char* k) { return key == k; })) {
                fail(childPointer(pointer, key), "unknown key '" + key + "' of " + what);
            }
        }
    }

    // Null means the key is absent. A key holding JSON null gives a pointer to that null, which
    // callers then report as a wrong type.
    const Json* member(const Json& j, const char* key) {
        auto it = j.find(key);
        return it == j.end() ? nullptr : &*it;
    }

    // An absent key counts as success and leaves `out` as it was; false means a value of the wrong
    // type.
    bool string(const Json& j, const char* key, const std::string& pointer,
                std::optional<std::string>& out) {
        const Json* v = member(j, key);
        if (!v) {
            return true;
        }
        if (!v->is_string()) {
            fail(childPointer(pointer, key), "expected string, found " + describeJson(*v));
            return false;
        }
        out = v->get<std::string>();
        return true;
    }

    // `B` is plain bool for a component's "enabled" and optional<bool> for an object's "active",
    // where unset has to remain distinct from false.
    template <class B>
    void boolean(const Json& j, const char* key, const std::string& pointer, B& out) {
        const Json* v = member(j, key);
        if (!v) {
            return;
        }
        if (!v->is_boolean()) {
            fail(childPointer(pointer, key), "expected boolean, found " + describeJson(*v));
            return;
        }
        out = v->get<bool>();
    }

    // [x, y] or [x, y, z]; a missing z is `z`.
    void vec3(const Json& j, const char* key, const std::string& pointer, float z,
              std::optional<Vec3>& out) {
        const Json* v = member(j, key);
        if (!v) {
            return;
        }
        std::string p = childPointer(pointer, key);
        if (!v->is_array() || v->size() < 2 || v->size() > 3) {
            fail(p, "expected [x, y] or [x, y, z], found " + describeJson(*v));
            return;
        }
        // Far past any level, yet small enough that world positions stay exact to a millimetre
        // or so; a zero scale collapses every shape and matrix below it.
        const bool scale = std::string_view(key) == "scale";
        const double limit = scale ? 1e4 : 1e6;
        // The default z depends on the caller: a scale of [2, 3] becomes (2, 3, 1), a position of
        // [2, 3] becomes (2, 3, 0).
        float c[3] = {0.0f, 0.0f, z};
        for (size_t i = 0; i < v->size(); ++i) {
            const Json& e = (*v)[i];
            if (!e.is_number()) {
                fail(childPointer(p, i), "expected number, found " + describeJson(e));
                return;
            }
            double d = e.get<double>();
            // Compared as a double before narrowing to float. The negated form also refuses NaN,
            // for which `> limit` would be false.
            if (!(std::abs(d) <= limit) || (scale && d == 0.0)) {
                fail(childPointer(p, i), std::string("expected a ") + (scale ? "non-zero " : "") +
                                             "number from -" + (scale ? "10000" : "1000000") +
                                             " to " + (scale ? "10000" : "1000000") + ", found " +
                                             e.dump());
                return;
            }
            c[i] = static_cast<float>(d);
        }
        // Set after all parts have passed, so a vector with one bad number stays unset as a whole.
        out = Vec3{c[0], c[1], c[2]};
    }

    void id(const Json& j, const std::string& pointer, ObjectData& o) {
        const Json* v = member(j, "id");
        if (!v) {
            return;
        }
        std::string p = childPointer(pointer, "id");
        // The range is tested in 64 bits before the value is read as int: 2147483647 passes and
        // 2147483648 does not. An unsigned value too large for int64_t, such as
        // 18446744073709551615, turns into -1 and is refused as negative. Zero is a valid id.
        if (!v->is_number_integer() || v->get<int64_t>() < 0 ||
            v->get<int64_t>() > std::numeric_limits<int>::max()) {
            fail(p, "expected a non-negative integer id, found " + describeJson(*v));
            return;
        }
        int value = v->get<int>();
        // The map keeps the pointer of the first user of an id, which the message for a duplicate
        // names. The later object keeps no id.
        auto [it, inserted] = ids_.emplace(value, pointer);
        if (!inserted) {
            fail(p, "id " + std::to_string(value) + " is already used by " + it->second);
            return;
        }
        o.id = value;
    }

    // The transform and name, which a template instance may override too.
    void common(const Json& j, const std::string& pointer, ObjectData& o) {
        id(j, pointer, o);
        string(j, "name", pointer, o.name);
        boolean(j, "active", pointer, o.active);
        vec3(j, "position", pointer, 0.0f, o.position);
        vec3(j, "rotation", pointer, 0.0f, o.rotation);
        vec3(j, "scale", pointer, 1.0f, o.scale);
    }

    bool object(const Json& j, const std::string& pointer, ObjectData& o) {
        if (!j.is_object()) {
            fail(pointer, "expected object, found " + describeJson(j));
            return false;
        }
        // Stored before anything can fail, and kept in the result so that later stages can still
        // locate the object in its file.
        o.pointer = pointer;
        // The presence of the key decides, whatever its value: a "prefab" with a bad value is a
        // broken instance and is dropped, not read as an ordinary object.
        if (const Json* prefab = member(j, "prefab")) {
            unknownKeys(j, pointer, kInstanceKeys, "a template instance");
            common(j, pointer, o);
            std::string p = childPointer(pointer, "prefab");
            if (!prefab->is_string() || prefab->get<std::string>().empty()) {
                fail(p, "expected the path of a template, found " + describeJson(*prefab));
                return false;
            }
            o.prefabPath = prefab->get<std::string>();
            // The returned text decides success, not the pointer, because `o.prefab` stays null
            // when templates are merely checked.
            std::string error = source_.findPrefab(o.prefabPath, o.prefab);
            if (!error.empty()) {
                fail(p, std::move(error));
                return false;
            }
            return true;
        }
        unknownKeys(j, pointer, kObjectKeys, "an object");
        common(j, pointer, o);
        // Read through an optional so that a missing or wrong tag leaves the default "Untagged" in
        // place.
        std::optional<std::string> tag;
        string(j, "tag", pointer, tag);
        if (tag) {
            o.tag = std::move(*tag);
        }
        if (const Json* layer = member(j, "layer")) {
            std::string p = childPointer(pointer, "layer");
            // 31 is accepted and 32 is not. A bad layer is reported but keeps the object, on layer
            // 0.
            if (!layer->is_number_integer() || layer->get<int64_t>() < 0 ||
                layer->get<int64_t>() > 31) {
                fail(p, "expected a layer 0..31, found " + describeJson(*layer));
            } else {
                o.layer = layer->get<int>();
            }
        }
        if (const Json* list = member(j, "components")) {
            components(*list, childPointer(pointer, "components"), o.components);
        }
        if (const Json* list = member(j, "children")) {
            // Recursion through the same parser extends the pointer, for example to
            // /objects/0/children/2, and checks ids against those of the ancestors and earlier
            // siblings.
            objects(*list, childPointer(pointer, "children"), o.children);
        }
        return true;
    }

    void components(const Json& list, const std::string& pointer, std::vector<ComponentData>& out) {
        if (!list.is_array()) {
            fail(pointer, "expected array of components, found " + describeJson(list));
            return;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& j = list[i];
            std::string p = childPointer(pointer, i);
            if (!j.is_object()) {
                fail(p, "expected object, found " + describeJson(j));
                continue;
            }
            unknownKeys(j, p, kComponentKeys, "a component");
            const Json* type = member(j, "type");
            if (!type || !type->is_string()) {
                // Without a "type" key there is no value to point at, so the message locates the
                // component itself.
                fail(type ? childPointer(p, "type") : p,
                     "expected \"type\": <component type name>" +
                         (type ? ", found " + describeJson(*type) : std::string()));
                continue;
            }
            std::string typeName = type->get<std::string>();
            const TypeInfo* info = source_.findType(typeName);
            // A name may be known to the source and still belong to something other than a
            // component, hence the two messages.
            if (!info || info->kind != TypeInfo::Kind::component) {
                fail(childPointer(p, "type"),
                     info ? typeName + " is not a component type" : "unknown type " + typeName);
                continue;
            }
            // A component type without a creation function can be named but not built, so it is
            // refused here rather than when the tree is built.
            if (!info->createComponent) {
                fail(childPointer(p, "type"), typeName + " cannot be created from data");
                continue;
            }
            ComponentData c;
            c.type = info;
            // Set even when "fields" is missing; `c.fields` then stays an empty object.
            c.pointer = childPointer(p, "fields");
            boolean(j, "enabled", p, c.enabled);
            if (const Json* fields = member(j, "fields")) {
                if (!fields->is_object()) {
                    fail(c.pointer, "expected object of " + typeName + " fields, found " +
                                        describeJson(*fields));
                    // Drops the whole component, unlike a bad "enabled", which keeps the default
                    // true.
                    continue;
                }
                // Copied, so the tree does not depend on the document's lifetime. The type is held
                // by pointer and must outlive the tree.
                c.fields = *fields;
            }
            out.push_back(std::move(c));
        }
    }

    const std::string& file_;
    const TreeSource& source_;
    ErrorSink& errors_;
    std::map<int, std::string> ids_;
};

}  // namespace

// Walks from the type itself up through its bases until there is no base, comparing names rather
// than addresses.
bool typeNamed(const TypeInfo& type, std::string_view name) {
    for (const TypeInfo* t = &type; t; t = t->base) {
        if (t->name == name) {
            return true;
        }
    }
    return false;
}

// Returns a tree even after errors. With a collecting sink it may have no roots or lack the
// dropped objects, so the caller has to consult the sink before using it.
ObjectTree parseObjectTree(const Json& doc, const std::string& file, const TreeSource& source,
                           ErrorSink& errors) {
    ObjectTree tree;
    tree.file = file;
    for (auto& [key, value] : doc.items()) {
        if (key != "format" && key != "objects") {
            errors.report(file, childPointer("", key), "unknown key '" + key + "'");
        }
    }
    auto it = doc.find("objects");
    if (it == doc.end()) {
        errors.report(file, "", "missing \"objects\"");
        return tree;
    }
    TreeParser(file, source, errors).objects(*it, "/objects", tree.roots);
    return tree;
}

}  // namespace engine
