// The calendar over the store and the device clock: claims day by day, a missed day, a clock
// set back, stored data it cannot use, and the countdown's hold on the game's time.
#include <gtest/gtest.h>

#include "engine/storage/pref_store.hpp"
#include "game/core/economy.hpp"
#include "game/menus/menu_test_support.hpp"
#include "game/platform/device_clock.hpp"
#include "game/progression/daily_rewards.hpp"
#include "game/progression/daily_rewards_ui.hpp"
#include "support/game_engine_test.hpp"
#include "support/log_capture.hpp"

namespace {

using game::DailyRewards;
using game::clock_text::parseClockOption;

// Holds one calendar of seven rewards that the tests drive by hand. Days are counted from 1, so
// day 3 pays the third entry, 300.
class CalendarTest : public test_support::GameEngineTest {
protected:
    CalendarTest() {
        calendar_ = &engine_.createObject("Calendar").addComponent<DailyRewards>();
        for (int r : {100, 200, 300, 500, 800, 1000, 2000}) {
            calendar_->rewards.push_back({"金币", r, {}});
        }
    }
    // Sets the device clock and lets the calendar read it, as on a resume.
    void at(const char* when) {
        auto t = parseClockOption(when);
        // A failed assertion returns from this helper only, which keeps the empty time from being
        // dereferenced below; the calling test still runs on.
        ASSERT_TRUE(t) << when;
        // The clock has to be fixed first, because the calls after it read the time, add the
        // developer offset and then work out the claimable day.
        game::DeviceClock::fix(engine_, *t);
        calendar_->InitializeDate();
        calendar_->LoadDebugTime();
        calendar_->CheckRewards();
    }
    DailyRewards* calendar_;
};

// Each gap lies from 24 hours up to, but not including, 48 hours; the third to the fourth date is
// exactly 24. The eighth claim follows day 7 and so pays day 1 again.
TEST_F(CalendarTest, AWeekOfDailyClaimsWalksTheDaysAndStartsAgain) {
    const char* days[] = {"2025-01-01T10:00:00", "2025-01-02T10:30:00", "2025-01-03T11:00:00",
                          "2025-01-04T11:00:00", "2025-01-05T20:00:00", "2025-01-06T20:00:00",
                          "2025-01-07T20:00:00", "2025-01-08T21:00:00"};
    for (int i = 0; i < 8; ++i) {
        at(days[i]);
        EXPECT_EQ(calendar_->availableReward, i < 7 ? i + 1 : 1) << days[i];
        calendar_->ClaimPrize();
        EXPECT_EQ(calendar_->availableReward, 0) << days[i];
        EXPECT_EQ(engine_.prefs().getInt("LastReward", 0), i < 7 ? i + 1 : 1);
    }
    EXPECT_EQ(engine_.prefs().getString("LastRewardTime"), "2025-01-08T21:00:00.0000000+00:00");
}

TEST_F(CalendarTest, TheSameDayCannotBeClaimedTwice) {
    at("2025-01-01T10:00:00");
    calendar_->ClaimPrize();
    test_support::LogCapture log;
    // No day is claimable after the first claim, so this call logs the error and leaves the stored
    // day at 1.
    calendar_->ClaimPrize();
    EXPECT_TRUE(log.contains("Error! The player is trying to claim the same reward twice."));
    EXPECT_EQ(engine_.prefs().getInt("LastReward", 0), 1);
}

TEST_F(CalendarTest, AMissedDayStartsAgainAtDayOne) {
    at("2025-01-01T10:00:00");
    calendar_->ClaimPrize();
    at("2025-01-02T10:00:05");
    calendar_->ClaimPrize();
    // The last claim was at 10:00:05 on the 2nd, so 49 h 59 min 55 s have passed. That is beyond
    // the 48-hour limit, and the streak drops to 0.
    at("2025-01-04T12:00:00");
    EXPECT_EQ(calendar_->availableReward, 1);
    EXPECT_EQ(calendar_->lastReward, 0);
}

// Only the size of the gap counts, not its direction. Two hours back is too soon, 25 hours back
// opens day 2, and 96 hours back resets to day 1.
TEST_F(CalendarTest, AClockSetBackCountsItsHoursLikeHoursForward) {
    at("2025-01-05T10:00:00");
    calendar_->ClaimPrize();
    at("2025-01-05T08:00:00");
    EXPECT_EQ(calendar_->availableReward, 0);
    at("2025-01-04T09:00:00");
    EXPECT_EQ(calendar_->availableReward, 2);
    at("2025-01-01T10:00:00");
    EXPECT_EQ(calendar_->availableReward, 1);
}

TEST_F(CalendarTest, TheDeveloperOffsetActsAsALaterClock) {
    at("2025-01-01T10:00:00");
    calendar_->ClaimPrize();
    // The offset is in hours and is picked up by LoadDebugTime inside at(). The device clock stays
    // at the claim time, so the 24 hours come from this setting alone.
    engine_.prefs().setInt("DebugTime", 24);
    at("2025-01-01T10:00:00");
    EXPECT_EQ(calendar_->availableReward, 2);
}

TEST_F(CalendarTest, ATimeZoneChangeDoesNotMoveTheDay) {
    at("2025-01-01T10:00:00+00:00");
    calendar_->ClaimPrize();
    // Ten hours later in UTC, read on a clock eight hours east: still the same claim day.
    at("2025-01-02T04:00:00+08:00");
    EXPECT_EQ(calendar_->availableReward, 0);
    // 18:00 at +08:00 is 10:00 UTC on the 2nd, exactly 24 hours after the claim, and the lower
    // limit itself counts as the next day.
    at("2025-01-02T18:00:00+08:00");
    EXPECT_EQ(calendar_->availableReward, 2);
}

TEST_F(CalendarTest, AStoredTimeThatIsNotADateCountsAsNeverClaimed) {
    engine_.prefs().setString("LastRewardTime", "yesterday-ish");
    // The stored day 4 must not lead to day 5: without a readable claim time the day number is
    // ignored. The next claim then replaces the bad text with a valid time.
    engine_.prefs().setInt("LastReward", 4);
    test_support::LogCapture log;
    at("2025-01-01T10:00:00");
    EXPECT_EQ(calendar_->availableReward, 1);
    EXPECT_TRUE(log.contains("is not a date"));
    calendar_->ClaimPrize();
    EXPECT_EQ(engine_.prefs().getString("LastRewardTime"), "2025-01-01T10:00:00.0000000+00:00");
}

TEST_F(CalendarTest, AStoredDayPastTheCalendarNeverReadsPastTheList) {
    at("2025-01-01T10:00:00");
    calendar_->ClaimPrize();
    // Day 40 is far beyond the seven entries. With 25 hours gone the rule would otherwise offer
    // day 41, but it restarts at 1, and GetReward answers an out-of-range day with an empty
    // reward.
    engine_.prefs().setInt("LastReward", 40);
    at("2025-01-02T11:00:00");
    EXPECT_EQ(calendar_->availableReward, 1);
    EXPECT_EQ(calendar_->GetReward(40).reward, 0);
    EXPECT_EQ(calendar_->GetReward(1).reward, 100);
}

TEST_F(CalendarTest, AnEmptyCalendarHasNothingToClaim) {
    calendar_->rewards.clear();
    at("2025-01-01T10:00:00");
    EXPECT_EQ(calendar_->availableReward, 0);
    // With nothing available the claim must not store anything, or a later calendar that has
    // rewards would find a claim that was not made.
    calendar_->ClaimPrize();
    EXPECT_FALSE(engine_.prefs().hasKey("LastReward"));
}

TEST(CalendarText, TheCountdownShowsWholeHoursMinutesAndSeconds) {
    using game::clock_text::kTicksPerSecond;
    EXPECT_EQ(DailyRewards::GetFormattedTime((3 * 3600 + 5 * 60 + 9) * kTicksPerSecond),
              "03:05:09");
    // Hours are not wrapped into days, so 30 hours reads as 30 and not as 06.
    EXPECT_EQ(DailyRewards::GetFormattedTime(30LL * 3600 * kTicksPerSecond), "30:00:00");
    EXPECT_EQ(game::daily_text::countdown("00:00:01"), " 00:00:01 后可以领取你的下一份奖励");
    EXPECT_EQ(game::daily_text::day(3), "第3天");
}

// The start screen's panel: the countdown stops the game only while the calendar is shown.
class CalendarPanelTest : public menu_test::MenuTest {
protected:
    // The preferences and the clock are set before the scene opens, so the calendar finds them
    // when it starts. Stored day 2 makes day 3 the next reward.
    void openAt(const char* storedClaim) {
        engine_.prefs().setString("LastRewardTime", storedClaim);
        engine_.prefs().setInt("LastReward", 2);
        game::DeviceClock::fix(engine_, *parseClockOption("2025-01-02T10:00:00"));
        open("MainGamePlay");
    }
    game::DailyRewardsInterface* panel() {
        return engine_.findObjectOfType<game::DailyRewardsInterface>();
    }
};

// The claim was 23 h 59 min 58 s ago, so the reward falls due two seconds after opening. Time runs
// normally until then, stops at the due moment and runs again once the claim has closed the panel.
TEST_F(CalendarPanelTest, ADueRewardStopsTheGameWhileTheCalendarIsShown) {
    openAt("2025-01-01T10:00:02.0000000+00:00");
    ASSERT_TRUE(panel());
    EXPECT_TRUE(panel()->canvasShown());
    EXPECT_EQ(engine_.time().timeScale(), 1.0f);
    seconds(2.5);
    EXPECT_EQ(engine_.time().timeScale(), 0.0f);
    // Reading the balance first keeps the check independent of the starting gold; day 3 must add
    // exactly 300.
    const int gold = game::Economy::instance(engine_)->money();
    ASSERT_TRUE(click("DailyTile3"));
    EXPECT_EQ(game::Economy::instance(engine_)->money(), gold + 300);
    seconds(2.7);
    EXPECT_EQ(engine_.time().timeScale(), 1.0f);
    EXPECT_FALSE(panel()->canvasShown());
}

// The same two-second wait as above, but with the panel closed first. The reward still becomes
// ready; only the hold on the game's time is tied to the panel being shown.
TEST_F(CalendarPanelTest, AClosedCalendarNeverStopsTheGame) {
    openAt("2025-01-01T10:00:02.0000000+00:00");
    ASSERT_TRUE(click("BtnCloseDaily"));
    seconds(3);
    EXPECT_EQ(engine_.time().timeScale(), 1.0f);
    EXPECT_TRUE(panel()->GetreadyToClaim());
}

}  // namespace

namespace {

TEST_F(CalendarPanelTest, OneCalendarLivesAcrossScenesAndOpensByItselfOnlyAtLaunch) {
    open("MainGamePlay");
    DailyRewards* first = DailyRewards::live(engine_);
    ASSERT_TRUE(first);
    EXPECT_TRUE(panel()->canvasShown());
    open("SelectMap");
    EXPECT_EQ(DailyRewards::live(engine_), first);
    open("MainGamePlay");
    EXPECT_EQ(DailyRewards::live(engine_), first);
    // Opening the scene again must not leave a second calendar or append the seven rewards a
    // second time to the surviving one.
    EXPECT_EQ(engine_.findObjectsOfType<DailyRewards>().size(), 1u);
    EXPECT_EQ(first->rewards.size(), 7u);
    // The automatic opening is spent after the first visit, so on return the panel waits for its
    // button.
    EXPECT_FALSE(panel()->canvasShown());
    ASSERT_TRUE(click("BtnDaily"));
    EXPECT_TRUE(panel()->canvasShown());
}

}  // namespace
