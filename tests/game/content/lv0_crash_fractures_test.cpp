/*
 * Plays LV0 with scripted input and checks that the run ends with at least one fracture and some
 * air time. The cases differ in how long the aim is held. A helper steps frames up to a given
 * moment, so the input has to follow in time order: gas, then aim, then its release.
 */
#include <gtest/gtest.h>

#include "game/run/input_manager.hpp"
#include "game/run/race_stats.hpp"
#include "game/run/run_test_support.hpp"

namespace {

struct AimCase {
    const char* name;
    double release;  // seconds; the aim is pressed at 1.0
};

// The shipped level with the free car: a short or long aim throws the stickman into something
// hard enough to break bones.
class LevelZeroCrashTest : public run_test::RunTest, public ::testing::WithParamInterface<AimCase> {
protected:
    LevelZeroCrashTest() {
        // LV0 takes build index 3 here, as in the shipped list.
        engine_.scenes().setBuildList({"MainGamePlay", "Loading", "SelectMap", "LV0"});
    }
    void until(double t) {
        // Unscaled time keeps the script's moments in place even if the time scale changes.
        while (engine_.time().unscaledTimeExact() < t) {
            engine_.frame();
        }
    }
};

TEST_P(LevelZeroCrashTest, ScriptedCrashBreaksBones) {
    engine_.scenes().switchNow("LV0");
    engine_.frame();
    ASSERT_TRUE(engine_.failure().empty()) << engine_.failure();

    until(0.5);
    engine_.input().press(game::InputManager::kGas);
    until(1.0);
    engine_.input().press(game::InputManager::kDirec);
    until(GetParam().release);
    engine_.input().release(game::InputManager::kDirec);
    // The 45-second limit turns a run that never finishes into a failed assertion below instead of
    // a hang.
    while (engine_.time().unscaledTimeExact() < 45.0 &&
           gm().gameState() != game::GameState::after_gameplay) {
        engine_.frame();
    }
    ASSERT_EQ(gm().gameState(), game::GameState::after_gameplay);
    EXPECT_GT(stats().currentRaceStats.fracturesCount, 0);
    EXPECT_GT(stats().currentRaceStats.airTime, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Aims, LevelZeroCrashTest,
                         ::testing::Values(AimCase{"Short", 1.1}, AimCase{"Scripted", 1.2},
                                           AimCase{"Long", 1.6}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
