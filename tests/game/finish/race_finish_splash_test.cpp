/*
 * Tests the finish screen: how a RaceStats record becomes captions, values and a goal block, and
 * what else happens when it is shown. ShowRaceStats() fills the labels, pauses the sound and
 * starts the wait for the ad moment, while SetupScore() separately compares the run's score with
 * the level's stored best. That score is static state in CurrentScoreListener and the best sits in
 * the prefs under a key that ends in the level name, so the tests set both by hand.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/sound_manager.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/core/storage_local.hpp"
#include "game/run/logic_manager.hpp"
#include "game/run/race_finish_splash.hpp"
#include "game/run/race_stats.hpp"
#include "game/run/run_test_support.hpp"
#include "game/run/score_manager.hpp"
#include "game/run/ui_update_best_score.hpp"

namespace {

using game::CurrentScoreListener;
using game::RaceFinishSplash;

class FinishTest : public run_test::RunTest {
protected:
    FinishTest() {
        openLevel("LV0");
        // The best score is looked up by the current level, so this has to match the _ScoreLV0 key
        // used below.
        game::StorageLocal::instance(engine_)->setCurrentLevel("LV0");
    }
    // The score is static and outlives the engine, so it is cleared here to keep it out of the
    // next test.
    ~FinishTest() override { CurrentScoreListener::setnumScore(0); }

    engine::UIText* label(engine::GameObject& parent, const char* name) {
        engine::GameObject& o = engine_.createObject(name, &parent.transform());
        return &o.addComponent<engine::UIText>();
    }

    // A finish screen with every label and picture it writes.
    RaceFinishSplash& makeSplash() {
        engine::GameObject& root = engine_.createObject("RaceFinish");
        RaceFinishSplash& s = root.addComponent<RaceFinishSplash>();
        s.airTimeValueText = label(root, "AirTime");
        s.maxHeightValueText = label(root, "Height");
        s.maxDistanceValueText = label(root, "Distance");
        s.fracturesCountValueText = label(root, "Fractures");
        s.totalMoneyEarnedText = label(root, "Gold");
        s.raceFinishedText = label(root, "Title");
        s.TxtCuxtomBonus = label(root, "CarBonus");
        s.airTimeStatText = label(root, "AirTimeCaption");
        s.maxHeightStatText = label(root, "HeightCaption");
        s.maxDistanceStatText = label(root, "DistanceCaption");
        s.fracturesStatText = label(root, "FracturesCaption");
        s.TotalScoreVal = label(root, "Score");
        engine::GameObject& goal = engine_.createObject("Goal", &root.transform());
        s.goalGroup = &goal;
        s.Goaltxt = label(goal, "GoalName");
        s.levelGoalRewardText = label(goal, "GoalReward");
        s.levelGoalCompletedImage =
            &engine_.createObject("Done", &goal.transform()).addComponent<engine::UIImage>();
        s.levelGoalFailedImage =
            &engine_.createObject("Failed", &goal.transform()).addComponent<engine::UIImage>();
        s.BestScoreImg =
            &engine_.createObject("BestScore", &root.transform()).addComponent<engine::UIImage>();
        // Runs only after each field is wired, so the component's first frame finds all its labels
        // and pictures.
        frames(1);
        return s;
    }

    static game::RaceStats record() {
        game::RaceStats r;
        r.airTime = 2.26f;
        r.maxHeight = 1234.54f;
        r.maxDistance = 88.0f;
        r.fracturesCount = 7;
        // Fits the two money fields below: 12.5 percent of 1200 is 150, which makes 1350.
        r.percentCar = 12.5f;
        r.totalMoneyEarned = 1200;
        r.totalMoneyEarnfinal = 1350;
        return r;
    }

    // The star count is what the reward label shows, so 3 becomes +3.
    static game::LevelGoal goal(game::GoalProgress progress, int stars) {
        game::LevelGoal g;
        g.goalDisplayName = "飞过三十米";
        g.progress = progress;
        g.Stats.numStats = stars;
        return g;
    }
};

TEST_F(FinishTest, FillsCaptionsAndValuesFromTheRecord) {
    RaceFinishSplash& s = makeSplash();
    s.ShowRaceStats(record());
    EXPECT_EQ(s.airTimeStatText->text, "滞空时间：");
    EXPECT_EQ(s.maxHeightStatText->text, "高度：");
    EXPECT_EQ(s.maxDistanceStatText->text, "距离：");
    EXPECT_EQ(s.fracturesStatText->text, "断裂数：");
    EXPECT_EQ(s.raceFinishedText->text, "关卡完成!");
    // Values get one decimal, grouped thousands and then the unit: 2.26 becomes 2.3s and 1234.54
    // becomes 1,234.5m.
    EXPECT_EQ(s.airTimeValueText->text, "2.3s");
    EXPECT_EQ(s.maxHeightValueText->text, "1,234.5m");
    EXPECT_EQ(s.maxDistanceValueText->text, "88.0m");
    EXPECT_EQ(s.fracturesCountValueText->text, "7");
    // The bonus uses the shortest form, so a whole percentage would show no decimal.
    EXPECT_EQ(s.TxtCuxtomBonus->text, "12.5%");
    // The gold after the vehicle bonus, not before.
    EXPECT_EQ(s.totalMoneyEarnedText->text, "1,350");
    EXPECT_EQ(s.levelGoalRewardText->text, "+0");
}

TEST_F(FinishTest, EveryActiveLabelGetsTheFinishFont) {
    RaceFinishSplash& s = makeSplash();
    // An empty list would let the loop below pass without checking a single label.
    ASSERT_FALSE(s.AllTextInFinishPopUp.empty());
    for (const auto& text : s.AllTextInFinishPopUp) {
        EXPECT_EQ(text->font, "Alibaba-Bold") << text->gameObject().name();
    }
    // Checks one wired label directly, apart from the list the screen keeps.
    EXPECT_EQ(s.airTimeValueText->font, "Alibaba-Bold");
}

TEST_F(FinishTest, ARecordWithoutGoalHidesTheGoalBlock) {
    RaceFinishSplash& s = makeSplash();
    // record() sets no goal, and that absence is what hides the block.
    s.ShowRaceStats(record());
    EXPECT_FALSE(s.goalGroup->activeSelf());
}

TEST_F(FinishTest, ACompletedGoalWritesItsRewardOnce) {
    RaceFinishSplash& s = makeSplash();
    game::RaceStats r = record();
    r.goal = goal(game::GoalProgress::completed, 3);
    s.ShowRaceStats(r);
    EXPECT_TRUE(s.goalGroup->activeSelf());
    EXPECT_EQ(s.Goaltxt->text, "飞过三十米");
    EXPECT_EQ(s.levelGoalRewardText->text, "+3");
    EXPECT_TRUE(s.levelGoalCompletedImage->gameObject().activeSelf());
    EXPECT_FALSE(s.levelGoalFailedImage->gameObject().activeSelf());
    // Shown again in the same scene: the first reward stays, neither rewritten nor reset.
    r.goal->Stats.numStats = 5;
    // The goal now offers 5, so a label still at +3 shows that the second call left it alone.
    s.ShowRaceStats(r);
    EXPECT_EQ(s.levelGoalRewardText->text, "+3");
}

TEST_F(FinishTest, AFailedGoalIsLoggedAndPaysNothing) {
    // Has to exist before the results are shown, or the logged line would be missed.
    run_test::LogCapture log;
    RaceFinishSplash& s = makeSplash();
    game::RaceStats r = record();
    r.goal = goal(game::GoalProgress::failed, 3);
    s.ShowRaceStats(r);
    EXPECT_TRUE(log.contains("MISSION FAIL !"));
    EXPECT_EQ(s.levelGoalRewardText->text, "+0");
    // Three stars were on offer, yet neither the reward label nor this flag changes when the goal
    // fails.
    EXPECT_FALSE(s.isCarculatedStats);
    EXPECT_TRUE(s.levelGoalFailedImage->gameObject().activeSelf());
    EXPECT_FALSE(s.levelGoalCompletedImage->gameObject().activeSelf());
}

TEST_F(FinishTest, ShowingTheResultsPausesAllSound) {
    engine::SoundManager* sound = engine_.module<engine::SoundManager>();
    ASSERT_NE(sound, nullptr);
    makeSplash().ShowRaceStats(record());
    EXPECT_TRUE(sound->allPaused());
}

// One row: the best stored beforehand, the run's score, whether the badge shows, and the best
// stored afterwards.
struct BestCase {
    int stored;
    int score;
    bool badge;
    int storedAfter;
};

// Uses WithParamInterface because FinishTest is already a gtest fixture; TestWithParam would bring
// in a second Test base.
class FinishBestScore : public FinishTest, public ::testing::WithParamInterface<BestCase> {};

TEST_P(FinishBestScore, OnlyAScoreAboveTheStoredBestIsANewBest) {
    const BestCase c = GetParam();
    RaceFinishSplash& s = makeSplash();
    // Both inputs are planted after makeSplash() has run its frame and just before SetupScore()
    // reads them.
    engine_.prefs().setInt("_ScoreLV0", c.stored);
    CurrentScoreListener::setnumScore(c.score);
    s.SetupScore();
    EXPECT_EQ(s.TotalScoreVal->text, std::to_string(c.score));
    EXPECT_EQ(s.BestScoreImg->gameObject().activeSelf(), c.badge);
    // The fallback of -1 appears in no row, so a missing key cannot pass for a kept best.
    EXPECT_EQ(engine_.prefs().getInt("_ScoreLV0", -1), c.storedAfter);
    // The finish screen takes the run's score.
    EXPECT_EQ(CurrentScoreListener::numScore(), 0);
}

// A tie is not a new best: 15 against 15 shows no badge, while 16 replaces it. In the last row 0
// is above -4 and still gets nothing, so a score must also be above zero to count.
INSTANTIATE_TEST_SUITE_P(Table, FinishBestScore,
                         ::testing::Values(BestCase{0, 0, false, 0}, BestCase{0, 15, true, 15},
                                           BestCase{20, 15, false, 20}, BestCase{15, 15, false, 15},
                                           BestCase{15, 16, true, 16},
                                           // A broken store below zero still never crowns 0.
                                           BestCase{-4, 0, false, -4}));

TEST_F(FinishTest, TheAdMomentWaitsHalfASecondOfRealTime) {
    RaceFinishSplash& s = makeSplash();
    // The run ends paused: scaled time stands still, the wait must not.
    engine_.time().setTimeScale(0.0f);
    s.ShowRaceStats(record());
    // The two waits add up to 0.6 s and so put one check on each side of the half second.
    seconds(0.4);
    EXPECT_FALSE(s.adsMomentSent());
    seconds(0.2);
    EXPECT_TRUE(s.adsMomentSent());
}

TEST_F(FinishTest, TheBestScoreLabelShowsTheLevelsStoredBest) {
    // Stored before the component exists, because the label is filled during the frame that
    // follows.
    engine_.prefs().setInt("_ScoreLV0", 42);
    engine::GameObject& o = engine_.createObject("Best");
    // The text sits on the same object as the component, which is handed no label and has to find
    // this one.
    engine::UIText& text = o.addComponent<engine::UIText>();
    game::UIUpdateBestScore& best = o.addComponent<game::UIUpdateBestScore>();
    frames(1);
    EXPECT_EQ(best.Score, "42");
    EXPECT_EQ(text.text, "42");
}

TEST_F(FinishTest, TheBestScoreLabelIsLeftAloneDuringAFreeTrial) {
    engine_.prefs().setInt("_ScoreLV0", 42);
    engine_.prefs().setInt(game::LogicManager::kFreeTrialKey, 1);
    engine::GameObject& o = engine_.createObject("Best");
    engine::UIText& text = o.addComponent<engine::UIText>();
    // A marker that is neither the stored 42 nor the default 0, so any write to the label would
    // show.
    text.text = "-";
    game::UIUpdateBestScore& best = o.addComponent<game::UIUpdateBestScore>();
    frames(1);
    // The score text stays at its default too, although a best of 42 is stored.
    EXPECT_EQ(best.Score, "0");
    EXPECT_EQ(text.text, "-");
}

}  // namespace
