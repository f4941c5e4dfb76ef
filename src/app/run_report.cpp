/*
 * Builds the run report as a JSON tree, cleans its strings and writes it out. The text is complete
 * before the file is opened, so an exception while building cannot truncate an earlier report.
 * Without an engine the report is still written, with the fallback scene, 0 seconds, empty prefs
 * and no sections.
 */
#include "app/run_report.hpp"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/log.hpp"
#include "engine/base/utf8.hpp"
#include "engine/engine.hpp"
#include "engine/storage/pref_store.hpp"

namespace app {
namespace {

// Every string of the report (store keys and values, log, game sections) made valid UTF-8, so
// that writing it cannot throw.
nlohmann::ordered_json cleaned(const nlohmann::ordered_json& v) {
    if (v.is_string()) {
        return engine::validUtf8(v.get_ref<const std::string&>());
    }
    if (v.is_array()) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const auto& e : v) {
            out.push_back(cleaned(e));
        }
        return out;
    }
    if (v.is_object()) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        // Keys need cleaning as well as values. Should two keys become equal, the later one
        // replaces the earlier.
        for (const auto& [k, e] : v.items()) {
            out[engine::validUtf8(k)] = cleaned(e);
        }
        return out;
    }
    return v;
}

// Clock sums of 1/60 carry float noise; a report states times to the microsecond.
double tidy(double seconds) {
    // For example, 0.30000000000000004 is scaled to about 300000, rounded, and comes back as 0.3.
    return std::round(seconds * 1e6) / 1e6;
}

}  // namespace

std::string writeRunReport(const std::string& file, engine::Engine* engine,
                           const RunOutcome& outcome, const std::string& fallbackScene) {
    using nlohmann::json;
    // ordered_json keeps the documented key order; sections follow in name order.
    nlohmann::ordered_json r;
    r["version"] = 1;
    r["scene"] = engine && !engine->scenes().activeSceneName().empty()
                     ? engine->scenes().activeSceneName()
                     : fallbackScene;
    r["frames"] = outcome.frames;
    r["seconds"] = engine ? tidy(engine->time().unscaledTimeExact()) : 0.0;
    r["seed"] = outcome.seed;
    r["exit"] = outcome.exit;
    // No error is written as null, not as an empty string.
    r["error"] = outcome.error.empty() ? nlohmann::ordered_json(nullptr)
                                       : nlohmann::ordered_json(outcome.error);
    r["log"] = nlohmann::ordered_json::array();
    if (outcome.log) {
        for (const auto& e : *outcome.log) {
            r["log"].push_back(
                {{"t", tidy(e.t)}, {"level", engine::log::levelName(e.level)}, {"msg", e.msg}});
        }
    }
    r["prefs"] = nlohmann::ordered_json::object();
    if (engine) {
        for (auto& [key, value] : engine->prefs().all()) {
            // visit passes on the value in its stored type, so an int stays a JSON integer and a
            // string a string.
            std::visit([&, k = key](const auto& v) { r["prefs"][k] = v; }, value);
        }
        for (auto& [name, section] : engine->reportSections()) {
            json out;
            section(out);
            // The section fills a plain json, which sorts its keys, and going through text turns
            // it into ordered_json. The replace handler keeps dump from throwing on invalid UTF-8.
            // A section named like a field above would overwrite that field.
            r[name] = nlohmann::ordered_json::parse(
                out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        }
    }
    std::string text =
        cleaned(r).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::ofstream f(file);
    if (!f) {
        return "cannot write the report " + file;
    }
    f << text << "\n";
    return f ? std::string() : "cannot write the report " + file;
}

}  // namespace app
