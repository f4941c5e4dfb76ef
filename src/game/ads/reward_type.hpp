/*
 * Defines the rewards and their text names; the switch and the enum table at the end list them
 * separately, so a new value must go into both.
 */
#pragma once

#include "engine/scene/type_info.hpp"

namespace game {

// What a rewarded video pays for.
enum class RewardType { ForCoin = 0, ForFreeTrial = 1, Forx2Coin = 2 };

inline const char* rewardTypeName(RewardType type) {
    switch (type) {
        case RewardType::ForCoin:
            return "ForCoin";
        case RewardType::ForFreeTrial:
            return "ForFreeTrial";
        case RewardType::Forx2Coin:
            return "Forx2Coin";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "ForCoin";
}

}  // namespace game

RAGDRIVE_ENUM(game::RewardType, {{"ForCoin", 0}, {"ForFreeTrial", 1}, {"Forx2Coin", 2}})
