/*
 * Works out gold from a run record without keeping any state: the base formula, the vehicle
 * percentage and the goal bonus are separate steps that callers combine. Results pass through the
 * gold helpers for clamping and adding.
 */
#include "game/run/race_stats.hpp"

#include <cmath>

#include "game/core/gold_math.hpp"

namespace game {

// For 1234 and 5 the remainder 4 is removed, giving 1230. percistance must not be zero, as fmod
// would then yield NaN.
int RoundToPercistence(float value, int percistance) {
    const float cut = value - std::fmod(value, static_cast<float>(percistance));
    return clampGold(std::round(static_cast<double>(cut)));
}

int defaultGoldFormula(const RaceStats& stats, float levelMoneyModifier) {
    // Single precision throughout, in the bracketing the payouts were tuned with.
    const float goalPoints = stats.reachedLevelGoal ? 1500.0f : 0.0f;
    const float base =
        stats.maxHeight * 20.0f +
        (stats.maxDistance * 10.0f +
         (stats.airTime * 50.0f + 0.0f + static_cast<float>(stats.fracturesCount) * 150.0f)) +
        goalPoints + static_cast<float>(stats.additionalMoneyCollected);
    // Written as a negated test so that NaN also pays 0, as zero and negative sums do.
    if (!(base > 0.0f)) {
        return 0;
    }
    // Height 10, distance 50, air time 4 and 2 fractures give a base of 1200; raised to 1.3 and
    // divided by 200 that is about 50.3, so a modifier of 1 pays 50.
    const float value = std::pow(base, 1.3f) / 200.0f * levelMoneyModifier;
    return RoundToPercistence(value, 5);
}

int goldWithCarBonus(int totalMoneyEarned, int bonusGoldPecent) {
    // 1250 gold at 10 percent counts 12 hundreds, adding 120 for 1370. The product is 64-bit so it
    // cannot overflow before addGold.
    return addGold(totalMoneyEarned, int64_t{bonusGoldPecent} * (totalMoneyEarned / 100));
}

int goalBonus(const LevelGoal& goal, int buildIndex) {
    if (goal.progress != GoalProgress::completed) {
        return 0;
    }
    // The factor is one less than the build index: reward 10, numStats 3 and index 4 give 90,
    // while index 1 gives nothing.
    const float bonus = goal.goalReward * static_cast<float>(goal.Stats.numStats) *
                        static_cast<float>(buildIndex - 1);
    return clampGold(std::trunc(static_cast<double>(bonus)));
}

}  // namespace game
