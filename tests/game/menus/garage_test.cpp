/*
 * Presses the garage's tiles and buy button as a player would, on the start screen and inside a
 * level, and compares gold, stored flags, captions, sounds and events afterwards. Ownership and
 * equipment live in the preference store under Car_isBuyed and Car_Equip plus the vehicle id, so
 * tests write those keys before the screen opens and read them back after the press. Frames run
 * between presses to let the interface catch up. Two tests at the end need no garage screen: one
 * asks the badge rule directly, the other calls the outfit purchase itself.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/sound_manager.hpp"
#include "engine/storage/pref_store.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/core/core_state.hpp"
#include "game/core/economy.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/core/player_skins_objects_able.hpp"
#include "game/garage/garage_common.hpp"
#include "game/garage/garage_panel.hpp"
#include "game/garage/garage_vehicles.hpp"
#include "game/menus/menu_test_support.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/level_manager.hpp"

namespace {

using CarPtr = std::shared_ptr<const game::CarsInfoObjectsAble>;

class GarageTest : public menu_test::MenuTest {
protected:
    int money() { return game::Economy::instance(engine_)->money(); }
    void setMoney(int gold) { game::Economy::instance(engine_)->setMoney(gold); }
    CarPtr car(const std::string& id) {
        // The id is matched exactly and empty catalogue entries are skipped. An id that is not in
        // the catalogue gives null, so callers that dereference the result must name a shipped
        // vehicle.
        for (const CarPtr& c : game::LoadFromResources::instance(engine_)->GetAllCars()) {
            if (c && c->id == id) {
                return c;
            }
        }
        return nullptr;
    }
    // Counts over the whole sound log, which keeps growing during a test. To judge a single press,
    // take the count before it and compare the difference.
    int played(const std::string& clip) {
        int n = 0;
        for (const auto& s : engine_.module<engine::SoundManager>()->played()) {
            n += s.clip == clip ? 1 : 0;
        }
        return n;
    }
    int posts(game::EventID id) {
        // An event that has not been posted yet has no entry in the map, which reads as zero.
        const auto& all = game::CoreState::of(engine_).posts();
        auto it = all.find(id);
        return it == all.end() ? 0 : it->second;
    }
    // Opens the start screen's garage and presses a vehicle tile.
    void pressTile(const std::string& id) {
        open("MainGamePlay");
        ASSERT_TRUE(click("BtnGarage"));
        frames(2);
        ASSERT_TRUE(click("CarTile_" + id));
        frames(1);
    }
};

// Buying with gold below, at and above the price: the gold, the flags, the sound and the
// shaking gold panel agree.
TEST_F(GarageTest, BuyingAVehicleTakesItsPriceOnlyWhenTheGoldReachesIt) {
    struct Case {
        int gold;
        bool bought;
    };
    // One gold short, exactly the price, and 500 over: 1499 stays 1499, 1500 becomes 0 and 2000
    // becomes 500.
    for (const Case c : {Case{1499, false}, Case{1500, true}, Case{2000, true}}) {
        SCOPED_TRACE(c.gold);
        // The passes share one engine, so without this the motorbike bought at 1500 would still be
        // owned when the 2000 pass begins.
        engine_.prefs().deleteAll();
        setMoney(c.gold);
        pressTile("motorbike");
        // These counts are taken after the tile press and just before the buy press, so the
        // differences below belong to the purchase attempt alone and not to earlier passes.
        const int shakes = posts(game::EventID::OnChangeAnimationWhenNotEnought);
        const int purchases = played("purchase");
        const int refusals = played("no_money");
        ASSERT_TRUE(click("BtnBuyCar"));
        frames(1);
        const CarPtr bike = car("motorbike");
        EXPECT_EQ(money(), c.bought ? c.gold - 1500 : c.gold);
        EXPECT_EQ(bike->isBuyed(engine_.prefs()), c.bought);
        EXPECT_EQ(played("purchase") - purchases, c.bought ? 1 : 0);
        EXPECT_EQ(played("no_money") - refusals, c.bought ? 0 : 1);
        EXPECT_EQ(posts(game::EventID::OnChangeAnimationWhenNotEnought) - shakes, c.bought ? 0 : 1);
        EXPECT_EQ(named("BtnBuyCar")->getComponent<game::UIBtnGold>()->txtGold->text,
                  c.bought ? "已装备" : "购买");
        if (c.bought) {
            // The bought one is the one equipped; every other vehicle is written off.
            EXPECT_TRUE(bike->Equiped(engine_.prefs()));
            // The default of -1 tells a flag that was written as 0 from one that was never
            // written; equipping must write the 0.
            EXPECT_EQ(engine_.prefs().getInt("Car_Equiptank", -1), 0);
            EXPECT_EQ(engine_.prefs().getInt("Car_Equipsportcar", -1), 0);
        }
    }
}

// The caption and whether the button acts, over the vehicle's stored state.
TEST_F(GarageTest, BuyButtonCaptionFollowsBoughtEquippedAndFree) {
    struct Case {
        const char* id;
        int bought;  // -1: never written
        int equipped;
        const char* caption;
        bool unlock;
    };
    // In the second row the equip flag is set on a tank that is not bought: ownership decides
    // first, so it is still offered for sale. The button stops acting in the bought and equipped
    // row alone.
    for (const Case c : {Case{"tank", -1, -1, "购买", true}, Case{"tank", 0, 1, "购买", true},
                         Case{"tank", 1, 0, "装备", true}, Case{"tank", 1, 1, "已装备", false},
                         // A free vehicle is rewritten bought and not equipped by its tile.
                         Case{"standart", -1, -1, "装备", true}}) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.bought) + "/" +
                     std::to_string(c.equipped));
        engine_.prefs().deleteAll();
        // A negative value leaves both keys absent, as in a fresh store, which differs from
        // storing 0.
        if (c.bought >= 0) {
            engine_.prefs().setInt(std::string("Car_isBuyed") + c.id, c.bought);
            engine_.prefs().setInt(std::string("Car_Equip") + c.id, c.equipped);
        }
        pressTile(c.id);
        auto* buy = named("BtnBuyCar")->getComponent<game::UIBtnGold>();
        EXPECT_EQ(buy->txtGold->text, c.caption);
        EXPECT_EQ(buy->UnLock, c.unlock);
    }
}

TEST_F(GarageTest, EquippingABoughtVehicleOnTheStartScreenMovesOnlyTheMark) {
    engine_.prefs().setInt("Car_isBuyedtank", 1);
    engine_.prefs().setInt("Car_Equiptank", 0);
    pressTile("tank");
    // The object itself is remembered, so that replacing the showcased vehicle, even by an
    // identical one, would fail the comparison below.
    engine::GameObject* showcase = game::GameManager::InstanceIfExist(engine_)->Car.get();
    ASSERT_TRUE(click("BtnBuyCar"));
    frames(1);
    EXPECT_EQ(engine_.prefs().getInt("Car_Equiptank"), 1);
    EXPECT_EQ(engine_.prefs().getInt("Car_Equipmotorbike", -1), 0);
    EXPECT_EQ(game::GameManager::InstanceIfExist(engine_)->Car.get(), showcase);
    // No gold is set in this test, so this is the balance it began with: equipping an owned
    // vehicle is free.
    EXPECT_EQ(money(), 1000);
}

TEST_F(GarageTest, OpeningTheGarageShowsTheVehicleAPlayWouldUse) {
    // The bought flag is stored but no equip flag is, and the garage must still open on this
    // vehicle and caption it as equipped.
    engine_.prefs().setInt("Car_isBuyedsportcar", 1);
    open("MainGamePlay");
    ASSERT_TRUE(click("BtnGarage"));
    frames(2);
    EXPECT_EQ(textOf("Name"), "跑车");
    EXPECT_EQ(named("BtnBuyCar")->getComponent<game::UIBtnGold>()->txtGold->text, "已装备");
}

// A level swaps its vehicle before the run only: a launched run keeps what it launched with.
TEST_F(GarageTest, LevelRefusesAVehicleSwapOnceTheRunHasStarted) {
    // The tank is owned, so the refusal below can come only from the run having started, not from
    // a missing purchase.
    engine_.prefs().setInt("Car_isBuyedtank", 1);
    engine_.prefs().setInt("Car_Equiptank", 0);
    open("LV0");
    game::GameManager* gm = game::GameManager::InstanceIfExist(engine_);
    ASSERT_EQ(gm->carInfo()->id, "standart");
    gm->StartPlayerGame();
    frames(1);
    // Called directly, without the garage buttons, so the level manager itself has to refuse.
    game::LevelManager::Instance(engine_)->SetUpCars(*car("tank"));
    frames(1);
    EXPECT_EQ(gm->carInfo()->id, "standart");
    // The refusal must also leave the stored mark alone, or the next level would open with a
    // vehicle this run never accepted.
    EXPECT_EQ(engine_.prefs().getInt("Car_Equiptank"), 0);
}

TEST_F(GarageTest, LevelGarageEquipsABoughtVehicleBeforeTheRun) {
    // Same stored state as in the refused swap above; the difference is that the run has not been
    // launched when the button is pressed.
    engine_.prefs().setInt("Car_isBuyedtank", 1);
    engine_.prefs().setInt("Car_Equiptank", 0);
    open("LV0");
    ASSERT_TRUE(click("BtnShop"));
    frames(2);
    ASSERT_TRUE(click("CarTile_tank"));
    frames(1);
    ASSERT_TRUE(click("BtnBuyCar"));
    frames(2);
    game::GameManager* gm = game::GameManager::InstanceIfExist(engine_);
    EXPECT_EQ(gm->carInfo()->id, "tank");
    // Swapping the vehicle must not launch the run or move it out of its waiting state.
    EXPECT_EQ(gm->gameState(), game::GameState::before_gameplay);
    EXPECT_EQ(money(), 1000);
}

// Each bar lights one segment per point of its statistic.
TEST_F(GarageTest, StatisticBarsLightOneSegmentPerPoint) {
    pressTile("motorbike");
    const CarPtr bike = car("motorbike");
    // Indexed by the bar's _State, in the order of the checks below: speed, Mass, Supension,
    // power.
    int lit[4] = {0, 0, 0, 0};
    for (auto& o : engine_.objects()) {
        auto* bar = o->alive() ? o->getComponent<game::UIHealCars>() : nullptr;
        // Bars on hidden panels are left out, as their segments would be added to the same totals.
        if (!bar || !o->activeInHierarchy()) {
            continue;
        }
        // Image 0 is not counted as a segment, so a statistic of 3 means three enabled images from
        // index 1 on.
        for (size_t i = 1; i < bar->ImgList.size(); ++i) {
            lit[static_cast<int>(bar->_State)] += bar->ImgList[i]->enabled() ? 1 : 0;
        }
    }
    EXPECT_EQ(lit[0], bike->_CarInfo.speed);
    EXPECT_EQ(lit[1], bike->_CarInfo.Mass);
    EXPECT_EQ(lit[2], bike->_CarInfo.Supension);
    EXPECT_EQ(lit[3], bike->_CarInfo.power);
}

// The showcase outfit is not on sale: it must never light the badge, whatever the gold.
TEST(GarageBadge, AffordableCountsOnlyItemsOnSale) {
    auto prefs = engine::PrefStore::inMemory();
    auto skin = [](int price, bool free, bool showcase) {
        auto s = std::make_shared<game::PlayerSkinsObjectsAble>();
        s->object_key = "k" + std::to_string(price);
        s->price = price;
        s->isFree = free;
        s->isTempPlate = showcase;
        return std::shared_ptr<const game::PlayerSkinsObjectsAble>(s);
    };
    const std::vector<CarPtr> noCars;
    EXPECT_FALSE(
        game::UICheckBuy::affordable(*prefs, 9999, noCars, {skin(500, false, true)}, true, true));
    // A free outfit costs nothing to take, yet it is no purchase and must not count either.
    EXPECT_FALSE(
        game::UICheckBuy::affordable(*prefs, 9999, noCars, {skin(0, true, false)}, true, true));
    EXPECT_TRUE(
        game::UICheckBuy::affordable(*prefs, 800, noCars, {skin(800, false, false)}, true, true));
    EXPECT_FALSE(
        game::UICheckBuy::affordable(*prefs, 799, noCars, {skin(800, false, false)}, true, true));
    // Same outfit and gold as the accepted case; turning off the last argument is enough to make
    // the answer false.
    EXPECT_FALSE(
        game::UICheckBuy::affordable(*prefs, 800, noCars, {skin(800, false, false)}, true, false));
}

// An outfit at exactly the gold is bought and worn, leaving nothing; one gold short changes
// nothing.
TEST_F(GarageTest, OutfitPurchaseAtThePriceLeavesNoGold) {
    // A record built by hand with its own key, so the test does not depend on the shipped outfits
    // or their prices.
    auto prison = std::make_shared<game::PlayerSkinsObjectsAble>();
    prison->object_key = "testprison";
    prison->price = 800;
    setMoney(799);
    EXPECT_FALSE(game::garage::buySkin(engine_, *prison));
    EXPECT_EQ(money(), 799);
    EXPECT_FALSE(prison->Isbuyed(engine_.prefs()));
    // The same record is tried again, so a refusal that had left it marked as bought would spoil
    // this second attempt.
    setMoney(800);
    EXPECT_TRUE(game::garage::buySkin(engine_, *prison));
    EXPECT_EQ(money(), 0);
    EXPECT_TRUE(prison->Isbuyed(engine_.prefs()));
}

}  // namespace
