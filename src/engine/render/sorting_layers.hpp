#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named sorting layers, drawn in list order (`ProjectSettings/sorting_layers.json`:
// {"format":1,"layers":["Background","Default",...]}). "Default" is always present.
class SortingLayers {
public:
    SortingLayers();
    // Throws DataError on a malformed file; a missing file keeps the built-in list.
    static SortingLayers load(const std::filesystem::path& assetRoot);
    explicit SortingLayers(std::vector<std::string> names);

    // Draw rank of a layer; unknown names rank as "Default".
    int rank(std::string_view name) const;
    bool contains(std::string_view name) const;
    const std::vector<std::string>& names() const { return names_; }

private:
    std::vector<std::string> names_;
    int defaultRank_ = 0;
};

}  // namespace engine
