/*
 * Drives the run controller's operations on a small stand-alone level and checks the clock scale,
 * the pause flag, the game state and which panels show. Each test starts with openRun, which loads
 * the level and gives the controller a player. Pause and slow motion both act on the engine's one
 * time scale, so many tests look at who owns the clock after the two have met. Panels that fade
 * need some time before their final state can be checked, which is why waits stand between calls
 * and expectations.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/storage/pref_store.hpp"
#include "game/core/event_bus.hpp"
#include "game/level/bridge_wall.hpp"
#include "game/ragdoll/stickman_player.hpp"
#include "game/run/btn_home.hpp"
#include "game/run/gui_manager.hpp"
#include "game/run/input_manager.hpp"
#include "game/run/run_ads.hpp"
#include "game/run/run_test_support.hpp"
#include "game/run/slowmotion_manager.hpp"
#include "game/run/ui_countime_end.hpp"

namespace {

class RunOperationsTest : public run_test::RunTest {
protected:
    // The level has to be open before gm() is used, since gm() dereferences the scene's manager
    // unchecked. The player is set before Intitial() runs.
    void openRun() {
        openLevel("LV0");
        engine::GameObject& player = engine_.createObject("Player");
        player.addComponent<game::StickmanPlayer>();
        gm().Player = &player;
        gm().Intitial();
        frames(1);
    }
    // A wall on the test ramp, so the exit from the vehicle starts its slow motion.
    void addWall() {
        // Needs openRun first: the tagged ramp comes from the level scene and the lookup is
        // dereferenced without a check.
        engine::GameObject& ramp = *engine_.findWithTag("Bridge");
        engine::GameObject& wall = engine_.createObject("Wall", &ramp.transform());
        auto& bridge = ramp.addComponent<game::bridgeWall>();
        bridge._Wall = &wall.transform();
        gm().bridgeScr = &bridge;
    }
    float scale() const { return engine_.time().timeScale(); }
    game::SlowmotionManager& slow() { return *game::SlowmotionManager::instance(engine_); }
};

TEST_F(RunOperationsTest, PauseIgnoresAClockAlreadyStopped) {
    openRun();
    gm().SetTimeScale(0.7f);
    // This stops the clock behind the controller's back, so the scale is 0 while its pause flag is
    // still false. Pause(true) must then change neither the flag nor the panel.
    game::setTimeScaleAndStep(engine_, 0.0f);
    gm().Pause(true);
    EXPECT_EQ(scale(), 0.0f);
    EXPECT_FALSE(gm().pause);
    EXPECT_FALSE(shown("PauseSplash"));
    gm().ResetTimeScale();  // the saved scale is the one before 0.7, untouched by Pause
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

TEST_F(RunOperationsTest, ResumeDuringSlowMotionOnlyStopsTheSlowMotion) {
    openRun();
    // The values are target scale, time in, hold and time out. With no time in and a hold of 100
    // seconds, the scale sits at 0.5 when Pause(false) arrives, and only that call can end it so
    // soon.
    slow().CreateSlowmotion({0.5f, 0.0f, 100.0f, 0.0f});
    frames(2);
    ASSERT_FLOAT_EQ(scale(), 0.5f);
    gm().Pause(false);
    EXPECT_FALSE(slow().playing());
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_FALSE(gm().pause);
    EXPECT_FALSE(shown("PauseSplash"));
}

TEST_F(RunOperationsTest, PauseAtTheCrashResumesCleanlyAndTheNextSceneRunsAtFullSpeed) {
    openRun();
    addWall();
    // With the wall in place this event starts the slow motion, so the pause that follows
    // interrupts an envelope that is still playing.
    game::PostEvent(gm(), game::EventID::OnCarCollisionWall);
    frames(3);
    ASSERT_TRUE(slow().playing());

    gm().Pause(true);
    EXPECT_EQ(scale(), 0.0f);
    EXPECT_TRUE(shown("PauseSplash"));
    seconds(1.0);  // real time passes; the stopped slow motion must not pick the clock up
    EXPECT_EQ(scale(), 0.0f);
    EXPECT_FALSE(slow().playing());

    gm().Pause(false);
    EXPECT_EQ(scale(), 1.0f);
    seconds(0.5);  // the pause screen's fade out has ended
    EXPECT_FALSE(shown("PauseSplash"));

    // The run goes on: the exit from the vehicle still gets its slow motion, and it ends.
    game::PostEvent(gm(), game::EventID::OnOutCar);
    // After 0.7 seconds of real time the scale has reached its low of 0.02, and 1.5 seconds later
    // it is back at 1. A pause that had left the slow motion broken would fail one of the two
    // checks.
    seconds(0.7);
    EXPECT_FLOAT_EQ(scale(), 0.02f);
    seconds(1.5);
    EXPECT_EQ(scale(), 1.0f);

    // Paused again, then restarted from the pause screen: the next scene starts at full speed.
    gm().Pause(true);
    gm().LoadCurrentScene();
    // Loading takes effect over the next frames, so the scale is read after a few of them.
    frames(3);
    EXPECT_EQ(scale(), 1.0f);
}

TEST_F(RunOperationsTest, LeavingAPausedRunForTheMapScreenRestoresTheClock) {
    openRun();
    // An empty scene is enough, because only the active scene's name and the clock are checked
    // after the switch.
    engine_.scenes().registerScene("SelectMap", [](engine::Engine&) {});
    gm().Pause(true);
    engine_.createObject("Home").addComponent<game::btnHome>().SelectMap();
    frames(5);
    EXPECT_EQ(engine_.scenes().activeSceneName(), "SelectMap");
    EXPECT_EQ(scale(), 1.0f);
}

TEST_F(RunOperationsTest, EscapeTogglesPauseOnlyDuringALevelRun) {
    openRun();
    game::InputManager::Instance(engine_);
    // Press and release each get a frame of their own, so the next tap makes a new press edge
    // instead of continuing a held key.
    auto tap = [&] {
        engine_.input().press(game::InputManager::kPause);
        frames(1);
        engine_.input().release(game::InputManager::kPause);
        frames(1);
    };
    tap();
    EXPECT_TRUE(gm().pause);
    EXPECT_EQ(scale(), 0.0f);
    tap();
    EXPECT_FALSE(gm().pause);
    EXPECT_EQ(scale(), 1.0f);

    // Once the run has ended, the same key must leave the flag and the clock alone.
    gm().EndGame();
    tap();
    EXPECT_FALSE(gm().pause);
    EXPECT_EQ(scale(), 1.0f);
}

TEST_F(RunOperationsTest, APausedRunHoldsItsEndCountdown) {
    openRun();
    gm().SetCountimeEndGame(true);
    gm().Pause(true);
    // The wait while paused is longer than the whole countdown, so a countdown running on real
    // time would end the run here. After resuming, a full length plus half a second is waited
    // again, as none of it should have been used up.
    seconds(game::UICountimeEnd::kDefaultSeconds + 1.0);
    EXPECT_NE(gm().gameState(), game::GameState::after_gameplay);
    gm().Pause(false);
    seconds(game::UICountimeEnd::kDefaultSeconds + 0.5);
    EXPECT_EQ(gm().gameState(), game::GameState::after_gameplay);
}

TEST_F(RunOperationsTest, InterstitialsAreAskedOnTheFirstOfEveryFourCallsAndAfterTheThird) {
    openRun();
    game::TimeControlAds& ads = *game::TimeControlAds::Instance(engine_);
    // The pattern repeats every four calls: those whose number leaves 1 or 0 when divided by 4
    // ask. Calls 1 and 4 ask, 2 and 3 do not, then 5 and 8 ask, and so on up to 12.
    std::vector<int> asked;
    for (int call = 1; call <= 12; ++call) {
        const int before = ads.requested;
        gm().CanShowAds();
        if (ads.requested > before) {
            asked.push_back(call);
        }
    }
    EXPECT_EQ(asked, (std::vector<int>{1, 4, 5, 8, 9, 12}));

    // A doubling video skips the next due request, then pacing goes on.
    ads.BlockedByFull = true;
    const int before = ads.requested;
    // 13 leaves 1 when divided by 4, so it is due. The block swallows this one request and clears
    // itself, which leaves the counter of requests unchanged.
    gm().CanShowAds();  // call 13 would ask
    EXPECT_EQ(ads.requested, before);
    EXPECT_FALSE(ads.BlockedByFull);
}

TEST_F(RunOperationsTest, WallFixingScreenSwapsThePanelsAndBack) {
    openRun();
    addWall();
    gm().FixWall();
    EXPECT_TRUE(shown("FixWallSplash"));
    EXPECT_FALSE(shown("botomButton"));
    EXPECT_EQ(gm().bridgeScr.get(),
              engine_.findWithTag("Bridge")->getComponent<game::bridgeWall>());
    // The bottom buttons go at once, but the home and option panels are checked only after half a
    // second. On the way back it is the wall panel that needs the wait, while the other three show
    // immediately.
    seconds(0.5);
    EXPECT_FALSE(shown("btnHomeSplash"));
    EXPECT_FALSE(shown("OptionSlash"));

    gm().btnXFixWallAction();
    EXPECT_TRUE(shown("botomButton"));
    EXPECT_TRUE(shown("btnHomeSplash"));
    EXPECT_TRUE(shown("OptionSlash"));
    seconds(0.5);
    EXPECT_FALSE(shown("FixWallSplash"));
}

TEST_F(RunOperationsTest, ShopPanelReplacesTheControlsAndGivesThemBack) {
    openRun();
    game::btnHome& home = engine_.createObject("Home").addComponent<game::btnHome>();
    // Whatever the name suggests, true opens the shop and hides the controls, and false closes it
    // and brings them back.
    home.SetOffShopPn(true);
    seconds(0.5);
    EXPECT_TRUE(shown("ShopPn"));
    EXPECT_FALSE(shown("botomButton"));
    EXPECT_FALSE(shown("btnHomeSplash"));
    home.SetOffShopPn(false);
    seconds(0.5);
    EXPECT_FALSE(shown("ShopPn"));
    EXPECT_TRUE(shown("botomButton"));
    EXPECT_TRUE(shown("OptionSlash"));
    EXPECT_TRUE(shown("btnHomeSplash"));
}

TEST_F(RunOperationsTest, SkillWithoutComponentOnlyLogs) {
    openRun();
    // The capture must exist before the call, or the message it looks for would be missed.
    run_test::LogCapture log;
    gm().SpeciallSkill();
    EXPECT_TRUE(log.contains("Spe null"));
    EXPECT_FALSE(gm().isActiveAnimationSpecialSkill);
    EXPECT_FALSE(shown("SpeedLine"));
}

TEST_F(RunOperationsTest, SkipPreviewHidesTheButtonOnce) {
    openRun();
    // The panels of the test level start inactive, so the button is switched on by hand to give
    // SkipPreview something to hide.
    gui().BtnSkip->setActive(true);
    run_test::LogCapture log;
    gm().SkipPreview();
    EXPECT_TRUE(log.contains("not found cameraceni"));
    EXPECT_TRUE(gm().previewSkipped());
    seconds(0.5);
    EXPECT_FALSE(shown("BtnSkip"));
    // Switching the button on again makes a second hide visible: if SkipPreview acted twice, the
    // button would be gone after the wait.
    gui().BtnSkip->setActive(true);
    gm().SkipPreview();  // already skipped
    seconds(0.5);
    EXPECT_TRUE(shown("BtnSkip"));
}

}  // namespace
