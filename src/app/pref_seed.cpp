#include "app/pref_seed.hpp"

#include <charconv>
#include <cmath>

#include "engine/storage/pref_store.hpp"

namespace app {
namespace {

bool parseInt(std::string_view s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

bool parseFloat(std::string_view s, float& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty() && std::isfinite(out);
}

}  // namespace

std::string applyPrefSeed(engine::PrefStore& store, std::string_view assignment) {
    size_t eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0) {
        return "--pref needs KEY=VALUE, got '" + std::string(assignment) + "'";
    }
    std::string key(assignment.substr(0, eq));
    std::string_view value = assignment.substr(eq + 1);
    auto typed = [&](std::string_view prefix) { return value.substr(0, prefix.size()) == prefix; };
    if (typed("i:")) {
        int v = 0;
        if (!parseInt(value.substr(2), v)) {
            return "--pref " + key + ": '" + std::string(value.substr(2)) + "' is not an int";
        }
        store.setInt(key, v);
    } else if (typed("f:")) {
        float v = 0;
        if (!parseFloat(value.substr(2), v)) {
            return "--pref " + key + ": '" + std::string(value.substr(2)) + "' is not a float";
        }
        store.setFloat(key, v);
    } else if (typed("s:")) {
        store.setString(key, value.substr(2));
    } else {
        int i = 0;
        float f = 0;
        if (parseInt(value, i)) {
            store.setInt(key, i);
        } else if (parseFloat(value, f)) {
            store.setFloat(key, f);
        } else {
            store.setString(key, value);
        }
    }
    return {};
}

}  // namespace app
