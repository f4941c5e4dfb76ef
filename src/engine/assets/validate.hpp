#pragma once

#include <iosfwd>
#include <vector>

#include "engine/assets/data_error.hpp"

namespace engine {

class Engine;
class Resources;

// Checks every JSON file under the assets root: syntax, format version, and by folder: data
// assets and templates in Resources/ (types registered, fields and their types, object ids,
// asset paths, layers), scenes and the build list in Scenes/. Other JSON files get the syntax
// and format checks; files that are not JSON are left to their own tools. Every problem is
// collected, in file order.
std::vector<DataError> checkAssets(Resources& resources);

// Writes each problem as one line ("file: pointer: message") and returns how many there were.
int validateAssets(Engine& engine, std::ostream& errors);

}  // namespace engine
