#pragma once

#include <map>
#include <string>

#include "engine/assets/data_error.hpp"
#include "engine/assets/field_links.hpp"

namespace engine {

class GameObject;
class TypeInfo;

// Writes a live object and its children as an object tree document ({"format": 1, "objects":
// [...]}), every component with all its fields. References inside the hierarchy become ids.
// With `live`, references outside it and all assets are kept there (for an exact copy);
// without, they are written as names and paths (for reports). `types` receives the component
// types used, by name.
Json writeObjectTree(GameObject& root, LiveLinks* live = nullptr,
                     std::map<std::string, const TypeInfo*, std::less<>>* types = nullptr);

}  // namespace engine
