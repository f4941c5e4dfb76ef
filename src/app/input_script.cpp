#include "app/input_script.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/assets/json_file.hpp"
#include "engine/base/log.hpp"
#include "engine/input/virtual_buttons.hpp"

namespace app {
namespace {

const char* kindName(InputStep::Kind k) {
    switch (k) {
        case InputStep::Kind::press:
            return "press";
        case InputStep::Kind::release:
            return "release";
        case InputStep::Kind::click:
            return "click";
    }
    return "press";
}

}  // namespace

InputScript InputScript::load(const std::string& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        throw std::runtime_error(
            file + ": " + (std::filesystem::exists(file, ec) ? "not a file" : "no such file"));
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in || in.bad()) {
        throw std::runtime_error(file + ": cannot be read");
    }
    return parse(text.str(), file);
}

bool InputScript::knownAction(std::string_view name) {
    // The virtual buttons the game reads, and raw keys and mouse buttons by their SDL names.
    for (std::string_view button : {"gas", "Direc", "Reset"}) {
        if (name == button) {
            return true;
        }
    }
    for (std::string_view prefix : {"key:", "mouse:"}) {
        if (name.size() > prefix.size() && name.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

InputScript InputScript::parse(std::string_view text, const std::string& file) {
    // The data files' parser: repeated keys, runaway nesting and out-of-range numbers are
    // refused with the file and pointer.
    engine::Json doc = engine::parseJson(text, file);
    auto fail = [&](const std::string& pointer, const std::string& what) {
        throw engine::DataError(file, pointer, what);
    };
    if (!doc.is_object()) {
        fail("", "expected {\"steps\": [...]}");
    }
    for (auto& [key, v] : doc.items()) {
        if (key != "steps") {
            fail(engine::childPointer("", key), "unknown key '" + key + "'");
        }
    }
    if (!doc.contains("steps") || !doc["steps"].is_array()) {
        fail("/steps", "expected an array of steps");
    }
    InputScript script;
    const auto& steps = doc["steps"];
    for (size_t i = 0; i < steps.size(); ++i) {
        std::string ptr = engine::childPointer("/steps", i);
        const auto& s = steps[i];
        if (!s.is_object()) {
            fail(ptr, "expected an object");
        }
        for (auto& [key, v] : s.items()) {
            if (key != "at" && key != "press" && key != "release" && key != "click") {
                fail(engine::childPointer(ptr, key), "unknown key '" + key + "'");
            }
        }
        InputStep step;
        auto at = s.find("at");
        if (at == s.end() || !at->is_number() || !(at->get<double>() >= 0.0) ||
            !(at->get<double>() <= kMaxAt)) {
            fail(ptr + "/at", "expected a number of seconds from 0 to 10000000");
        }
        step.at = at->get<double>();
        int kinds = 0;
        for (auto k : {InputStep::Kind::press, InputStep::Kind::release, InputStep::Kind::click}) {
            auto v = s.find(kindName(k));
            if (v == s.end()) {
                continue;
            }
            ++kinds;
            std::string p = ptr + "/" + kindName(k);
            if (!v->is_string() || v->get<std::string>().empty()) {
                fail(p, "expected a non-empty name");
            }
            step.kind = k;
            step.target = v->get<std::string>();
            if (k != InputStep::Kind::click && !knownAction(step.target)) {
                fail(p, "unknown action '" + step.target +
                            "' (gas, Direc, Reset, key:<key name> or mouse:<button>)");
            }
        }
        if (kinds != 1) {
            fail(ptr, "expected exactly one of press, release, click");
        }
        script.steps_.push_back(std::move(step));
    }
    // Same-time steps keep file order.
    std::stable_sort(script.steps_.begin(), script.steps_.end(),
                     [](const InputStep& a, const InputStep& b) { return a.at < b.at; });
    return script;
}

void InputScript::play(double now, engine::VirtualButtons& input) {
    // A hair of tolerance: frame times are sums of 1/60.
    while (next_ < steps_.size() && steps_[next_].at <= now + 1e-9) {
        const InputStep& s = steps_[next_++];
        switch (s.kind) {
            case InputStep::Kind::press:
                input.press(s.target);
                break;
            case InputStep::Kind::release:
                input.release(s.target);
                break;
            case InputStep::Kind::click:
                if (!input.click(s.target)) {
                    engine::log::warn("input: no active widget named " + s.target);
                }
                break;
        }
    }
}

void InputRecorder::add(double at, InputStep::Kind kind, std::string target) {
    steps_.push_back({at, kind, std::move(target)});
}

std::string InputRecorder::save(const std::string& file) const {
    nlohmann::json steps = nlohmann::json::array();
    for (const InputStep& s : steps_) {
        steps.push_back({{"at", s.at}, {kindName(s.kind), s.target}});
    }
    std::ofstream out(file);
    if (!out) {
        return "cannot write " + file;
    }
    out << nlohmann::json{{"steps", steps}}.dump(2) << "\n";
    return out ? std::string() : "cannot write " + file;
}

}  // namespace app
