#include "app/input_script.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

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
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error(file + ": cannot be read");
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(file + ": not valid JSON (" + e.what() + ")");
    }
    auto fail = [&](const std::string& pointer, const std::string& what) {
        throw std::runtime_error(file + ": " + pointer + ": " + what);
    };
    if (!doc.is_object() || !doc.contains("steps") || !doc["steps"].is_array()) {
        fail("/steps", "expected an array of steps");
    }
    InputScript script;
    const auto& steps = doc["steps"];
    for (size_t i = 0; i < steps.size(); ++i) {
        std::string ptr = "/steps/" + std::to_string(i);
        const auto& s = steps[i];
        if (!s.is_object()) {
            fail(ptr, "expected an object");
        }
        InputStep step;
        if (!s.contains("at") || !s["at"].is_number() || s["at"].get<double>() < 0.0) {
            fail(ptr + "/at", "expected a number of seconds >= 0");
        }
        step.at = s["at"].get<double>();
        int kinds = 0;
        for (auto k : {InputStep::Kind::press, InputStep::Kind::release, InputStep::Kind::click}) {
            if (s.contains(kindName(k))) {
                ++kinds;
                const auto& v = s[kindName(k)];
                if (!v.is_string() || v.get<std::string>().empty()) {
                    fail(ptr + "/" + kindName(k), "expected a non-empty name");
                }
                step.kind = k;
                step.target = v.get<std::string>();
            }
        }
        if (kinds != 1) {
            fail(ptr, "expected exactly one of press, release, click");
        }
        for (auto& [key, v] : s.items()) {
            if (key != "at" && key != "press" && key != "release" && key != "click") {
                fail(ptr + "/" + key, "unknown key");
            }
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
