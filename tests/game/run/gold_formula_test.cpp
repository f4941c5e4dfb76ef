/*
 * Checks a run's gold as plain arithmetic, then the record that feeds it. Flight figures and
 * extras are summed to points, which become gold as points^1.3 / 200 rounded down to a multiple of
 * five; a completed goal adds its bonus, and the vehicle's percentage comes on top. The last tests
 * go through CalculateStats, which first turns world positions into distances from the ramp.
 */
#include <gtest/gtest.h>

#include "game/run/race_stats.hpp"
#include "game/run/run_test_support.hpp"

namespace {

using game::RaceStats;

struct GoldCase {
    const char* name;
    float height;
    float distance;
    float air;
    int fractures;
    float modifier;
    int gold;
};

RaceStats record(const GoldCase& c) {
    RaceStats s;
    s.maxHeight = c.height;
    s.maxDistance = c.distance;
    s.airTime = c.air;
    s.fracturesCount = c.fractures;
    return s;
}

TEST(GoldFormula, PaysTheRunInMultiplesOfFive) {
    // The bases in the names fit 10 points per unit of distance, 20 per unit of height, 50 per
    // second of air and 150 per fracture. Base 1462 is 456 + 246 + 160 + 600, and 1462^1.3 / 200
    // is about 65.07, which pays 65. A lone fracture is worth about 3.4 gold and rounds down to 0.
    const GoldCase cases[] = {
        {"nothing achieved", 0.0f, 0.0f, 0.0f, 0, 1.0f, 0},
        {"base 1750", 10.0f, 100.0f, 2.0f, 3, 1.0f, 80},
        // 45.6 x 10 is 455.99998 in single precision, which the float sum rounds to 456.
        {"base 1462", 12.3f, 45.6f, 3.2f, 4, 1.0f, 65},
        {"base 4307", 25.7f, 210.3f, 6.8f, 9, 1.0f, 265},
        {"level modifier doubles the value", 12.3f, 45.6f, 3.2f, 4, 2.0f, 130},
        {"fractures alone", 0.0f, 0.0f, 0.0f, 1, 1.0f, 0},
        {"one fracture and a short flight", 0.0f, 0.0f, 10.0f, 1, 1.0f, 20},
    };
    for (const GoldCase& c : cases) {
        EXPECT_EQ(game::defaultGoldFormula(record(c), c.modifier), c.gold) << c.name;
    }
}

TEST(GoldFormula, NeverSetBonusesAreStillPartOfTheSum) {
    RaceStats s;
    s.reachedLevelGoal = true;                         // 1500 points
    EXPECT_EQ(game::defaultGoldFormula(s, 1.0f), 65);  // 1500^1.3 / 200 = 68.7
    RaceStats t;
    // Collected money counts point for point: 1462 is the same sum as the flight of that base, so
    // it also pays 65.
    t.additionalMoneyCollected = 1462;
    EXPECT_EQ(game::defaultGoldFormula(t, 1.0f), 65);
}

TEST(GoldFormula, RoundsDownToTheMultiple) {
    const std::pair<float, int> cases[] = {
        {0.0f, 0}, {4.99f, 0}, {5.0f, 5}, {9.99f, 5}, {10.0f, 10}, {65.073f, 65}, {82.2f, 80},
    };
    for (auto [value, expected] : cases) {
        EXPECT_EQ(game::RoundToPercistence(value, 5), expected) << value;
    }
}

TEST(GoldFormula, CarBonusCountsWholeHundredsOnly) {
    struct Case {
        int earned;
        int percent;
        int paid;
    };
    // 1234 at 15% has 12 whole hundreds, so 12 x 15 = 180 is added for 1414; 99 has none and stays
    // 99.
    const Case cases[] = {
        {99, 50, 99},   {250, 10, 270}, {1234, 15, 1414}, {65, 10, 65},
        {325, 15, 370}, {0, 30, 0},     {100, 0, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::goldWithCarBonus(c.earned, c.percent), c.paid)
            << c.earned << " at " << c.percent << "%";
    }
}

TEST(GoldFormula, OnlyACompletedGoalAddsRewardTimesStarsTimesLevel) {
    game::LevelGoal goal;
    goal.goalReward = 10.0f;
    goal.Stats.numStats = 3;
    goal.progress = game::GoalProgress::completed;
    // The level factor is the build index less one: 10 x 3 x (6 - 1) = 150, and below 1 x 30 x (3
    // - 1) = 60.
    EXPECT_EQ(game::goalBonus(goal, 6), 150);
    goal.goalReward = 1.0f;
    goal.Stats.numStats = 30;
    EXPECT_EQ(game::goalBonus(goal, 3), 60);  // LV0
    goal.progress = game::GoalProgress::failed;
    EXPECT_EQ(game::goalBonus(goal, 3), 0);
    goal.progress = game::GoalProgress::none;
    EXPECT_EQ(game::goalBonus(goal, 3), 0);
}

class CalculateStatsTest : public run_test::RunTest {};

TEST_F(CalculateStatsTest, MeasuresFromTheRampAndNeverBelowIt) {
    openLevel("LV0", {60.0f, 2.0f, 0.0f});
    stats().SetFracturesCount(4);
    // The fracture argument is ignored: the record's own count is used.
    stats().CalculateStats(3.2f, 60.0f + 45.6f, 2.0f + 12.3f, 99);
    const RaceStats& s = stats().currentRaceStats;
    EXPECT_FLOAT_EQ(s.maxHeight, 12.3f);
    EXPECT_NEAR(s.maxDistance, 45.6f, 1e-4f);
    EXPECT_EQ(s.fracturesCount, 4);
    EXPECT_FALSE(s.goal.has_value());

    // Both peaks fall short of the ramp at (60, 2), by 50 and 7, and are raised to 0.
    stats().CalculateStats(1.0f, 10.0f, -5.0f, 0);
    EXPECT_EQ(stats().currentRaceStats.maxHeight, 0.0f);
    EXPECT_EQ(stats().currentRaceStats.maxDistance, 0.0f);
}

TEST_F(CalculateStatsTest, ACompletedGoalAddsItsBonusAtTheLevelsBuildIndex) {
    openLevel("LV0", {0.0f, 0.0f, 0.0f});
    // The source receives the record with its distance already measured and can judge the goal
    // from it. goalReward keeps its default, and the bonus is 60 as for LV0 above; with 265 for
    // the flight that makes 325, and 15% on three whole hundreds adds 45.
    stats().setGoalSource([](const RaceStats& s) {
        game::LevelGoal g;
        g.Stats.numStats = 30;
        g.progress =
            s.maxDistance >= 200.0f ? game::GoalProgress::completed : game::GoalProgress::failed;
        return g;
    });
    stats().SetFracturesCount(9);
    stats().CalculateStats(6.8f, 210.3f, 25.7f, 0);
    EXPECT_EQ(stats().currentRaceStats.totalMoneyEarned, 265 + 60);
    EXPECT_EQ(game::goldWithCarBonus(stats().currentRaceStats.totalMoneyEarned, 15), 370);

    stats().CalculateStats(6.8f, 150.0f, 25.7f, 0);
    ASSERT_TRUE(stats().currentRaceStats.goal.has_value());
    EXPECT_EQ(stats().currentRaceStats.goal->progress, game::GoalProgress::failed);
}

}  // namespace
