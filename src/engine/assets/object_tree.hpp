#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_error.hpp"
#include "engine/base/math.hpp"

namespace engine {

class Prefab;
class TypeInfo;

struct ComponentData {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    Json fields = Json::object();
    std::string pointer;  // of the "fields" object
};

// One object of a tree; or, when `prefabPath` is set, an instance of another template with a
// few overrides (name, transform, active).
struct ObjectData {
    std::string pointer;
    std::optional<int> id;
    std::optional<std::string> name;
    std::string tag = "Untagged";
    int layer = 0;
    std::optional<bool> active;  // unset: active (an instance keeps its template's flag)
    std::optional<Vec3> position;
    std::optional<Vec3> rotation;  // Euler degrees
    std::optional<Vec3> scale;
    std::vector<ComponentData> components;
    std::vector<ObjectData> children;
    std::string prefabPath;
    std::shared_ptr<const Prefab> prefab;  // null when only checking
};

// The objects of a template or scene file, read and checked.
struct ObjectTree {
    std::string file;
    std::vector<ObjectData> roots;
};

// What a tree may name.
struct TreeSource {
    std::function<const TypeInfo*(std::string_view name)> findType;
    // Returns an error message, empty when the template exists; `out` may stay null when only
    // checking.
    std::function<std::string(const std::string& path, std::shared_ptr<const Prefab>& out)>
        findPrefab;
};

// Reads the structure of an object tree (objects, transforms, component types, nested
// templates; unique ids, layers in range). `doc` has passed its format check. Component fields
// are left as JSON, to be checked or read against real components.
ObjectTree parseObjectTree(const Json& doc, const std::string& file, const TreeSource& source,
                           ErrorSink& errors);

// Whether `type` or one of its bases is called `name`.
bool typeNamed(const TypeInfo& type, std::string_view name);

}  // namespace engine
