/*
 * Looks the value up in the registered enum table, falling back to its number when unlisted.
 */
#include "game/core/event_id.hpp"

#include <string>

namespace game {

std::string eventIdName(EventID id) {
    int v = static_cast<int>(id);
    if (const std::string* n = engine::EnumTraits<EventID>::info().nameOf(v)) {
        return *n;
    }
    return "EventID(" + std::to_string(v) + ")";
}

}  // namespace game
