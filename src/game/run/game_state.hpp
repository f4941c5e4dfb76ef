#pragma once

#include <cstdint>

#include "engine/scene/type_info.hpp"

namespace game {

// Phase of one run. Statistics, contacts, throttle and rest detection count only in gameplay.
enum class GameState : int32_t { before_gameplay = 0, gameplay = 1, after_gameplay = 2 };

const char* gameStateName(GameState state);

}  // namespace game

RAGDRIVE_ENUM(game::GameState, {{"before_gameplay", 0}, {"gameplay", 1}, {"after_gameplay", 2}})
