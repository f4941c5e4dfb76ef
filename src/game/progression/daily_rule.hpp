#pragma once

#include <cstdint>
#include <optional>

namespace game::daily_rule {

enum class Outcome { neverClaimed, tooSoon, nextDay, restartAfterLast, reset, noRewards };

struct Verdict {
    int availableReward = 0;  // the day that may be claimed now, 0 = none
    int lastReward = 0;       // the day last claimed as the calendar goes on from it
    int64_t hoursSince = 0;   // whole hours since the last claim (negative: clock set back)
    Outcome outcome = Outcome::neverClaimed;
};

// The calendar's day rule. The hours since the last claim count by their absolute value, so a
// clock set back counts like one set forward. A stored day outside the calendar (a shortened
// list, a damaged store) starts it again at day 1.
Verdict evaluate(std::optional<int64_t> lastClaimTicks, int64_t nowTicks, int lastReward,
                 int rewardCount);

}  // namespace game::daily_rule
