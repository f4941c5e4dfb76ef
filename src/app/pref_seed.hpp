#pragma once

#include <string>
#include <string_view>

namespace engine {
class PrefStore;
}

namespace app {

// Applies one --pref KEY=VALUE. VALUE is typed by a prefix (i:, f:, s:) or, untyped, an int
// if it parses as one, else a float, else a string. Returns an error message, empty on success.
std::string applyPrefSeed(engine::PrefStore& store, std::string_view assignment);

}  // namespace app
