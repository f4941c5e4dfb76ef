/*
 * Checks the offers around the start and map screens: gold for watched videos, the badge for
 * affordable maps, the consent question and the end of a free trial. Two preferences stand in for
 * the video service, one for whether a video is ready and one for its outcome, and they are set
 * before the button is pressed. Payments are measured as the difference in balance around the
 * press, so the starting amount does not matter. Panels are judged by name, either by their active
 * flag or by the number of live objects.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/pref_store.hpp"
#include "game/ads/constant.hpp"
#include "game/core/economy.hpp"
#include "game/menus/menu_test_support.hpp"
#include "game/menus/ui_hud_start_scene.hpp"
#include "game/run/game_manager.hpp"

namespace {

class StartOffersTest : public menu_test::MenuTest {
protected:
    int money() { return game::Economy::instance(engine_)->money(); }
    // Both values matter: an outcome of 1 pays only if a video is ready, and a ready video with
    // outcome 0 pays nothing.
    void videos(bool ready, int outcome = 1) {
        engine_.prefs().setInt("ads_reward_ready", ready ? 1 : 0);
        engine_.prefs().setInt("ads_reward_outcome", outcome);
    }
    // Counts every live match, because named() stops at the first one and could not reveal a
    // second panel.
    int aliveNamed(const std::string& name) {
        int n = 0;
        for (auto& o : engine_.objects()) {
            n += o->alive() && o->name() == name ? 1 : 0;
        }
        return n;
    }
};

TEST_F(StartOffersTest, FreeGoldPaysOnlyForAWatchedVideo) {
    struct Case {
        bool ready;
        int outcome;
        int paid;
    };
    // The cases share one engine, so gold paid in the first is still there in the next. The
    // balance is therefore read again in each round, just before the press.
    for (const Case c : {Case{true, 1, 2000}, Case{true, 0, 0}, Case{false, 1, 0}}) {
        videos(c.ready, c.outcome);
        open("MainGamePlay");
        const int before = money();
        // A new capture for each case keeps the tip logged by the paid case out of the checks for
        // the unpaid ones.
        menu_test::LogCapture log;
        ASSERT_TRUE(click("BtnWatchVideo"));
        frames(1);
        EXPECT_EQ(money() - before, c.paid) << c.ready << "/" << c.outcome;
        EXPECT_EQ(log.contains("showTip：恭喜获得2000金币"), c.paid > 0);
    }
}

TEST_F(StartOffersTest, NotEnoughNoticeOpensFromTheGoldAndItsVideoClosesIt) {
    videos(true);
    open("MainGamePlay");
    ASSERT_TRUE(click("BtnAddGold"));
    seconds(0.5);
    EXPECT_TRUE(shown("EnoughPn"));
    const int before = money();
    ASSERT_TRUE(click("BtnEnoughWatch"));
    seconds(0.5);
    EXPECT_EQ(money() - before, 2000);
    EXPECT_FALSE(shown("EnoughPn"));
}

// A panel the scene leaves unset must not fade the start screen itself out.
TEST_F(StartOffersTest, SwitchingToAMissingPanelKeepsTheStartScreen) {
    open("MainGamePlay");
    auto* hud = game::UIHUDStartScene::instance(engine_);
    ASSERT_NE(hud, nullptr);
    // Takes the count beforehand, because opening the scene may already have added states. Each of
    // the two calls below adds one, even for a page name that does not exist.
    const size_t states = game::Constant::instance(engine_).states().size();
    hud->setButtonShop("back_achievement");
    hud->setButtonShop("no such page");
    seconds(0.5);
    EXPECT_TRUE(hud->gameObject().activeSelf());
    EXPECT_EQ(game::Constant::instance(engine_).states().size(), states + 2);
}

// The play button's dot: some locked map is affordable (LV1 costs 500, the next 1000).
TEST_F(StartOffersTest, PlayBadgeLightsWhileALockedMapIsAffordable) {
    // One coin short of the cheapest locked map, so the badge must stay dark; 500 then meets the
    // price exactly.
    game::Economy::instance(engine_)->setMoney(499);
    open("MainGamePlay");
    EXPECT_FALSE(shown("Note"));
    game::Economy::instance(engine_)->setMoney(500);
    frames(1);
    EXPECT_TRUE(shown("Note"));
    // Marks LV1 as bought, which leaves 1000 as the lowest price. With 999 the badge goes dark; if
    // LV1 still counted, it would stay lit.
    engine_.prefs().setInt("Maps_木箱工地_lv1", 1);
    game::Economy::instance(engine_)->setMoney(999);
    frames(1);
    EXPECT_FALSE(shown("Note"));
}

TEST_F(StartOffersTest, ConsentIsAskedOncePerLaunch) {
    open("MainGamePlay");
    EXPECT_TRUE(shown("PrivacyPanel"));
    ASSERT_TRUE(click("YesButon"));
    frames(1);
    EXPECT_FALSE(shown("PrivacyPanel"));
    // Leaves and comes back within the same engine, so the answer has to outlive the scene that
    // asked for it.
    open("SelectMap");
    open("MainGamePlay");
    EXPECT_FALSE(shown("PrivacyPanel"));
}

TEST_F(StartOffersTest, DecliningConsentQuits) {
    open("MainGamePlay");
    ASSERT_TRUE(click("NoButon"));
    EXPECT_TRUE(engine_.quitRequested());
}

// The add-gold panel exists at most once; its video pays 5000 and closes it.
TEST_F(StartOffersTest, AddGoldPanelOpensOnceAndPaysForItsVideo) {
    videos(true);
    open("SelectMap");
    ASSERT_TRUE(click("BtnAddMoney"));
    frames(1);
    // The second press comes while the first panel is still open, and must not create another one.
    ASSERT_TRUE(click("BtnAddMoney"));
    frames(1);
    EXPECT_EQ(aliveNamed("AddMoney(Clone)"), 1);
    const int before = money();
    ASSERT_TRUE(click("BtnAddMoneyWatch"));
    frames(2);
    EXPECT_EQ(money() - before, 5000);
    // Checks that the panel object is gone, not just hidden.
    EXPECT_EQ(aliveNamed("AddMoney(Clone)"), 0);
}

// After a trial's run, restart (the reset key: the home bar is locked under the end panel) goes
// back to the map screen instead of replaying the locked map.
TEST_F(StartOffersTest, RestartAfterAFinishedTrialReturnsToTheMapScreen) {
    // Must be set before the level opens, so that the run counts as a trial from its start.
    engine_.prefs().setInt("ISFREETRIAL", 1);
    open("LV1");
    game::GameManager* gm = game::GameManager::InstanceIfExist(engine_);
    ASSERT_NE(gm, nullptr);
    gm->StartPlayerGame();
    gm->EndGame();
    frames(2);
    engine_.input().press("Reset");
    // The key stays down for a whole frame so that the game can see the press before it is
    // released.
    frames(1);
    engine_.input().release("Reset");
    EXPECT_TRUE(reach("SelectMap"));
    EXPECT_EQ(engine_.prefs().getInt("ISFREETRIAL"), 0);
}

}  // namespace
