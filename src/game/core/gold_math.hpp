#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

// Gold never wraps and never goes below zero: balances, payouts and the sums that make them
// saturate at 0 and at the largest int, whatever the store, the data or a long run hold.
inline int clampGold(double value) {
    if (!(value > 0.0)) {
        return 0;  // NaN too
    }
    constexpr double kMax = std::numeric_limits<int>::max();
    return value >= kMax ? std::numeric_limits<int>::max() : static_cast<int>(value);
}

inline int addGold(int balance, int64_t change) {
    return clampGold(static_cast<double>(static_cast<int64_t>(balance) + change));
}

}  // namespace game
