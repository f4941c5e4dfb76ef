#include "engine/assets/json_file.hpp"

#include <fstream>
#include <sstream>

namespace engine {

Json parseJson(std::string_view text, const std::string& file) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // Drop the library's "[json.exception.parse_error.101] " prefix; its own text already
        // gives line and column.
        std::string what = e.what();
        if (auto cut = what.find("] "); cut != std::string::npos) {
            what = what.substr(cut + 2);
        }
        throw DataError(file, "", what + " (byte " + std::to_string(e.byte) + ")");
    }
}

Json readJsonFile(const std::filesystem::path& root, const std::string& file) {
    std::ifstream in(root / file, std::ios::binary);
    if (!in) {
        throw DataError(file, "", "cannot open file");
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        throw DataError(file, "", "cannot read file");
    }
    return parseJson(text.str(), file);
}

bool checkFormat(const Json& doc, const std::string& file, ErrorSink& errors) {
    if (!doc.is_object()) {
        errors.report(file, "", "expected an object at the top, found " + describeJson(doc));
        return false;
    }
    auto it = doc.find("format");
    if (it == doc.end()) {
        errors.report(file, "", "missing \"format\": " + std::to_string(kFormatVersion));
        return false;
    }
    if (!it->is_number_integer()) {
        errors.report(file, "/format", "expected integer, found " + describeJson(*it));
        return false;
    }
    if (it->get<int64_t>() != kFormatVersion) {
        errors.report(file, "/format",
                      "format " + it->dump() + " is not readable (this build reads format " +
                          std::to_string(kFormatVersion) + ")");
        return false;
    }
    return true;
}

}  // namespace engine
