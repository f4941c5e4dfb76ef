/*
 * Checks the money balance that Economy keeps: its default, its storage under the preference key
 * "money", the event it posts, its report section and its text form. The fixture reaches Economy
 * through a lookup on the engine, so a test decides when the balance is first read. That order
 * matters: a preference written before the first read sets the balance, while one written
 * afterwards goes unnoticed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "core_test_support.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/core/economy.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/storage_local.hpp"

namespace {

using core_test::CoreTest;
using game::Economy;
using game::EventID;

class GoldWatcher : public engine::Component {
public:
    void onGold() { ++calls; }
    int calls = 0;
};

class EconomyTest : public CoreTest {
protected:
    Economy& economy() { return *Economy::instance(engine_); }
    nlohmann::json money() {
        nlohmann::json out;
        engine_.reportSections().at("money")(out);
        return out;
    }
};

TEST_F(EconomyTest, NewInstallationStartsWithAThousandAndReadingWritesNothing) {
    EXPECT_EQ(economy().money(), 1000);
    EXPECT_FALSE(engine_.prefs().hasKey("money"));
    EXPECT_EQ(economy().gameObject().name(), "Economy");
    EXPECT_TRUE(economy().gameObject().persistent());
}

TEST_F(EconomyTest, EveryChangePostsOnChangeGoldEvenToTheSameValue) {
    GoldWatcher& w = engine_.createObject("w").addComponent<GoldWatcher>();
    game::RegisterListener(w, EventID::OnChangeGold, &GoldWatcher::onGold);
    // 1000 is already the default balance, so this call changes no value and must still count as
    // the first of the two events.
    economy().setMoney(1000);
    economy().setMoney(1200);
    EXPECT_EQ(w.calls, 2);
    EXPECT_EQ(engine_.prefs().getInt("money", -1), 1200);
}

TEST_F(EconomyTest, BestGoldIsTheBalanceAfterTheLatestIncrease) {
    Economy& e = economy();
    // 1000 - 300 = 700 is a decrease and leaves BestGold at 0. The step from 700 to 800 is an
    // increase and records 800, although the balance once stood at 1000, so BestGold is not a
    // maximum.
    e.setMoney(e.money() - 300);
    EXPECT_EQ(game::StorageLocal::instance(engine_)->BestGold(), 0);
    e.setMoney(e.money() + 100);
    EXPECT_EQ(game::StorageLocal::instance(engine_)->BestGold(), 800);
}

TEST_F(EconomyTest, CachedBalanceIsAuthoritativeAfterTheFirstRead) {
    EXPECT_EQ(economy().money(), 1000);
    // Goes past Economy after the first read, so the cached 1000 has to win over the stored 5.
    engine_.prefs().setInt("money", 5);
    EXPECT_EQ(economy().money(), 1000);
}

TEST_F(EconomyTest, WronglyTypedStoredBalanceReadsAsTheDefault) {
    engine_.prefs().setString("money", "abc");
    EXPECT_EQ(economy().money(), 1000);
    EXPECT_EQ(money(), (nlohmann::json{{"start", 1000}, {"end", 1000}}));
    economy().setMoney(900);  // the game goes on and the next write repairs the key
    EXPECT_EQ(engine_.prefs().getInt("money", -1), 900);
}

TEST_F(EconomyTest, ReportHoldsTheBalanceAtStartAndEnd) {
    engine_.prefs().setInt("money", 250);
    EXPECT_EQ(money(), (nlohmann::json{{"start", 250}, {"end", 250}}));
    // With no Economy alive, the 250 above must have come from the stored preference.
    EXPECT_EQ(Economy::instanceIfExist(engine_), nullptr) << "the report creates nothing";
    economy().setMoney(economy().money() + 50);
    engine_.applicationQuit();
    EXPECT_EQ(money(), (nlohmann::json{{"start", 250}, {"end", 300}}));
}

TEST(EconomyFormat, IntToCurrencyString) {
    struct Case {
        int number;
        const char* separator;
        const char* text;
    };
    // INT_MIN has no positive counterpart in int, so a plain negation before formatting would
    // overflow. -100 guards against a separator right after the sign.
    for (const Case& c :
         {Case{0, ",", "0"}, Case{100, ",", "100"}, Case{999, ",", "999"}, Case{1000, ",", "1,000"},
          Case{999999, ",", "999,999"}, Case{1234567, ",", "1,234,567"}, Case{-100, ",", "-100"},
          Case{-1234, ",", "-1,234"}, Case{INT_MIN, ",", "-2,147,483,648"},
          Case{1234567, ".", "1.234.567"}, Case{1234, ", ", "1, 234"}, Case{1234, "", "1234"}}) {
        EXPECT_EQ(Economy::IntToCurrencyString(c.number, c.separator), c.text) << c.number;
    }
}

TEST_F(EconomyTest, FormattedBalanceEndsWithOneSpace) {
    engine_.prefs().setInt("money", 12500);
    EXPECT_EQ(economy().GetMoneyFormated(), "12,500 ");
}

}  // namespace
