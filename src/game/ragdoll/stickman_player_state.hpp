/*
 * Life state whose numbers must agree between the enum and its registration.
 */
#pragma once

#include <cstdint>

#include "engine/scene/type_info.hpp"

namespace game {

enum class StickmanPlayerState : int32_t { alive = 0, dead = 1 };

}  // namespace game

RAGDRIVE_ENUM(game::StickmanPlayerState, {{"alive", 0}, {"dead", 1}})
