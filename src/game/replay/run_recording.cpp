/*
 * Takes a snapshot of the engine's clock, random state and store, and converts it to and from
 * JSON. fromJson checks each part before copying it, so restorePrefs can read the entries without
 * testing them again. The key names and type tags must stay the same on the writing and the
 * reading side, or stored recordings stop loading.
 */
#include "game/replay/run_recording.hpp"

#include <variant>

#include "engine/engine.hpp"
#include "engine/storage/pref_store.hpp"

namespace game::replay {

namespace {

nlohmann::json clockJson(const engine::Time::State& c) {
    return {{"timeScale", c.timeScale},
            {"fixedDeltaTime", c.fixedDeltaTime},
            {"deltaTime", c.deltaTime},
            {"unscaledDeltaTime", c.unscaledDeltaTime},
            {"smoothDeltaTime", c.smoothDeltaTime},
            {"time", c.time},
            {"fixedTime", c.fixedTime},
            {"unscaledTime", c.unscaledTime},
            {"accumulator", c.accumulator},
            {"frameCount", c.frameCount}};
}

// The && chain stops at the first field that is absent or not a number, leaving c partly filled.
// fromJson therefore reads into a local recording that it drops on failure.
bool readClock(const nlohmann::json& j, engine::Time::State& c) {
    if (!j.is_object()) {
        return false;
    }
    auto num = [&](const char* k, auto& out) {
        if (!j.contains(k) || !j[k].is_number()) {
            return false;
        }
        out = j[k].get<std::remove_reference_t<decltype(out)>>();
        return true;
    };
    return num("timeScale", c.timeScale) && num("fixedDeltaTime", c.fixedDeltaTime) &&
           num("deltaTime", c.deltaTime) && num("unscaledDeltaTime", c.unscaledDeltaTime) &&
           num("smoothDeltaTime", c.smoothDeltaTime) && num("time", c.time) &&
           num("fixedTime", c.fixedTime) && num("unscaledTime", c.unscaledTime) &&
           num("accumulator", c.accumulator) && num("frameCount", c.frameCount);
}

// An entry is a triple such as ["coins", "i", 120]. The value has to match its tag, so ["coins",
// "i", 1.5] fails, while "f" also takes a whole number. An unknown tag fails and an empty list
// passes.
bool validPrefs(const nlohmann::json& prefs) {
    if (!prefs.is_array()) {
        return false;
    }
    for (const auto& p : prefs) {
        if (!p.is_array() || p.size() != 3 || !p[0].is_string() || !p[1].is_string()) {
            return false;
        }
        const std::string type = p[1].get<std::string>();
        const bool ok = (type == "i" && p[2].is_number_integer()) ||
                        (type == "f" && p[2].is_number()) || (type == "s" && p[2].is_string());
        if (!ok) {
            return false;
        }
    }
    return true;
}

// The shape the input script loader takes in full later; here enough to count frames.
bool validInput(const nlohmann::json& input) {
    if (!input.is_object() || !input.contains("steps") || !input["steps"].is_array() ||
        !input.contains("frameTimes") || !input["frameTimes"].is_array()) {
        return false;
    }
    // Each entry pairs a number not below zero with a whole number of at least 1: [0.02, 3]
    // passes, [0.02, 0] does not. The type tests come before get(), which throws on a value of the
    // wrong type.
    for (const auto& r : input["frameTimes"]) {
        if (!r.is_array() || r.size() != 2 || !r[0].is_number() || r[0].get<double>() < 0.0 ||
            !r[1].is_number_integer() || r[1].get<long>() < 1) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool isGhostKey(std::string_view key) {
    // Searching back from position 0 can match only at the very start, so "ghost_LV3" counts and
    // "my_ghost_LV3" does not.
    return key.rfind(kGhostKeyPrefix, 0) == 0;
}

RunRecording RunRecording::capture(engine::Engine& engine, const std::string& scene) {
    RunRecording r;
    r.scene = scene;
    r.clock = engine.time().state();
    r.random = engine.random().state();
    for (const auto& [key, value] : engine.prefs().all()) {
        if (isGhostKey(key)) {
            continue;
        }
        std::visit(
            [&, k = key](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // The tag follows the type the store holds, not the look of the value, so a float
                // 2.0 is tagged "f" and goes back through setFloat.
                const char* type = std::is_same_v<V, int>     ? "i"
                                   : std::is_same_v<V, float> ? "f"
                                                              : "s";
                r.prefs.push_back({k, type, v});
            },
            value);
    }
    return r;
}

// Sets the recorded keys and removes no others, which is why it expects a fresh store. A tag other
// than "i" or "f" is read as a string; for a loaded recording validPrefs has already ruled out
// anything but "s" there.
void RunRecording::restorePrefs(engine::PrefStore& store) const {
    for (const auto& p : prefs) {
        const std::string key = p[0].get<std::string>();
        const std::string type = p[1].get<std::string>();
        if (type == "i") {
            store.setInt(key, p[2].get<int>());
        } else if (type == "f") {
            store.setFloat(key, p[2].get<float>());
        } else {
            store.setString(key, p[2].get<std::string>());
        }
    }
}

nlohmann::json RunRecording::toJson() const {
    return {{"scene", scene},
            {"clock", clockJson(clock)},
            {"random", random},
            {"prefs", prefs},
            {"input", input}};
}

// Reports only the first fault it meets and leaves error alone on success. contains() comes before
// each [] because reading a missing key of a const document is undefined.
std::optional<RunRecording> RunRecording::fromJson(const nlohmann::json& doc, std::string& error) {
    RunRecording r;
    if (!doc.is_object()) {
        error = "the run is not an object";
        return std::nullopt;
    }
    if (!doc.contains("scene") || !doc["scene"].is_string() ||
        doc["scene"].get<std::string>().empty()) {
        error = "the run names no level";
        return std::nullopt;
    }
    r.scene = doc["scene"].get<std::string>();
    if (!doc.contains("clock") || !readClock(doc["clock"], r.clock)) {
        error = "the run's clock is incomplete";
        return std::nullopt;
    }
    // Restoring into a throwaway generator tests the state text without disturbing any engine's
    // own generator.
    engine::Random probe;
    if (!doc.contains("random") || !doc["random"].is_string() ||
        !probe.restore(doc["random"].get<std::string>())) {
        error = "the run's random state is unreadable";
        return std::nullopt;
    }
    r.random = doc["random"].get<std::string>();
    if (!doc.contains("prefs") || !validPrefs(doc["prefs"])) {
        error = "the run's store is malformed";
        return std::nullopt;
    }
    r.prefs = doc["prefs"];
    if (!doc.contains("input") || !validInput(doc["input"])) {
        error = "the run's input is malformed";
        return std::nullopt;
    }
    r.input = doc["input"];
    return r;
}

}  // namespace game::replay
