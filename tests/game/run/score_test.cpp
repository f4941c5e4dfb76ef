/*
 * Checks how points are counted during a run and how best scores are kept. Score events go through
 * the dispatcher to a CurrentScoreListener, which updates a count, the label on its own object and
 * a preference. ScoreManager stores bests under a preference key per level and adds them up.
 */
#include <gtest/gtest.h>

#include "engine/storage/pref_store.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/storage_local.hpp"
#include "game/run/logic_manager.hpp"
#include "game/run/run_test_support.hpp"
#include "game/run/score_manager.hpp"

namespace {

using game::CurrentScoreListener;

class ScoreTest : public run_test::RunTest {
protected:
    // The text is added before the listener, which shares its object and writes the count into it.
    engine::UIText& makeLabel() {
        engine::GameObject& o = engine_.createObject("Score");
        engine::UIText& text = o.addComponent<engine::UIText>();
        o.addComponent<CurrentScoreListener>();
        return text;
    }
    void post(const game::EventParam& p = {}) {
        game::EventDispatcher::instance(engine_)->PostEvent(game::EventID::OnPostScore, p);
    }
};

TEST_F(ScoreTest, CountsOnePerBarePostAndThePostedPoints) {
    engine::UIText& label = makeLabel();
    EXPECT_EQ(label.text, " 0");
    post();
    post();
    // Two bare posts count 1 each and this one adds 25, giving 27.
    post(game::EventParam(25));
    EXPECT_EQ(CurrentScoreListener::numScore(), 27);
    EXPECT_EQ(label.text, "27");
    EXPECT_EQ(engine_.prefs().getInt("CurrentScore", 0), 27);
    // The count is read through a static call, so it has to drop to 0 with its listener or it
    // would leak into the next run.
    engine_.destroy(label.gameObject());
    frames(1);
    EXPECT_EQ(CurrentScoreListener::numScore(), 0);
}

TEST_F(ScoreTest, AFreeTrialRunScoresNothing) {
    // The free-trial flag is set before the listener exists, so it already holds when the listener
    // starts.
    engine_.prefs().setInt(game::LogicManager::kFreeTrialKey, 1);
    makeLabel();
    post();
    post(game::EventParam(25));
    EXPECT_EQ(CurrentScoreListener::numScore(), 0);
}

TEST_F(ScoreTest, BestsAreStoredPerLevelAndSummedOverAllTwenty) {
    game::StorageLocal::instance(engine_)->setCurrentLevel("LV3");
    game::ScoreManager& scores = *game::ScoreManager::instance(engine_);
    scores.setscore(120);
    EXPECT_EQ(engine_.prefs().getInt("_ScoreLV3", 0), 120);
    EXPECT_EQ(scores.score(), 120);
    EXPECT_EQ(scores.Getscore(), "120 ");
    engine_.prefs().setInt("_ScoreLV0", 5);
    engine_.prefs().setInt("_ScoreLV19", 7);
    // 120 for LV3, 5 for LV0 and 7 for LV19 make 132; the first and last level prove both ends of
    // the range.
    EXPECT_EQ(scores.GetScoreAllLevel(), 132);
    EXPECT_EQ(scores.GetscoreByLevel("LV19"), "7");
}

}  // namespace
