// Achievements, the local leaderboard and the usage counters over the shipped data.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/pref_store.hpp"
#include "game/core/core_state.hpp"
#include "game/core/economy.hpp"
#include "game/core/localization_manager.hpp"
#include "game/menus/menu_test_support.hpp"
#include "game/progression/achievement_controller.hpp"
#include "game/progression/achievement_ui.hpp"
#include "game/progression/leaderboards.hpp"
#include "game/progression/local_analytic.hpp"
#include "support/game_engine_test.hpp"

namespace {

using game::achievement_text::progress;

// Counts how often the achievement effect event was posted. An event that was not posted has no
// entry, which reads as 0.
int cups(engine::Engine& e) {
    const auto& posts = game::CoreState::of(e).posts();
    auto it = posts.find(game::EventID::OnActiveEffectAchievement);
    return it == posts.end() ? 0 : it->second;
}

// The tests write best values straight into the preferences, run the check and read back the
// per-achievement flag, whose key is a fixed prefix followed by the id.
class AchievementTest : public test_support::GameEngineTest {
protected:
    void check() { game::AchievementController::Instance(engine_)->CheckAchievement(); }
    bool done(const std::string& id) {
        return engine_.prefs().getInt("Achievement_isEndMission" + id, 0) == 1;
    }
};

// The comparison is strict: 20.0 leaves height_1 open and 20.01 completes it. The event count
// shows that the failed check announced nothing.
TEST_F(AchievementTest, ABestEqualToTheTargetIsNotEnough) {
    engine_.prefs().setFloat("HeightReach", 20.0f);
    check();
    EXPECT_FALSE(done("height_1"));
    EXPECT_EQ(cups(engine_), 0);
    engine_.prefs().setFloat("HeightReach", 20.01f);
    check();
    EXPECT_TRUE(done("height_1"));
    EXPECT_FALSE(done("height_2"));
    EXPECT_EQ(cups(engine_), 1);
}

TEST_F(AchievementTest, EachAchievementIsAnnouncedOnceEvenWhenSeveralPassTogether) {
    engine_.prefs().setFloat("DistanceReach", 360.0f);
    engine_.prefs().setFloat("AirTimeReach", 0.6f);
    check();
    // The second pass sees the same best values but finds the flags already set, so the count
    // stays at three: two for distance and one for air time.
    check();
    EXPECT_TRUE(done("dist_1"));
    EXPECT_TRUE(done("dist_2"));
    EXPECT_FALSE(done("dist_3"));
    EXPECT_TRUE(done("air_1"));
    EXPECT_EQ(cups(engine_), 3);
}

// The best is rounded to a whole number, with 2.5 going down to 2 and 3.5 up to 4. The target is
// not rounded, so 0.5 stays, and a large one is written out without an exponent.
TEST(AchievementText, ProgressRoundsHalvesToEven) {
    EXPECT_EQ(progress(3.2f, 5.0f, "s"), "3/5 s");
    EXPECT_EQ(progress(2.5f, 5.0f, "s"), "2/5 s");
    EXPECT_EQ(progress(3.5f, 5.0f, "s"), "4/5 s");
    EXPECT_EQ(progress(29.3f, 0.5f, "s"), "29/0.5 s");
    EXPECT_EQ(progress(0.0f, 1234567.0f, "m"), "0/1234567 m");
}

class AchievementPanelTest : public menu_test::MenuTest {};

TEST_F(AchievementPanelTest, ARewardIsCollectedOnce) {
    // The done flag is set directly, so the panel offers the reward without a run being played.
    engine_.prefs().setInt("Achievement_isEndMissionair_1", 1);
    open("MainGamePlay");
    const int gold = game::Economy::instance(engine_)->money();
    ASSERT_TRUE(click("BtnAchievement"));
    frames(2);
    ASSERT_TRUE(click("BtnCollect_air_1"));
    EXPECT_EQ(game::Economy::instance(engine_)->money(), gold + 500);
    EXPECT_EQ(engine_.prefs().getInt("Achievement_IsGivedGiftair_1", 0), 1);
    // Once the gift is marked as given its button can no longer be clicked, so the 500 gold cannot
    // be collected again.
    EXPECT_FALSE(click("BtnCollect_air_1"));
    EXPECT_FALSE(click("BtnCollect_air_2"));  // not done: no button
    EXPECT_EQ(game::Economy::instance(engine_)->money(), gold + 500);
}

TEST_F(AchievementPanelTest, AVehicleRewardIsBoughtNotEquipped) {
    engine_.prefs().setInt("Achievement_isEndMissiondist_3", 1);
    open("MainGamePlay");
    const int gold = game::Economy::instance(engine_)->money();
    ASSERT_TRUE(click("BtnAchievement"));
    frames(2);
    ASSERT_TRUE(click("BtnCollect_dist_3"));
    EXPECT_EQ(engine_.prefs().getInt("Car_isBuyedtank", 0), 1);
    // The equip key must not even exist: the reward marks the tank as owned and leaves the
    // player's choice of vehicle alone. The unchanged gold shows that nothing was charged.
    EXPECT_FALSE(engine_.prefs().hasKey("Car_Equiptank"));
    EXPECT_EQ(game::Economy::instance(engine_)->money(), gold);
}

class LeaderboardTest : public test_support::GameEngineTest {};

TEST_F(LeaderboardTest, ABoardKeepsTheBestScoreEverReported) {
    auto& services = game::LocalGameServices::of(engine_);
    services.authenticate();
    // An unknown board answers -1, which keeps "no score yet" apart from a real score of 0.
    EXPECT_EQ(services.best("lb_x"), -1);
    // 50 arrives in the middle, so the later 20 and 0 would show up here if a board kept the
    // latest score instead of the best.
    for (long s : {10L, 50L, 20L, 0L}) {
        services.reportScore(s, "lb_x");
    }
    EXPECT_EQ(services.best("lb_x"), 50);
    EXPECT_EQ(engine_.prefs().getInt("Leaderboard_lb_x", 0), 50);
}

TEST_F(LeaderboardTest, ScoresAreDroppedWhileSignedOut) {
    // The sign-in setting has to be stored before authenticate, which then leaves the player
    // signed out. Scores sent in that state are counted as dropped, not kept for later.
    engine_.prefs().setInt("services_signin", 0);
    auto& services = game::LocalGameServices::of(engine_);
    services.authenticate();
    services.reportScore(70, "lb_x");
    EXPECT_EQ(services.best("lb_x"), -1);
    EXPECT_EQ(services.dropped(), 1);
}

// Two overall boards come first, then the levels. LV0 to LV11 fill indices 2 to 13, and as LV12 is
// left out, LV13 follows at 14 and LV16 ends at 17.
TEST_F(LeaderboardTest, EighteenBoardsInPostOrderWithoutLevelTwelve) {
    const auto boards = game::leaderboards::boards(engine_);
    ASSERT_EQ(boards.size(), 18u);
    EXPECT_EQ(boards[0].id, "lb_best_gold");
    EXPECT_EQ(boards[1].id, "lb_total_score");
    EXPECT_EQ(boards[2].id, "lb_LV0");
    EXPECT_EQ(boards[14].id, "lb_LV13");
    EXPECT_EQ(boards[17].id, "lb_LV16");
    for (const auto& b : boards) {
        EXPECT_NE(b.level, "LV12");
    }
    engine_.prefs().setInt("BestGold", 1145);
    engine_.prefs().setInt("_ScoreLV0", 1075);
    engine_.prefs().setInt("_ScoreLV3", 5);
    const auto scores = game::leaderboards::scores(engine_);
    EXPECT_EQ(scores[0], 1145);
    // The total adds the level scores, 1075 + 5 = 1080, and leaves out the best gold. Scores share
    // the order of the boards, so LV3 is at index 5.
    EXPECT_EQ(scores[1], 1080);
    EXPECT_EQ(scores[2], 1075);
    EXPECT_EQ(scores[5], 5);
}

class UsageTest : public test_support::GameEngineTest {};

TEST_F(UsageTest, PlayTimeKeepsGrowingWhereAFloatSumStalls) {
    // 2^19 s: a float's step there is 1/16 s, so adding 1/60 s to a float adds nothing.
    engine_.prefs().setFloat("PELNOR_APP_TIME_KEY", 524288.0f);
    auto& usage = engine_.createObject("Usage").addComponent<game::LocalAnalytic>();
    // 240 steps of 1/60 s add 4 seconds. The allowed error of 0.07 is just above the float step of
    // 0.0625 at this size, while the day's own counter starts at 0 and can be held much tighter.
    for (int i = 0; i < 240; ++i) {
        usage.addPlayTime(1.0 / 60.0);
    }
    EXPECT_NEAR(usage.timeInGame(), 524292.0f, 0.07f);
    EXPECT_NEAR(usage.timeInGameToDay(), 4.0f, 0.001f);
}

}  // namespace

