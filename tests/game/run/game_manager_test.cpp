/*
 * Checks a run from its start to its payout: how it opens and ends, how the gold reaches the
 * player, and how time slows or stops on the way. Most of the payout tests call openRun, which
 * builds a level with a known flight worth 65 gold, then drive the manager through its methods,
 * events or the gas button. Payouts are compared as differences from a balance read beforehand.
 * Whether a ready video leads to payment at once or to held gold depends on the random seed, so
 * tests that need one outcome try seeds until it appears.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/storage/pref_store.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/core/economy.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/storage_local.hpp"
#include "game/level/bridge_wall.hpp"
#include "game/ragdoll/stickman_player.hpp"
#include "game/run/finish_popups.hpp"
#include "game/run/gui_manager.hpp"
#include "game/run/input_manager.hpp"
#include "game/run/logic_manager.hpp"
#include "game/run/run_ads.hpp"
#include "game/run/run_test_support.hpp"
#include "game/run/slowmotion_manager.hpp"
#include "game/run/ui_countime_end.hpp"

namespace {

using game::GameState;

class GameManagerTest : public run_test::RunTest {
protected:
    // A level with a stickman that flew 45.6 beyond and 12.3 above the ramp for 3.2 s and broke
    // four bones: 65 gold before the vehicle bonus.
    void openRun() {
        openLevel("LV0", {60.0f, 2.0f, 0.0f});
        engine::GameObject& player = engine_.createObject("Player");
        sp_ = &player.addComponent<game::StickmanPlayer>();
        gm().Player = &player;
        gm().Intitial();
        frames(1);
        // The peaks are world positions, and the ramp at (60, 2) is subtracted from them: 105.6
        // gives a distance of 45.6 and 14.3 a height of 12.3. Setting them straight on the
        // component saves simulating a flight.
        sp_->airTime = 3.2f;
        sp_->maxXPos = 60.0f + 45.6f;
        sp_->maxYPos = 2.0f + 12.3f;
        stats().SetFracturesCount(4);
    }
    int money() { return game::Economy::instance(engine_)->money(); }
    nlohmann::json section(const std::string& name) {
        nlohmann::json out;
        engine_.reportSections().at(name)(out);
        return out;
    }

    game::StickmanPlayer* sp_ = nullptr;
};

TEST_F(GameManagerTest, RunButtonStartsTheRunOnce) {
    openRun();
    EXPECT_EQ(gm().gameState(), GameState::before_gameplay);
    gm().StartPlayerGame();
    EXPECT_EQ(gm().gameState(), GameState::gameplay);
    EXPECT_TRUE(gm().isRunGame);
    gm().EndGame();
    EXPECT_EQ(gm().gameState(), GameState::after_gameplay);
    gm().StartPlayerGame();  // isRunGame holds it
    EXPECT_EQ(gm().gameState(), GameState::after_gameplay);
}

TEST_F(GameManagerTest, GasStartsTheRunButNeverReopensAFinishedOne) {
    openRun();
    game::InputManager::Instance(engine_);
    engine_.input().press(game::InputManager::kGas);
    frames(1);
    EXPECT_EQ(gm().gameState(), GameState::gameplay);
    // Letting go for one frame makes the press after EndGame a new one rather than a button still
    // held.
    engine_.input().release(game::InputManager::kGas);
    frames(1);

    gm().EndGame();
    const int paid = money();
    engine_.input().press(game::InputManager::kGas);
    frames(1);
    EXPECT_EQ(gm().gameState(), GameState::after_gameplay);
    gm().EndGame();  // a second end pays nothing more
    EXPECT_EQ(money(), paid);
}

TEST_F(GameManagerTest, EndGameWithoutVideoPaysTheFormulaAtOnceAndReportsTheRecord) {
    openRun();
    gm().StartPlayerGame();
    const int before = money();
    gm().EndGame();
    const game::RaceStats& s = stats().currentRaceStats;
    // 65 holds no whole hundred, so a vehicle bonus would add nothing and the final amount equals
    // the earned one.
    EXPECT_EQ(s.totalMoneyEarned, 65);
    EXPECT_EQ(s.totalMoneyEarnfinal, 65);
    EXPECT_EQ(money(), before + 65);
    EXPECT_FALSE(shown("Btnx2GoldInRaceFinish"));
    EXPECT_TRUE(shown("RaceFinish"));

    const nlohmann::json run = section("run");
    EXPECT_EQ(run["gameState"], "after_gameplay");
    EXPECT_NEAR(run["airTime"].get<float>(), 3.2f, 1e-5f);
    EXPECT_NEAR(run["maxHeight"].get<float>(), 12.3f, 1e-4f);
    EXPECT_NEAR(run["maxDistance"].get<float>(), 45.6f, 1e-4f);
    EXPECT_EQ(run["fracturesCount"], 4);
    EXPECT_EQ(run["levelMoneyModifier"], 1.0f);
    EXPECT_EQ(run["totalMoneyEarned"], 65);
    EXPECT_EQ(run["totalMoneyEarnfinal"], 65);
    EXPECT_TRUE(run["goal"].is_null());
    EXPECT_EQ(section("player")["state"], "alive");
}

TEST_F(GameManagerTest, MenuSceneEndGameChangesNothing) {
    openLevel("MainGamePlay");
    const int before = money();
    // The run can be started in the menu scene, but EndGame neither leaves gameplay nor pays
    // there.
    gm().StartPlayerGame();
    gm().EndGame();
    EXPECT_EQ(gm().gameState(), GameState::gameplay);
    EXPECT_EQ(money(), before);
}

TEST_F(GameManagerTest, FreeTrialShowsOnlyTheTrialPanelAndEndsTheTrialWithTheScene) {
    engine_.prefs().setInt(game::LogicManager::kFreeTrialKey, 1);
    openRun();
    auto map = std::make_shared<game::MapsInfoScriptObjectAble>();
    // The trial panel takes its price from the current map and separates the thousands: 12500
    // becomes 12,500.
    map->Prices = 12500;
    game::LogicManager::instance(engine_)->CurrrentMap = map;
    engine::GameObject& priceLabel = engine_.createObject("Price");
    auto& trialPanel = gui().FreeTrialPn->addComponent<game::UIFreeTrailPn>();
    trialPanel.TxtPricesMap = &priceLabel.addComponent<engine::UIText>();
    const int before = money();
    // Called without StartPlayerGame, here and in the video tests, so EndGame has to work from
    // before_gameplay as well.
    gm().EndGame();
    EXPECT_EQ(money(), before);
    EXPECT_TRUE(shown("FreeTrialPn"));
    EXPECT_EQ(trialPanel.TxtPricesMap->text, "12,500");
    EXPECT_FALSE(shown("RaceFinish"));
    openLevel("LV1");
    // The fallback of 1 makes a missing key fail too: opening the next scene has to leave a real 0
    // in the store.
    EXPECT_EQ(engine_.prefs().getInt(game::LogicManager::kFreeTrialKey, 1), 0);
}

// With a video ready, a run pays at once (7 in 9) or holds its gold for the doubling offer.
TEST_F(GameManagerTest, VideoReadyEitherPaysAtOnceOrHoldsTheGoldForTheOffer) {
    int paidAtOnce = 0;
    int held = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // Seeding before the scene opens covers draws made while loading too, so the outcome does
        // not depend on the seeds tried before.
        engine_.random().seed(seed);
        engine_.prefs().setInt(game::run_ads::kRewardReadyKey, 1);
        openRun();
        const int before = money();
        gm().EndGame();
        const int paid = money() - before;
        EXPECT_TRUE(shown("Btnx2GoldInRaceFinish"));
        if (paid == 65) {
            ++paidAtOnce;
            EXPECT_EQ(gm().pendingGold(), 0);
        } else {
            EXPECT_EQ(paid, 0) << "seed " << seed;
            EXPECT_EQ(gm().pendingGold(), 65);
            ++held;
        }
    }
    // At 7 in 9, about 31 of the 40 seeds should pay at once and 9 should hold. The bounds are
    // loose: they check that both paths occur and which is commoner, not the exact odds.
    EXPECT_GT(paidAtOnce, held);
    EXPECT_GT(held, 0);
}

// The finish screen's button pays the run's final gold once more after its video: a run paid
// at once ends at twice its gold, a run whose gold was held ends at once its gold. A second
// press and a video left early pay nothing.
TEST_F(GameManagerTest, DoubleGoldButtonPaysTheFinalGoldOnceForAFinishedVideo) {
    struct Case {
        bool held;
        int outcome;
        int endsAt;  // gold gained by the run, counting the at-once payout
    };
    // Outcome 1 is a video watched to its end, 0 one left early. A run paid 65 at once gains
    // another 65 with 1 and keeps its 65 with 0; a held run gets its 65 with 1 and loses them with
    // 0.
    for (const Case c :
         {Case{false, 1, 130}, Case{true, 1, 65}, Case{false, 0, 65}, Case{true, 0, 0}}) {
        engine_.prefs().setInt(game::run_ads::kRewardReadyKey, 1);
        engine_.prefs().setInt(game::run_ads::kRewardOutcomeKey, c.outcome);
        int before = 0;
        // Replays the run with rising seeds until EndGame takes the branch this case wants.
        // `before` is read anew for each seed, so payouts of rejected tries do not count.
        for (uint32_t seed = 1;; ++seed) {
            engine_.random().seed(seed);
            openRun();
            before = money();
            gm().EndGame();
            if ((gm().pendingGold() > 0) == c.held) {
                break;
            }
        }
        ASSERT_TRUE(shown("Btnx2GoldInRaceFinish"));
        gm().x2GoldClick();
        gm().x2GoldClick();
        EXPECT_EQ(money() - before, c.endsAt) << "held " << c.held << " outcome " << c.outcome;
        // The held gold is cleared even when the video was left early, so it cannot be claimed
        // later.
        EXPECT_EQ(gm().pendingGold(), 0);
        seconds(0.5);
        EXPECT_FALSE(shown("Btnx2GoldInRaceFinish"));
    }
}

TEST_F(GameManagerTest, DoublingPopupVideoPaysTwiceTheHeldGold) {
    engine_.prefs().setInt(game::run_ads::kRewardReadyKey, 1);
    for (uint32_t seed = 1;; ++seed) {
        engine_.random().seed(seed);
        openRun();
        gm().EndGame();
        if (gm().pendingGold() > 0) {
            break;
        }
    }
    // Read after EndGame, while the 65 are held and not yet paid, so 130 is the whole payout. The
    // second popup call and the finish button add nothing once the offer is used up.
    const int before = money();
    gm().x2PopupVideo();
    gm().x2PopupVideo();
    gm().x2GoldClick();
    EXPECT_EQ(money() - before, 130);
}

TEST_F(GameManagerTest, RestingStickmanEndsTheRunThroughTheCountdown) {
    openRun();
    gm().StartPlayerGame();
    const int before = money();
    // The stickman asks every frame once it has rested long enough.
    for (int i = 0; i < 60 * 2; ++i) {
        gm().SetCountimeEndGame(true);
        engine_.frame();
    }
    // At 60 frames a second, two seconds of asking show the countdown without ending the run and
    // two more end it, so the countdown lasts between two and four seconds.
    EXPECT_EQ(gm().gameState(), GameState::gameplay);
    EXPECT_TRUE(game::UICountimeEnd::find(engine_).gameObject().activeSelf());
    for (int i = 0; i < 60 * 2; ++i) {
        gm().SetCountimeEndGame(true);
        engine_.frame();
    }
    EXPECT_EQ(gm().gameState(), GameState::after_gameplay);
    EXPECT_EQ(money(), before + 65);
    EXPECT_FALSE(game::UICountimeEnd::find(engine_).gameObject().activeSelf());
    seconds(5.0);
    EXPECT_EQ(money(), before + 65);
}

TEST_F(GameManagerTest, WallHitZoomsOutAndSlowsTimeWhileSeated) {
    openRun();
    game::PostEvent(gm(), game::EventID::OnCarCollisionWall);
    seconds(0.6);
    EXPECT_FLOAT_EQ(engine_.time().timeScale(), 0.02f);
}

TEST_F(GameManagerTest, OutOfCarSlowMotionStartsOnceAndOnlyWithAWall) {
    openRun();
    game::PostEvent(gm(), game::EventID::OnOutCar);
    EXPECT_FALSE(gm().isSlowmotion);  // the test ramp carries no bridge component
    EXPECT_TRUE(gm().OnoutCar);
    EXPECT_FALSE(shown("botomButton"));
}

TEST_F(GameManagerTest, OutOfCarSlowMotionAtAWallStartsOncePerRun) {
    openRun();
    engine::GameObject& wall =
        engine_.createObject("Wall", &engine_.findWithTag("Bridge")->transform());
    // The slow motion needs the bridge to know its wall and the manager to know the bridge, so
    // both links are made by hand.
    auto& bridge = engine_.findWithTag("Bridge")->addComponent<game::bridgeWall>();
    bridge._Wall = &wall.transform();
    gm().bridgeScr = &bridge;
    auto& sm = *game::SlowmotionManager::instance(engine_);

    game::PostEvent(gm(), game::EventID::OnOutCar);
    EXPECT_TRUE(gm().isSlowmotion);
    EXPECT_TRUE(sm.playing());
    seconds(0.6);
    EXPECT_FLOAT_EQ(engine_.time().timeScale(), 0.02f);

    // A limb leaving the seat zone posts it again: the running slow motion stops, none starts.
    game::PostEvent(gm(), game::EventID::OnOutCar);
    EXPECT_FALSE(sm.playing());
    // Stopping puts the scale back to 1 within the event itself, with no frame in between.
    EXPECT_EQ(engine_.time().timeScale(), 1.0f);
}

TEST_F(GameManagerTest, RestartWritesTheLevelOfTheBuildIndex) {
    openLevel("LV2");
    gm().LoadCurrentScene();
    EXPECT_EQ(game::StorageLocal::instance(engine_)->GetCurrentLevel(), "LV2");
    EXPECT_EQ(gm().gameState(), GameState::before_gameplay);
}

TEST_F(GameManagerTest, ResetOutsideALevelDoesNothing) {
    openLevel("SelectMap");
    // Stored beforehand so that a level name written by LoadCurrentScene would show up as a
    // change.
    game::StorageLocal::instance(engine_)->setCurrentLevel("SelectMap");
    gm().LoadCurrentScene();
    EXPECT_EQ(game::StorageLocal::instance(engine_)->GetCurrentLevel(), "SelectMap");
}

TEST_F(GameManagerTest, PauseStopsTimeOnlyWhenRunningAndResumesOnlyFromZero) {
    openRun();
    gm().Pause(true);
    EXPECT_EQ(engine_.time().timeScale(), 0.0f);
    EXPECT_TRUE(gm().pause);
    seconds(1.0);  // frames go on while paused: nothing steps, nothing hangs
    EXPECT_EQ(engine_.time().timeScale(), 0.0f);
    gm().Pause(true);
    EXPECT_EQ(engine_.time().timeScale(), 0.0f);
    gm().Pause(false);
    EXPECT_EQ(engine_.time().timeScale(), 1.0f);
    EXPECT_FALSE(gm().pause);
    // Resuming sets the scale to 1 just when it is 0. At 0.5, as in a slow motion under way,
    // Pause(false) leaves the scale alone.
    game::setTimeScaleAndStep(engine_, 0.5f);
    gm().Pause(false);
    EXPECT_EQ(engine_.time().timeScale(), 0.5f);
}

}  // namespace
