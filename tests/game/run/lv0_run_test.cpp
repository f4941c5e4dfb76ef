/*
 * Plays LV0 from load to payout with scripted button edges and checks the money against the game's
 * own formula functions. The fixture sets the build list, and at() steps frames up to a moment on
 * the unscaled clock before sending one edge. The test then runs frames until the state is
 * after_gameplay, compares the run record with the change in the Economy balance, and keeps
 * running to see that the balance stays put.
 */
#include <gtest/gtest.h>

#include "game/core/economy.hpp"
#include "game/run/input_manager.hpp"
#include "game/run/race_stats.hpp"
#include "game/run/run_test_support.hpp"

namespace {

// The shipped level end to end: drive, aim, crash, fly, rest, pay.
class LevelZeroRunTest : public run_test::RunTest {
protected:
    // The order sets the build indices: LV0 must stay at index 3, because the goal bonus below is
    // worked out with that index.
    LevelZeroRunTest() {
        engine_.scenes().setBuildList({"MainGamePlay", "Loading", "SelectMap", "LV0"});
    }
    // An edge goes out at the first frame boundary at or after t. Calls must come in rising order
    // of t, since a moment already past sends its edge at once.
    void at(double t, void (engine::VirtualButtons::*edge)(std::string_view), const char* button) {
        while (engine_.time().unscaledTimeExact() < t) {
            engine_.frame();
        }
        (engine_.input().*edge)(button);
    }
};

TEST_F(LevelZeroRunTest, ScriptedCrashEndsTheRunAndPaysTheFormula) {
    engine_.scenes().switchNow("LV0");
    engine_.frame();
    ASSERT_TRUE(engine_.failure().empty()) << engine_.failure();
    const int start = game::Economy::instance(engine_)->money();

    at(0.5, &engine::VirtualButtons::press, game::InputManager::kGas);
    at(1.0, &engine::VirtualButtons::press, game::InputManager::kDirec);
    at(1.6, &engine::VirtualButtons::release, game::InputManager::kDirec);
    // Gas is still held here. The 45 second cap keeps a run that never ends from looping forever,
    // and the assertion after it reports that case.
    while (engine_.time().unscaledTimeExact() < 45.0 &&
           gm().gameState() != game::GameState::after_gameplay) {
        engine_.frame();
    }
    ASSERT_EQ(gm().gameState(), game::GameState::after_gameplay);

    const game::RaceStats& s = stats().currentRaceStats;
    EXPECT_GT(s.airTime, 0.0f);
    EXPECT_GT(s.maxHeight, 0.0f);
    EXPECT_GT(s.maxDistance, 0.0f);
    // The formula, plus LV0's distance goal: its mission value times (build index 3 - 1).
    ASSERT_TRUE(s.goal);
    EXPECT_EQ(s.totalMoneyEarned, game::defaultGoldFormula(s, stats().levelMoneyModifier) +
                                      game::goalBonus(*s.goal, 3));
    if (s.maxDistance >= 100.0f) {
        EXPECT_EQ(s.goal->progress, game::GoalProgress::completed);
        EXPECT_GT(game::goalBonus(*s.goal, 3), 0);
    }
    auto car = gm().carInfo();
    ASSERT_TRUE(car);
    EXPECT_EQ(s.totalMoneyEarnfinal,
              game::goldWithCarBonus(s.totalMoneyEarned, car->_CarInfo.bonusGoldPecent));
    EXPECT_GT(s.totalMoneyEarnfinal, 0);
    EXPECT_EQ(game::Economy::instance(engine_)->money() - start, s.totalMoneyEarnfinal);

    // Resting on afterwards pays nothing more.
    for (int i = 0; i < 60 * 6; ++i) {
        engine_.frame();
    }
    EXPECT_EQ(game::Economy::instance(engine_)->money() - start, s.totalMoneyEarnfinal);
}

}  // namespace
