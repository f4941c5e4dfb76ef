/*
 * Puts one KEY=VALUE assignment into the preference store. applyPrefSeed splits the text, picks
 * int, float or string from the prefix or, without one, from what the value parses as, and makes a
 * single write. The checks come before that write, so a refused assignment leaves the store
 * untouched and returns a message instead. The key tables are consulted for prefixed values only.
 */
#include "app/pref_seed.hpp"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/storage/pref_store.hpp"
#include "game/core/storage_local.hpp"
#include "game/run/run_ads.hpp"
#include "game/settings/game_settings.hpp"

namespace app {
namespace {

// The order matters: checkKnownType uses these values as indexes into its `names` array.
enum class Type { Int, Float, String };

// Keys the game reads as one type: seeding another would be ignored with a warning at the
// first read, so a typed seed of the wrong type is refused at once.
struct KnownKey {
    std::string_view key;
    Type type;
};
constexpr KnownKey kKnownKeys[] = {
    {game::storage_keys::money, Type::Int},
    {game::storage_keys::lang, Type::String},
    {game::storage_keys::sizeCamera, Type::Float},
    {"blood-enabled", Type::Int},
    {game::run_ads::kRewardReadyKey, Type::Int},
    {game::run_ads::kRewardOutcomeKey, Type::Int},
    {"ISFREETRIAL", Type::Int},
    {"isInMenu", Type::Int},
    {"sound-", Type::Int},
    {"CurrentLevel", Type::String},
    {game::settings::keys::musicVolume, Type::Float},
    {game::settings::keys::effectsVolume, Type::Float},
    {game::settings::keys::fullscreen, Type::Int},
    {game::settings::keys::ghost, Type::Int},
    {"key-gas", Type::String},
    {"key-aim", Type::String},
    {"key-brake", Type::String},
    {"key-reset", Type::String},
    {"key-pause", Type::String},
};

// Families of flags the game reads as ints: purchases, equipment, maps, seen previews.
constexpr std::string_view kIntPrefixes[] = {"Car_isBuyed", "Car_Equip", "Maps_",
                                             "CameraCenimatic_"};
constexpr std::string_view kIntSuffixes[] = {"IsBuyed", "Equiped"};

// Looks for an exact key first, then for a family by prefix or suffix. No result means the key is
// in none of the tables, and checkKnownType then accepts whatever type was given.
std::optional<Type> knownType(std::string_view key) {
    for (const KnownKey& k : kKnownKeys) {
        if (k.key == key) {
            return k.type;
        }
    }
    for (std::string_view prefix : kIntPrefixes) {
        // The key must be longer than the prefix: "Maps_2" is an int flag, while a bare "Maps_"
        // names no member of the family and stays unknown. The suffix test below works the same
        // way.
        if (key.size() > prefix.size() && key.substr(0, prefix.size()) == prefix) {
            return Type::Int;
        }
    }
    for (std::string_view suffix : kIntSuffixes) {
        if (key.size() > suffix.size() && key.substr(key.size() - suffix.size()) == suffix) {
            return Type::Int;
        }
    }
    return std::nullopt;
}

std::string checkKnownType(const std::string& key, Type given) {
    constexpr const char* names[] = {"i: (int)", "f: (float)", "s: (string)"};
    std::optional<Type> known = knownType(key);
    if (known && *known != given) {
        return "--pref " + key + ": the game reads it as " + names[static_cast<int>(*known)] +
               ", not " + names[static_cast<int>(given)];
    }
    return {};
}

bool parseInt(std::string_view s, int& out) {
    // The whole text must be used up, so "7x" fails. A number too large for int fails as well;
    // untyped, it then goes on to parseFloat, so 99999999999 is stored as a float.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

bool parseFloat(std::string_view s, float& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars accepts "inf" and "nan", hence the isfinite test. After "f:" they are an error;
    // untyped, they end up stored as strings.
    return ec == std::errc() && p == s.data() + s.size() && !s.empty() && std::isfinite(out);
}

// Both paths that store an int call this, so "i:-5" and a plain "-5" are refused alike for the
// money key.
std::string checkGold(const std::string& key, int v) {
    if (key == game::storage_keys::money && v < 0) {
        return "--pref " + key + ": a balance is never below 0, got " + std::to_string(v);
    }
    return {};
}

}  // namespace

std::string applyPrefSeed(engine::PrefStore& store, std::string_view assignment) {
    // Only the first '=' splits, so "a=b=c" gives key "a" and value "b=c". An empty key is
    // refused, but an empty value is allowed: "a=" fails both number parses and stores an empty
    // string.
    size_t eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0) {
        return "--pref needs KEY=VALUE, got '" + std::string(assignment) + "'";
    }
    std::string key(assignment.substr(0, eq));
    std::string_view value = assignment.substr(eq + 1);
    // substr clamps its length, so a value shorter than the prefix simply does not match.
    auto typed = [&](std::string_view prefix) { return value.substr(0, prefix.size()) == prefix; };
    if (typed("i:") || typed("f:") || typed("s:")) {
        Type given = typed("i:") ? Type::Int : typed("f:") ? Type::Float : Type::String;
        if (std::string err = checkKnownType(key, given); !err.empty()) {
            return err;
        }
    }
    if (typed("i:")) {
        int v = 0;
        if (!parseInt(value.substr(2), v)) {
            return "--pref " + key + ": '" + std::string(value.substr(2)) + "' is not an int";
        }
        if (std::string err = checkGold(key, v); !err.empty()) {
            return err;
        }
        store.setInt(key, v);
    } else if (typed("f:")) {
        float v = 0;
        if (!parseFloat(value.substr(2), v)) {
            return "--pref " + key + ": '" + std::string(value.substr(2)) + "' is not a float";
        }
        store.setFloat(key, v);
    } else if (typed("s:")) {
        // The prefix keeps text that looks like a number a string: "s:7" stores "7", where an
        // untyped 7 would become an int.
        store.setString(key, value.substr(2));
    } else {
        int i = 0;
        float f = 0;
        // Int has to be tried before float, because parseFloat would accept "7" too; "1.5" stops
        // parseInt at the dot and falls through.
        if (parseInt(value, i)) {
            if (std::string err = checkGold(key, i); !err.empty()) {
                return err;
            }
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
