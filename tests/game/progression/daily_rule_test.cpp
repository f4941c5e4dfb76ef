// The calendar's day rule, and the stored time it reads.
#include <gtest/gtest.h>

#include "game/platform/clock_text.hpp"
#include "game/progression/daily_rule.hpp"

namespace {

using game::clock_text::kTicksPerHour;
using game::clock_text::kTicksPerSecond;
using game::daily_rule::Outcome;

// Instants are counted from the start of 1970 in UTC, in ticks of 100 nanoseconds, so differences
// between them do not depend on a time zone.
constexpr int64_t kClaim = 1'735'725'600LL * kTicksPerSecond;  // 2025-01-01T10:00:00Z
constexpr int64_t kMinute = 60 * kTicksPerSecond;

// One row of the day rule. The stored day and the number of rewards go in; the claimable day, with
// 0 for none, and the day to keep as last claimed come out.
struct Case {
    const char* name;
    bool claimed;
    int64_t since;  // now - last claim
    int lastReward;
    int count;
    int available;
    int lastAfter;
    Outcome outcome;
};

class DailyRuleTable : public ::testing::TestWithParam<Case> {};

TEST_P(DailyRuleTable, GivesTheClaimableDay) {
    const Case& c = GetParam();
    // An empty optional stands for a calendar without any claim, which differs from a claim made
    // zero ticks ago.
    std::optional<int64_t> last;
    if (c.claimed) {
        last = kClaim;
    }
    const auto v = game::daily_rule::evaluate(last, kClaim + c.since, c.lastReward, c.count);
    EXPECT_EQ(v.availableReward, c.available) << c.name;
    EXPECT_EQ(v.lastReward, c.lastAfter) << c.name;
    EXPECT_EQ(v.outcome, c.outcome) << c.name;
}

// The rows sit on both sides of each limit: under 24 hours is too soon, from 24 to under 48 gives
// the day after the stored one, and 48 or more resets. Negative gaps use their size, so 25 hours
// back takes day 2 to day 3. A stored day at or beyond the count, or below zero, restarts at day 1
// instead of indexing outside the list.
INSTANTIATE_TEST_SUITE_P(
    Days, DailyRuleTable,
    ::testing::Values(
        Case{"never claimed", false, 0, 0, 7, 1, 0, Outcome::neverClaimed},
        Case{"just claimed", true, 0, 3, 7, 0, 3, Outcome::tooSoon},
        Case{"23 h 59 min", true, 24 * kTicksPerHour - kMinute, 3, 7, 0, 3, Outcome::tooSoon},
        Case{"24 h", true, 24 * kTicksPerHour, 3, 7, 4, 3, Outcome::nextDay},
        Case{"47 h", true, 47 * kTicksPerHour, 3, 7, 4, 3, Outcome::nextDay},
        Case{"47 h 59 min", true, 48 * kTicksPerHour - kMinute, 3, 7, 4, 3, Outcome::nextDay},
        Case{"48 h", true, 48 * kTicksPerHour, 3, 7, 1, 0, Outcome::reset},
        Case{"a week later", true, 7 * 24 * kTicksPerHour, 5, 7, 1, 0, Outcome::reset},
        Case{"after the last day", true, 25 * kTicksPerHour, 7, 7, 1, 0, Outcome::restartAfterLast},
        Case{"clock back 1 h", true, -kTicksPerHour, 2, 7, 0, 2, Outcome::tooSoon},
        Case{"clock back 25 h", true, -25 * kTicksPerHour, 2, 7, 3, 2, Outcome::nextDay},
        Case{"clock back 49 h", true, -49 * kTicksPerHour, 2, 7, 1, 0, Outcome::reset},
        Case{"stored day past a shortened list", true, 24 * kTicksPerHour, 9, 7, 1, 0,
             Outcome::restartAfterLast},
        Case{"negative stored day", true, 24 * kTicksPerHour, -4, 7, 1, 0,
             Outcome::restartAfterLast},
        Case{"no rewards at all", false, 0, 0, 0, 0, 0, Outcome::noRewards}));

TEST(ClockText, RoundTripFormIsWrittenAndReadBack) {
    // The instant is kept in UTC and the offset separately. 10:00:01 UTC is written as 18:00:01 at
    // +08:00, and the 1234567 ticks become the seven fraction digits, so nothing is lost on the
    // way back.
    const game::clock_text::LocalTime t{kClaim + kTicksPerSecond + 1234567, 8 * 3600};
    const std::string text = game::clock_text::formatRoundTrip(t);
    EXPECT_EQ(text, "2025-01-01T18:00:01.1234567+08:00");
    auto back = game::clock_text::parseRoundTrip(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->utcTicks, t.utcTicks);
    EXPECT_EQ(back->offsetSeconds, t.offsetSeconds);
}

TEST(ClockText, ReadsTheStoredTimeAsTheSameInstantWhateverTheZone) {
    auto utc = game::clock_text::parseRoundTrip("2025-01-01T10:00:00.0000000+00:00");
    auto z = game::clock_text::parseRoundTrip("2025-01-01T10:00:00Z");
    auto west = game::clock_text::parseRoundTrip("2025-01-01T05:00:00.0000000-05:00");
    // A short fraction is scaled by its place: .5 means half a second, or 5,000,000 ticks, and not
    // 5 ticks.
    auto shortFraction = game::clock_text::parseRoundTrip("2025-01-01T10:00:00.5+00:00");
    ASSERT_TRUE(utc && z && west && shortFraction);
    EXPECT_EQ(utc->utcTicks, kClaim);
    EXPECT_EQ(z->utcTicks, kClaim);
    EXPECT_EQ(west->utcTicks, kClaim);
    EXPECT_EQ(shortFraction->utcTicks, kClaim + kTicksPerSecond / 2);
}

// Besides impossible dates and hours, the stored form needs the T, a zone, a colon in the offset
// and one to seven fraction digits, and nothing may follow the zone.
TEST(ClockText, RefusesWhatIsNotADate) {
    for (const char* bad :
         {"", "garbage", "2025-13-01T10:00:00Z", "2025-02-30T10:00:00Z", "2025-01-01T24:00:00Z",
          "2025-01-01T10:00:00", "2025-01-01 10:00:00Z", "2025-01-01T10:00:00.12345678Z",
          "2025-01-01T10:00:00+0800", "2025-01-01T10:00:00.Z", "2025-01-01T10:00:00Zjunk"}) {
        EXPECT_FALSE(game::clock_text::parseRoundTrip(bad)) << bad;
    }
}

// A time without an offset is taken as UTC, so 10:00 plain and 18:00 at +08:00 name the same
// instant.
TEST(ClockText, TheClockOptionTakesAnOptionalOffset) {
    auto plain = game::clock_text::parseClockOption("2025-01-01T10:00:00");
    auto east = game::clock_text::parseClockOption("2025-01-01T18:00:00+08:00");
    ASSERT_TRUE(plain && east);
    EXPECT_EQ(plain->utcTicks, kClaim);
    EXPECT_EQ(east->utcTicks, kClaim);
    EXPECT_EQ(game::clock_text::shortDate(*east), "2025-01-01");
    // This is already 04:30 on 1 January in UTC. The short date must apply the offset and give the
    // local day, 31 December.
    auto lateWest = game::clock_text::parseClockOption("2024-12-31T23:30:00-05:00");
    ASSERT_TRUE(lateWest);
    EXPECT_EQ(game::clock_text::shortDate(*lateWest), "2024-12-31");
    // The option is stricter than the stored form about fractions, which it refuses, and an offset
    // of 15 hours is out of range.
    EXPECT_FALSE(game::clock_text::parseClockOption("2025-01-01T10:00:00.5"));
    EXPECT_FALSE(game::clock_text::parseClockOption("2025-01-01T10:00:00+15:00"));
}

}  // namespace
