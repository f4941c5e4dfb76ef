// The grid of ordinary inputs the balance command plays, and the presses it turns them into.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "app/balance_grid.hpp"
#include "engine/input/virtual_buttons.hpp"

namespace {

using app::BalanceInput;
using app::InputStep;

// Times are compared as whole milliseconds, so 0.3 and a sum that lands a hair beside it both
// become 300 and count as the same input.
auto key(const BalanceInput& in) {
    auto q = [](double v) { return std::lround(v * 1000.0); };
    return std::make_tuple(q(in.gasAt), q(in.aimAt), q(in.aimHold), in.brake);
}

// A car at full throttle from a standing start reaches LV0's wall about 4.1 s after the gas.
constexpr double kAimReleasedBy = 3.6;

TEST(BalanceGrid, CoversTheOrdinaryInputsOnceEach) {
    const auto grid = app::fullBalanceGrid();
    // That is 378 inputs. The set below refuses repeats, so a duplicate cannot make up the number
    // for a missing input.
    EXPECT_EQ(grid.size(), 9u * 3u * 7u * 2u);
    std::set<decltype(key(grid[0]))> seen;
    std::set<long> gasStarts, holds;
    for (const BalanceInput& in : grid) {
        EXPECT_TRUE(seen.insert(key(in)).second) << "twice: " << in.label();
        EXPECT_GE(in.gasAt, 0.0);
        EXPECT_LE(in.gasAt, 2.0 + 1e-9);
        EXPECT_GE(in.aimHold, 0.2 - 1e-9) << in.label();
        EXPECT_LE(in.aimHold, 1.1 + 1e-9) << in.label();
        EXPECT_GT(in.aimAt, in.gasAt) << in.label();
        // The limit runs from the gas press, not from the start of the run: gas at 2.0 with an aim
        // at 2.3 held for 1.1 gives 1.4, well under 3.6.
        EXPECT_LE(in.aimAt + in.aimHold - in.gasAt, kAimReleasedBy) << in.label();
        gasStarts.insert(std::lround(in.gasAt * 100));
        holds.insert(std::lround(in.aimHold * 100));
        // Every input is played with and without the brake.
        BalanceInput other = in;
        other.brake = !in.brake;
        // The key includes the brake, so this search only accepts the twin with the same three
        // times and the opposite brake.
        EXPECT_NE(std::find_if(grid.begin(), grid.end(),
                               [&](const BalanceInput& g) { return key(g) == key(other); }),
                  grid.end())
            << in.label();
    }
    // The ends of both ranges are played.
    EXPECT_EQ(*gasStarts.begin(), 0);
    EXPECT_EQ(*gasStarts.rbegin(), 200);
    EXPECT_EQ(*holds.begin(), 20);
    EXPECT_EQ(*holds.rbegin(), 110);
}

TEST(BalanceGrid, SampleIsTakenFromTheFullGrid) {
    const auto grid = app::fullBalanceGrid();
    std::set<decltype(key(grid[0]))> full;
    for (const BalanceInput& in : grid) {
        full.insert(key(in));
    }
    const auto sample = app::sampleBalanceGrid();
    EXPECT_GE(sample.size(), 5u);
    bool braking = false;
    for (const BalanceInput& in : sample) {
        // Sample inputs are matched by rounded key, so a tiny difference in a computed time does
        // not read as a new input.
        EXPECT_TRUE(full.count(key(in))) << "not in the grid: " << in.label();
        braking |= in.brake;
    }
    EXPECT_TRUE(braking);
}

TEST(BalanceGrid, StepsPressAndReleaseInTimeOrder) {
    struct Case {
        BalanceInput in;
        size_t steps;
    };
    const std::string brake = engine::VirtualButtons::keyButton("Space");
    // Three steps are the gas press plus the aim's press and release, which leaves no step for
    // letting go of the gas; a brake tap adds two more. The last case aims at the very moment of
    // the gas, so equal times must be allowed below while the gas still comes first.
    for (const Case& c : {Case{{0.0, 0.3, 0.2, false}, 3}, Case{{2.0, 2.3, 1.1, true}, 5},
                          Case{{1.0, 1.0, 0.5, true}, 5}}) {
        const auto steps = app::balanceSteps(c.in);
        ASSERT_EQ(steps.size(), c.steps) << c.in.label();
        for (size_t i = 1; i < steps.size(); ++i) {
            EXPECT_LE(steps[i - 1].at, steps[i].at) << c.in.label();
        }
        EXPECT_EQ(steps[0].target, "gas");
        EXPECT_EQ(steps[0].kind, InputStep::Kind::press);
        EXPECT_DOUBLE_EQ(steps[0].at, c.in.gasAt);
        // A step that never turns up leaves its -1 behind, and the comparisons after the loop then
        // fail.
        double aimDown = -1, aimUp = -1, brakeDown = -1, brakeUp = -1;
        for (const InputStep& s : steps) {
            const bool press = s.kind == InputStep::Kind::press;
            if (s.target == "Direc") {
                (press ? aimDown : aimUp) = s.at;
            } else if (s.target == brake) {
                (press ? brakeDown : brakeUp) = s.at;
            }
        }
        EXPECT_DOUBLE_EQ(aimDown, c.in.aimAt);
        EXPECT_DOUBLE_EQ(aimUp - aimDown, c.in.aimHold);
        if (c.in.brake) {
            // The tap comes after the aim and lets go again.
            EXPECT_GT(brakeDown, aimUp);
            EXPECT_GT(brakeUp, brakeDown);
        }
    }
}

}  // namespace
