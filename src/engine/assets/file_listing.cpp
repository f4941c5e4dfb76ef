/*
 * Lists files as asset-style paths by walking one folder, or its whole tree, through a shared
 * filter and sorting the result.
 */
#include "engine/assets/file_listing.hpp"

#include <algorithm>

namespace engine {

namespace fs = std::filesystem;

std::vector<std::string> listFilesWithExtension(const fs::path& base, const fs::path& dir,
                                                std::string_view extension, bool subfolders,
                                                std::error_code& ec) {
    std::vector<std::string> out;
    if (!fs::is_directory(dir, ec)) {
        ec.clear();  // a folder that is not there simply holds nothing
        return out;
    }
    auto add = [&](const fs::directory_entry& e) {
        if (e.is_regular_file() && e.path().extension() == extension) {
            std::string rel = e.path().lexically_relative(base).generic_string();
            // Cuts exactly the matched extension: "Car/a.json" with ".json" becomes "Car/a". Dots
            // earlier in the name stay.
            out.push_back(rel.substr(0, rel.size() - extension.size()));
        }
    };
    if (subfolders) {
        for (const auto& e : fs::recursive_directory_iterator(dir, ec)) {
            add(e);
        }
    } else {
        for (const auto& e : fs::directory_iterator(dir, ec)) {
            add(e);
        }
    }
    // Directory iteration has no guaranteed order, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
