/*
 * Plays reward videos whose result is set through preferences and checks what they pay in gold,
 * trial events, tips and counters. A test calls video() first and then asks the manager for a
 * reward. The managers are looked up by engine, so money and counts carry on within a test, and
 * most checks compare with a value taken just before the request.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/pref_store.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/constant.hpp"
#include "game/core/economy.hpp"
#include "game/core/localization_manager.hpp"
#include "game/core/event_bus.hpp"
#include "support/game_engine_test.hpp"
#include "support/log_capture.hpp"

namespace {

class AdsTest : public test_support::GameEngineTest {
protected:
    game::AdsManager& ads() { return game::AdsManager::instance(engine_); }
    game::Constant& channel() { return game::Constant::instance(engine_); }
    int money() { return game::Economy::instance(engine_)->money(); }
    // Must run before the request it is meant for. Outcome 1 pays and 0 does not; with a length of
    // 0 seconds the gold is there when the call returns, with no frame in between.
    void video(bool ready, int outcome, float seconds = 0.0f) {
        engine_.prefs().setInt("ads_reward_ready", ready ? 1 : 0);
        engine_.prefs().setInt("ads_reward_outcome", outcome);
        engine_.prefs().setFloat("ads_video_seconds", seconds);
    }
    int trials() {
        const auto& posts = game::CoreState::of(engine_).posts();
        // An event that was never posted has no entry, which counts as zero.
        auto it = posts.find(game::EventID::OnFreeTrial);
        return it == posts.end() ? 0 : it->second;
    }
};

// Each purpose pays its own reward, once per finished video, and nothing otherwise.
TEST_F(AdsTest, EachPurposePaysOncePerFinishedVideo) {
    struct Case {
        bool ready;
        int outcome;
        game::RewardType type;
        int gold;
        int trialPosts;
    };
    using game::RewardType;
    for (const Case c :
         {Case{true, 1, RewardType::ForCoin, 2000, 0}, Case{true, 1, RewardType::Forx2Coin, 290, 0},
          Case{true, 1, RewardType::ForFreeTrial, 0, 1}, Case{true, 0, RewardType::ForCoin, 0, 0},
          Case{false, 1, RewardType::Forx2Coin, 0, 0},
          Case{false, 1, RewardType::ForFreeTrial, 0, 0}}) {
        SCOPED_TRACE(std::string(game::rewardTypeName(c.type)) + (c.ready ? " ready" : " none") +
                     " outcome " + std::to_string(c.outcome));
        video(c.ready, c.outcome);
        const int before = money();
        const int trialsBefore = trials();
        int hooked = 0;
        // The amount 290 matters to Forx2Coin, while ForCoin pays its fixed 2000. The callback
        // adds up instead of assigning, so being called twice would show. It refers to a local of
        // this pass, so the frames below must run before the pass ends.
        ads().ShowReward(c.type, 290, [&](int paid) { hooked += paid; });
        frames(2);
        EXPECT_EQ(money() - before, c.gold);
        EXPECT_EQ(trials() - trialsBefore, c.trialPosts);
        EXPECT_EQ(hooked, c.gold);
    }
}

TEST_F(AdsTest, CoinRewardShowsItsTipAndCounts) {
    video(true, 1);
    // Has to exist before the request, or the tip's log line would be missed.
    test_support::LogCapture log;
    ads()._ShowReward(game::RewardType::ForCoin);
    EXPECT_TRUE(log.contains("showTip：恭喜获得2000金币"));
    EXPECT_EQ(ads().paid(game::RewardType::ForCoin), 1);
    EXPECT_EQ(ads().paidGold(game::RewardType::ForCoin), 2000);
    ASSERT_EQ(channel().tips().size(), 1u);
    EXPECT_EQ(channel().opened(), 1);
    EXPECT_EQ(channel().completed(), 1);
}

// Two requests before the first video ends: both completions pay, by the later purpose.
TEST_F(AdsTest, DelayedVideosEachPayByTheLatestPurpose) {
    video(true, 1, 1.0f);
    const int before = money();
    ads()._ShowReward(game::RewardType::ForCoin);
    // Sets the requests a few frames apart. After 0.5 s neither video has ended; after 1.5 s both
    // have, paying 2 * 2000.
    frames(6);
    ads()._ShowReward(game::RewardType::ForCoin);
    EXPECT_EQ(money(), before);
    seconds(0.5);
    EXPECT_EQ(money(), before);
    seconds(1.0);
    EXPECT_EQ(money(), before + 4000);
}

// The network's own video pays for gold even right after a doubling video (whose amount must
// not be paid again).
TEST_F(AdsTest, NetworkVideoPaysForGoldWhateverCameBefore) {
    video(true, 1);
    ads().ShowReward(game::RewardType::Forx2Coin, 290);
    // Taken after the doubling video has paid, so its 290 is not part of the differences below.
    const int before = money();
    ads().ShowVideoReward();
    EXPECT_EQ(money() - before, 500);
    // With no reward video ready the same call adds 2000, which makes 500 + 2000 = 2500.
    video(false, 1);
    ads().ShowVideoReward();
    EXPECT_EQ(money() - before, 2500);
}

TEST_F(AdsTest, ChannelRecordsStatesAndReportsItsName) {
    game::channel_bridge::changeState(engine_, 4);
    game::channel_bridge::changeState(engine_, 1);
    EXPECT_EQ(channel().states(), (std::vector<int>{4, 1}));
    EXPECT_EQ(channel().getChannel(), "xiaomi");
}

}  // namespace

// The text table asks the channel bridge for its first language: an overseas build starts in
// English, any other channel in Chinese, and neither overrides a stored choice.
TEST_F(AdsTest, TheChannelPicksTheFirstLanguage) {
    // A stored language would win over the channel, so it is removed first. The channel name must
    // be set before GetInstance, which picks the language and stores it.
    engine_.prefs().deleteKey("lang");
    channel().sChannel = "overseas";
    EXPECT_EQ(game::LocalizationManager::GetInstance(engine_).language, "en");
    EXPECT_EQ(engine_.prefs().getString("lang"), "en");
}
