/*
 * Picks the day that may be claimed from the last claim's time and day, keeping no state of its
 * own.
 */
#include "game/progression/daily_rule.hpp"

#include "game/platform/clock_text.hpp"

namespace game::daily_rule {

Verdict evaluate(std::optional<int64_t> lastClaimTicks, int64_t nowTicks, int lastReward,
                 int rewardCount) {
    Verdict v;
    v.lastReward = lastReward;
    if (rewardCount <= 0) {
        v.outcome = Outcome::noRewards;
        return v;
    }
    if (!lastClaimTicks) {
        v.availableReward = 1;
        return v;
    }
    const int64_t diff = nowTicks - *lastClaimTicks;
    v.hoursSince = diff / clock_text::kTicksPerHour;
    const int64_t hours = v.hoursSince < 0 ? -v.hoursSince : v.hoursSince;
    // Both divisions drop the remainder: 23 h 59 min is day 0 and too soon, 30 h is day 1, 48 h is
    // day 2 and starts over.
    const int64_t days = hours / 24;
    if (days == 0) {
        v.outcome = Outcome::tooSoon;
    } else if (days == 1) {
        // With 7 rewards, last day 3 offers day 4, while last day 7 offers day 1 again.
        if (lastReward >= rewardCount || lastReward < 0) {
            v.availableReward = 1;
            v.lastReward = 0;
            v.outcome = Outcome::restartAfterLast;
        } else {
            v.availableReward = lastReward + 1;
            v.outcome = Outcome::nextDay;
        }
    } else {
        v.availableReward = 1;
        v.lastReward = 0;
        v.outcome = Outcome::reset;
    }
    return v;
}

}  // namespace game::daily_rule
