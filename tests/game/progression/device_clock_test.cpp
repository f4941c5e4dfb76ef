// The device clock: fixed headless (by default or by --clock), moving with the engine's clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.hpp"
#include "game/platform/device_clock.hpp"
#include "support/game_engine_test.hpp"

namespace {

// Builds an argv from strings. The arguments are taken by value because parseOptions needs
// writable character pointers, and the strings must outlive the call. An empty result means the
// options were accepted.
std::optional<int> parse(std::vector<std::string> args, app::Options& o) {
    // The program name goes in before any pointer is taken, since inserting can move the strings
    // and leave earlier pointers dangling.
    args.insert(args.begin(), "ragdrive");
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    return app::parseOptions(static_cast<int>(argv.size()), argv.data(), o);
}

TEST(ClockOption, TakesALocalTimeAndRefusesAnythingElse) {
    app::Options good;
    EXPECT_FALSE(parse({"--clock", "2025-01-01T10:00:00+08:00"}, good));
    EXPECT_EQ(good.clock, "2025-01-01T10:00:00+08:00");
    for (const char* bad : {"2025-01-01", "tomorrow", "2025-01-01T10:00:00+8"}) {
        app::Options o;
        EXPECT_EQ(parse({"--clock", bad}, o), 2) << bad;
    }
}

class DeviceClockTest : public test_support::GameEngineTest {};

TEST_F(DeviceClockTest, AHeadlessRunStartsAtItsFixedInstantAndMovesWithTheEngine) {
    game::DeviceClock& clock = game::DeviceClock::of(engine_);
    EXPECT_TRUE(clock.fixed());
    const int64_t start = clock.now().utcTicks;
    EXPECT_EQ(game::clock_text::formatRoundTrip(clock.now()), "2025-01-01T12:00:00.0000000+00:00");
    // Simulated seconds drive the clock, so one engine second adds exactly one second of ticks
    // however long the test really takes.
    seconds(1.0);
    EXPECT_EQ(clock.now().utcTicks - start, game::clock_text::kTicksPerSecond);
}

// Both times are the same instant, 16:00 UTC on 28 February. Only the offset differs, so the date
// has to come from local time.
TEST_F(DeviceClockTest, TodayIsTheLocalDate) {
    game::DeviceClock::fix(engine_,
                           *game::clock_text::parseClockOption("2025-03-01T01:00:00+09:00"));
    EXPECT_EQ(game::DeviceClock::of(engine_).today(), "2025-03-01");
    game::DeviceClock::fix(engine_,
                           *game::clock_text::parseClockOption("2025-02-28T16:00:00-00:00"));
    EXPECT_EQ(game::DeviceClock::of(engine_).today(), "2025-02-28");
}

}  // namespace
