// The distribution the balance command prints.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "app/balance_stats.hpp"

namespace {

using app::BalanceResult;

// The 90th percentile is the value at rank 0.9 n, rounded up: rank 9 of ten values, and rank 4 of
// four since 3.6 rounds up. The median of an even count is the mean of the middle two, so 1, 2, 3,
// 4 gives 2.5. The inputs are unsorted on purpose.
TEST(BalanceStats, SpreadTakesNearestRankPercentiles) {
    struct Case {
        std::vector<double> values;
        double min, median, p90, max;
    };
    const Case cases[] = {
        {{5}, 5, 5, 5, 5},
        {{4, 1, 3, 2}, 1, 2.5, 4, 4},
        {{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 1, 5.5, 9, 10},
        {{3, 1, 2}, 1, 2, 3, 3},
        {{0, 0, 0, 100}, 0, 0, 100, 100},
    };
    for (const Case& c : cases) {
        const app::Spread s = app::spreadOf(c.values);
        EXPECT_DOUBLE_EQ(s.min, c.min);
        EXPECT_DOUBLE_EQ(s.median, c.median);
        EXPECT_DOUBLE_EQ(s.p90, c.p90);
        EXPECT_DOUBLE_EQ(s.max, c.max);
    }
    // An empty list has no smallest or middle value, so it throws instead of returning zeros.
    EXPECT_THROW(app::spreadOf({}), std::invalid_argument);
}

TEST(BalanceStats, SharesCountOnlyWhatTheyName) {
    BalanceResult armedTwo{.fractures = 2, .gold = 100, .armed = true, .finished = true};
    BalanceResult armedOne{.fractures = 1, .gold = 99, .armed = true, .finished = true};
    // Broken bones without an armed crash do not count towards the armed share.
    BalanceResult unarmed{.fractures = 5, .gold = 150, .missions = 1, .armed = false};
    const app::BalanceSummary s = app::summarize({armedTwo, armedOne, unarmed});
    EXPECT_EQ(s.runs, 3);
    EXPECT_EQ(s.armed, 2);
    EXPECT_EQ(s.armedTwoBones, 1);
    // The share divides by the two armed runs, not by all three.
    EXPECT_DOUBLE_EQ(s.armedTwoBonesShare(), 0.5);
    // Exactly 100 counts and 99 does not; the unarmed run's 150 counts too, as this tally ignores
    // arming.
    EXPECT_EQ(s.goldHundred, 2);
    EXPECT_EQ(s.anyMission, 1);
    // Only the unarmed result leaves finished unset.
    EXPECT_EQ(s.unfinished, 1);
    EXPECT_DOUBLE_EQ(s.gold.median, 100);
    EXPECT_DOUBLE_EQ(s.fractures.max, 5);
    EXPECT_THROW(app::summarize({}), std::invalid_argument);
}

TEST(BalanceStats, TableNamesTheShares) {
    BalanceResult r{.fractures = 3, .gold = 120, .armed = true, .finished = true};
    std::ostringstream out;
    app::printSummary(out, "LV0 / standart", app::summarize({r, r}));
    const std::string text = out.str();
    EXPECT_NE(text.find("LV0 / standart: 2 runs"), std::string::npos) << text;
    EXPECT_NE(text.find("armed, 2+ bones broken 2/2 (100 %)"), std::string::npos) << text;
    // The line about unfinished runs is left out when there are none.
    EXPECT_EQ(text.find("not finished"), std::string::npos) << text;
}

}  // namespace
