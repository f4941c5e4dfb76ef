#include "engine/assets/json_file.hpp"

#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace engine {

namespace {

// Follows the parser to name a repeated key by its pointer: the library keeps the last value
// silently, and a key written twice is as much a typo as an unknown one. It also bounds the
// nesting, which every later reader walks recursively, and says where a parse error happened.
// Keys are only counted (an object with fewer members than keys held a repeat); the text is
// then parsed again with every key remembered to name the repeat, which costs a set insert
// per key and so is kept for files that have one.
class ParseTracker {
public:
    struct RepeatSeen {};

    ParseTracker(const std::string& file, bool nameRepeats)
        : file_(file), nameRepeats_(nameRepeats) {}

    bool operator()(int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
                enter(true);
                break;
            case Json::parse_event_t::array_start:
                enter(false);
                break;
            case Json::parse_event_t::object_end:
                if (!nameRepeats_ && frames_.back().keyCount != parsed.size()) {
                    throw RepeatSeen{};
                }
                frames_.pop_back();
                valueDone();
                break;
            case Json::parse_event_t::array_end:
                frames_.pop_back();
                valueDone();
                break;
            case Json::parse_event_t::key: {
                Frame& top = frames_.back();
                top.key = parsed.get_ref<const std::string&>();
                ++top.keyCount;
                if (nameRepeats_ && !top.keys.insert(top.key).second) {
                    throw DataError(file_, pointer(), "key '" + top.key + "' appears twice");
                }
                break;
            }
            case Json::parse_event_t::value:
                valueDone();
                break;
        }
        return true;
    }

    std::string pointer() const {
        std::string p;
        for (const Frame& f : frames_) {
            p = f.object ? childPointer(p, f.key) : childPointer(p, f.index);
        }
        return p;
    }

private:
    void enter(bool isObject) {
        if (frames_.size() >= kMaxJsonDepth) {
            throw DataError(file_, pointer(),
                            "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        }
        frames_.emplace_back(isObject);
    }

    struct Frame {
        explicit Frame(bool isObject) : object(isObject) {}
        bool object;
        std::string key;
        size_t index = 0;
        size_t keyCount = 0;
        std::set<std::string> keys;
    };

    void valueDone() {
        if (!frames_.empty() && !frames_.back().object) {
            ++frames_.back().index;
        }
    }

    const std::string& file_;
    bool nameRepeats_;
    std::vector<Frame> frames_;
};

Json parseWith(std::string_view text, const std::string& file, bool nameRepeats) {
    ParseTracker tracker(file, nameRepeats);
    try {
        return Json::parse(text.begin(), text.end(),
                           [&tracker](int depth, Json::parse_event_t event, Json& parsed) {
                               return tracker(depth, event, parsed);
                           });
    } catch (const Json::parse_error& e) {
        throw DataError(file, "",
                        withoutLibraryPrefix(e.what()) + " (byte " + std::to_string(e.byte) + ")");
    } catch (const Json::exception& e) {
        // A number too large for a double, for one: the tracker knows where the parser was.
        throw DataError(file, tracker.pointer(), withoutLibraryPrefix(e.what()));
    }
}

}  // namespace

Json parseJson(std::string_view text, const std::string& file) {
    try {
        return parseWith(text, file, false);
    } catch (const ParseTracker::RepeatSeen&) {
    } catch (const DataError&) {
        // Reported as before: a repeated key ahead of the error is the first problem.
    }
    return parseWith(text, file, true);
}

std::string withoutLibraryPrefix(std::string what) {
    // "[json.exception.parse_error.101] parse error at line 1..." keeps its own text only.
    if (what.rfind("[json.exception.", 0) == 0) {
        if (auto cut = what.find("] "); cut != std::string::npos) {
            what = what.substr(cut + 2);
        }
    }
    return what;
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
