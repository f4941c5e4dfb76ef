/*
 * Turns layer names into draw ranks, a rank being the name's index in an ordered list. load checks
 * the JSON file entry by entry and hands the names to the vector constructor, which makes sure
 * "Default" is in the list and remembers its index. rank falls back on that index when it finds no
 * match.
 */
#include "engine/render/sorting_layers.hpp"

#include <algorithm>

#include "engine/assets/data_error.hpp"
#include "engine/assets/json_file.hpp"

namespace engine {

SortingLayers::SortingLayers() : SortingLayers(std::vector<std::string>{"Default"}) {}

// {"Background", "UI"} becomes {"Default", "Background", "UI"} with defaultRank_ 0, while
// {"Background", "Default"} keeps its order and gets defaultRank_ 1.
SortingLayers::SortingLayers(std::vector<std::string> names) : names_(std::move(names)) {
    auto it = std::find(names_.begin(), names_.end(), "Default");
    if (it == names_.end()) {
        names_.insert(names_.begin(), "Default");
        // The insert invalidates iterators, so `it` is set again before the index is computed from
        // it.
        it = names_.begin();
    }
    defaultRank_ = static_cast<int>(it - names_.begin());
}

SortingLayers SortingLayers::load(const std::filesystem::path& assetRoot) {
    const std::string file = "ProjectSettings/sorting_layers.json";
    if (!std::filesystem::exists(assetRoot / file)) {
        return SortingLayers();
    }
    Json doc = readJsonFile(assetRoot, file);
    ErrorSink errors;  // throws the first
    checkFormat(doc, file, errors);
    auto layers = doc.find("layers");
    if (layers == doc.end() || !layers->is_array()) {
        throw DataError(file, "/layers", "a list of layer names is expected");
    }
    std::vector<std::string> names;
    for (size_t i = 0; i < layers->size(); ++i) {
        const Json& n = (*layers)[i];
        std::string pointer = "/layers/" + std::to_string(i);
        if (!n.is_string() || n.get<std::string>().empty()) {
            throw DataError(file, pointer, "a layer name is a non-empty string");
        }
        if (std::find(names.begin(), names.end(), n.get<std::string>()) != names.end()) {
            throw DataError(file, pointer, "layer '" + n.get<std::string>() + "' is listed twice");
        }
        names.push_back(n.get<std::string>());
    }
    return SortingLayers(std::move(names));
}

// An unknown name and "Default" give the same number; contains tells them apart.
int SortingLayers::rank(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) {
            return static_cast<int>(i);
        }
    }
    return defaultRank_;
}

bool SortingLayers::contains(std::string_view name) const {
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

}  // namespace engine
