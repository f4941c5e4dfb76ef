/*
 * Buys the second map through the map screen's own buttons: select its tile, press unlock, then
 * confirm. Gold is set before the screen opens and the price is read from the catalogue, so the
 * tests hold when the shipped price changes. Gold is checked at the unlock press, which picks the
 * confirmation or the shortage notice, and again at the confirmation. The trial takes a different
 * path, straight to the level, without a purchase.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/pref_store.hpp"
#include "game/core/economy.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/menus/gold_notices.hpp"
#include "game/menus/menu_test_support.hpp"

namespace {

TEST(MissingGoldNote, CountsStartedPortionsOfFiveHundred) {
    struct Case {
        int price, gold, portions;
    };
    // The shortfall is rounded up to whole portions: 500 missing is 1, 501 missing is 2, 5001
    // missing is 11, and nothing missing is 0.
    for (const Case c : {Case{2000, 1999, 1}, Case{2000, 1500, 1}, Case{2000, 1499, 2},
                         Case{5000, 0, 10}, Case{5001, 0, 11}, Case{2000, 2000, 0}}) {
        EXPECT_EQ(game::UINote::portions(c.price, c.gold), c.portions)
            << c.price << " with " << c.gold;
    }
}

class MapBuyingTest : public menu_test::MenuTest {
protected:
    int money() { return game::Economy::instance(engine_)->money(); }
    void openWith(int gold) {
        game::Economy::instance(engine_)->setMoney(gold);
        open("SelectMap");
    }
    // The second map of the shipped catalogue, whatever its name and price.
    std::shared_ptr<const game::MapsInfoScriptObjectAble> lv1() {
        for (const auto& m : game::LoadFromResources::instance(engine_)->GetAllMaps()) {
            if (m && m->ID == 1) {
                return m;
            }
        }
        ADD_FAILURE() << "no map with ID 1";
        // The failure is already recorded; the blank record lets price() and lv1Bought()
        // dereference the result without a crash.
        return std::make_shared<game::MapsInfoScriptObjectAble>();
    }
    int price() { return lv1()->Prices; }
    bool lv1Bought() { return lv1()->IsBuyed(engine_.prefs()); }
};

// The unlock and trial buttons start hidden; the very first selection must still reach them.
TEST_F(MapBuyingTest, FirstSelectionUnlocksWithEnoughGold) {
    openWith(price() + 3000);
    ASSERT_TRUE(click("MapTile_1"));
    frames(1);
    ASSERT_TRUE(click("BtnUnLock"));
    frames(1);
    EXPECT_TRUE(shown("BGBuyMap"));
    ASSERT_TRUE(click("BtnBuyMapOk"));
    // Long enough for the confirmation panel to be gone when it is checked below. Gold and
    // ownership need a single frame, as the next test shows.
    frames(30);
    EXPECT_EQ(money(), 3000);
    EXPECT_TRUE(lv1Bought());
    // The panel switches to play without a new selection.
    EXPECT_TRUE(shown("BtnMapPlay"));
    EXPECT_FALSE(shown("BtnUnLock"));
    EXPECT_FALSE(shown("BGBuyMap"));
}

TEST_F(MapBuyingTest, GoldAtThePriceBuysAndLeavesNothing) {
    openWith(price());
    ASSERT_TRUE(click("MapTile_1"));
    frames(1);
    ASSERT_TRUE(click("BtnUnLock"));
    frames(1);
    ASSERT_TRUE(click("BtnBuyMapOk"));
    frames(1);
    EXPECT_EQ(money(), 0);
    EXPECT_TRUE(lv1Bought());
}

TEST_F(MapBuyingTest, ShortGoldOpensTheNoticeWithTheMissingPortions) {
    openWith(price() - 1);
    ASSERT_TRUE(click("MapTile_1"));
    frames(1);
    ASSERT_TRUE(click("BtnUnLock"));
    frames(1);
    EXPECT_TRUE(shown("BGNotEnough"));
    EXPECT_FALSE(shown("BGBuyMap"));
    EXPECT_TRUE(shown("Note"));
    // One gold short still counts as a whole started portion.
    EXPECT_EQ(textOf("textnumber"), "1");
    EXPECT_EQ(money(), price() - 1);
    EXPECT_FALSE(lv1Bought());
    // Earning the rest hides the note.
    game::Economy::instance(engine_)->setMoney(price());
    frames(1);
    EXPECT_FALSE(shown("Note"));
}

// The confirmation checks the gold again: gold spent meanwhile buys nothing.
TEST_F(MapBuyingTest, ConfirmationRefusesWhenTheGoldWentMeanwhile) {
    openWith(price() + 500);
    ASSERT_TRUE(click("MapTile_1"));
    frames(1);
    ASSERT_TRUE(click("BtnUnLock"));
    frames(1);
    // Changed while the confirmation is already open, so the check made at the unlock press is out
    // of date.
    game::Economy::instance(engine_)->setMoney(price() - 1);
    ASSERT_TRUE(click("BtnBuyMapOk"));
    frames(1);
    EXPECT_EQ(money(), price() - 1);
    EXPECT_FALSE(lv1Bought());
    // A refused confirmation leaves its panel open.
    EXPECT_TRUE(shown("BGBuyMap"));
}

TEST_F(MapBuyingTest, TrialWithAVideoOpensTheLockedLevelOnce) {
    // Stored before the screen opens, so that a reward video counts as ready when the trial is
    // pressed.
    engine_.prefs().setInt("ads_reward_ready", 1);
    openWith(price() - 1);
    ASSERT_TRUE(click("MapTile_1"));
    frames(1);
    ASSERT_TRUE(click("BtnFreeTrial"));
    EXPECT_EQ(engine_.prefs().getInt("ISFREETRIAL"), 1);
    // The chosen level is already set at the press, while the Loading scene is reached afterwards.
    EXPECT_EQ(currentLevel(), "LV1");
    EXPECT_TRUE(reach("Loading"));
    EXPECT_EQ(money(), price() - 1);
    // A trial leaves the map locked and the gold untouched.
    EXPECT_FALSE(lv1Bought());
}

}  // namespace