namespace {

class LegalTextTest : public menu_test::MenuTest {};

// Reads a shipped text whole, line breaks included, so the panel can be compared with the exact
// file contents.
std::string shipped(const std::string& rel) {
    std::ifstream in(std::string(RAGDRIVE_ASSET_DIR) + "/Resources/Company/" + rel);
    std::stringstream file;
    file << in.rdbuf();
    return file.str();
}

TEST_F(LegalTextTest, ThePrivacyButtonShowsTheShippedTextAndReloadsItEachTime) {
    open("MainGamePlay");
    ASSERT_TRUE(click("BtnPrivacy"));
    frames(1);
    ASSERT_TRUE(named("yszc") && named("yszc")->activeInHierarchy());
    engine::UIText* text = nullptr;
    for (auto* t : named("yszc")->getComponentsInChildren<engine::UIText>(true)) {
        if (t->gameObject().name() == "content") {
            text = t;
        }
    }
    ASSERT_TRUE(text);
    const std::string chinese = shipped("yinsi_ly.txt");
    EXPECT_EQ(text->text, chinese);
    named("yszc")->setActive(false);
    // The panel is only hidden, so its text object survives. Planting a wrong text proves that the
    // button loads the file again and does not merely show what was there.
    text->text = "stale";
    ASSERT_TRUE(click("BtnPrivacy"));
    EXPECT_EQ(text->text, chinese);
    // In English the same panel shows the English text, reloaded on the next opening.
    named("yszc")->setActive(false);
    // The language changes while the panel is closed, so the new text can come only from the next
    // click.
    game::LocalizationManager::GetInstance(engine_).setLang("en");
    ASSERT_TRUE(click("BtnPrivacy"));
    EXPECT_EQ(text->text, shipped("en/yinsi_ly.txt"));
    EXPECT_NE(text->text, chinese);
}

}  // namespace
