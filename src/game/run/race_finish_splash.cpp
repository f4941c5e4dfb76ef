/*
 * Fills the finish screen from a run record and settles the run's score. ShowRaceStats is the
 * entry point: it pauses sound, lets SetupScore take the score, writes the labels, judges which
 * goal image to show and finally starts the delayed ad signal. The screen can be shown more than
 * once, and isCarculatedStats guards the goal reward text across those calls. The score itself
 * lives in CurrentScoreListener and is reset as soon as it has been taken.
 */
#include "game/run/race_finish_splash.hpp"

#include <string>

#include "engine/audio/sound_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/ads/constant.hpp"
#include "game/core/economy.hpp"
#include "game/run/finish_format.hpp"
#include "game/run/race_stats.hpp"
#include "game/run/score_manager.hpp"

namespace game {

namespace {

// Labels not linked in the scene are skipped, so a screen layout may leave some out.
void setText(const engine::Ref<engine::UIText>& label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

// Switches the whole object the component sits on, not just the component.
template <class T>
void setShown(const engine::Ref<T>& part, bool show) {
    if (part) {
        part->gameObject().setActive(show);
    }
}

// Chosen over the template for object references, which are switched directly.
void setShown(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) {
        object->setActive(show);
    }
}

}  // namespace

void RaceFinishSplash::reflect(engine::TypeBuilder& b) {
    b.field("airTimeValueText", &RaceFinishSplash::airTimeValueText)
        .field("maxHeightValueText", &RaceFinishSplash::maxHeightValueText)
        .field("maxDistanceValueText", &RaceFinishSplash::maxDistanceValueText)
        .field("fracturesCountValueText", &RaceFinishSplash::fracturesCountValueText)
        .field("totalMoneyEarnedText", &RaceFinishSplash::totalMoneyEarnedText)
        .field("raceFinishedText", &RaceFinishSplash::raceFinishedText)
        .field("levelGoalFailedImage", &RaceFinishSplash::levelGoalFailedImage)
        .field("levelGoalCompletedImage", &RaceFinishSplash::levelGoalCompletedImage)
        .field("LevelGoalText", &RaceFinishSplash::LevelGoalText)
        .field("levelGoalRewardText", &RaceFinishSplash::levelGoalRewardText)
        .field("TxtCuxtomBonus", &RaceFinishSplash::TxtCuxtomBonus)
        .field("goalGroup", &RaceFinishSplash::goalGroup)
        .field("airTimeStatText", &RaceFinishSplash::airTimeStatText)
        .field("maxHeightStatText", &RaceFinishSplash::maxHeightStatText)
        .field("maxDistanceStatText", &RaceFinishSplash::maxDistanceStatText)
        .field("fracturesStatText", &RaceFinishSplash::fracturesStatText)
        .field("rewardedCoinsText", &RaceFinishSplash::rewardedCoinsText)
        .field("Bonus", &RaceFinishSplash::Bonus)
        .field("Goaltxt", &RaceFinishSplash::Goaltxt)
        .field("rewardedCoinsAnimationRoot", &RaceFinishSplash::rewardedCoinsAnimationRoot)
        .field("BestScoreImg", &RaceFinishSplash::BestScoreImg)
        .field("TotalScoreVal", &RaceFinishSplash::TotalScoreVal)
        .field("FontFinish", &RaceFinishSplash::FontFinish)
        .field("AllTextInFinishPopUp", &RaceFinishSplash::AllTextInFinishPopUp)
        .field("isCarculatedStats", &RaceFinishSplash::isCarculatedStats)
        .method("SetupScore", &RaceFinishSplash::SetupScore)
        .method("DelayShowAds", &RaceFinishSplash::DelayShowAds);
}

void RaceFinishSplash::start() {
    FontFinish = kFontName;
    // The list is rebuilt from the labels found now, so entries loaded through reflection do not
    // remain beside them.
    AllTextInFinishPopUp.clear();
    for (engine::UIText* label : gameObject().getComponentsInChildren<engine::UIText>()) {
        label->font = FontFinish;
        AllTextInFinishPopUp.emplace_back(label);
    }
}

void RaceFinishSplash::ShowRaceStats(const RaceStats& record) {
    if (auto* sound = engine().module<engine::SoundManager>()) {
        sound->pauseAll();
    }
    // Has to run once per finished run: it consumes the score counter, so points must be complete
    // before the screen is shown.
    SetupScore();

    setText(airTimeStatText, "滞空时间：");
    setText(maxHeightStatText, "高度：");
    setText(maxDistanceStatText, "距离：");
    setText(fracturesStatText, "断裂数：");
    setText(raceFinishedText, "关卡完成!");

    setText(airTimeValueText, formatN1(record.airTime) + "s");
    setText(maxHeightValueText, formatN1(record.maxHeight) + "m");
    setText(maxDistanceValueText, formatN1(record.maxDistance) + "m");
    setText(TxtCuxtomBonus, shortestDecimal(record.percentCar) + "%");
    // A reward already written stays: showing the screen again must not reset it to "+0".
    if (!isCarculatedStats) {
        setText(levelGoalRewardText, "+0");
    }
    setText(fracturesCountValueText, std::to_string(record.fracturesCount));
    // The final sum is shown as the record holds it; nothing is added here, so it must be worked
    // out before this call.
    setText(totalMoneyEarnedText, Economy::IntToCurrencyString(record.totalMoneyEarnfinal, ","));

    if (record.goal) {
        const LevelGoal& goal = *record.goal;
        setShown(goalGroup, true);
        setText(Goaltxt, goal.goalDisplayName);
        // Only completed counts as success. A goal that is neither completed nor failed also gets
        // the failed image, but without the log line below.
        const bool completed = goal.progress == GoalProgress::completed;
        setShown(levelGoalCompletedImage, completed);
        setShown(levelGoalFailedImage, !completed);
        if (goal.progress == GoalProgress::failed) {
            engine::log::info("MISSION FAIL !");
        }
        // Shown again in the same scene, the reward stays as first written.
        if (completed && !isCarculatedStats) {
            // Set together with the reward text: from now on neither the "+0" above nor a second
            // reward can overwrite it.
            isCarculatedStats = true;
            setText(levelGoalRewardText, formatReward(goal.Stats.numStats));
        }
    } else {
        // A level without a goal hides the whole group, so the goal images inside need no change
        // of their own.
        setShown(goalGroup, false);
    }

    DelayShowAds(kAdsDelay);
}

// Takes the score, compares it with the stored best and resets the counter. With 100 stored, a
// score of 120 shows the badge and is stored, while a score of exactly 100 does neither because
// the comparison is strict. Without a ScoreManager the badge stays hidden.
void RaceFinishSplash::SetupScore() {
    const int score = CurrentScoreListener::numScore();
    setText(TotalScoreVal, std::to_string(score));
    bool best = false;
    if (ScoreManager* scores = ScoreManager::instance(engine())) {
        // A run that scored nothing never counts as a best, whatever is stored.
        best = score > 0 && scores->score() < score;
        if (best) {
            scores->setscore(score);
        }
    }
    setShown(BestScoreImg, best);
    // Keeps the value for takenScore(), since the counter is cleared on the next line so that the
    // next run starts from zero.
    takenScore_ = score;
    CurrentScoreListener::setnumScore(0);
}

// Returns at once; the wait runs as a coroutine of this component, and each call starts a wait of
// its own.
void RaceFinishSplash::DelayShowAds(float seconds) {
    startCoroutine(showAdsAfter(seconds));
}

engine::Routine RaceFinishSplash::showAdsAfter(float seconds) {
    // Real time: the finish screen opens with the game paused or slowed.
    co_await engine::waitRealtime(seconds);
    // Set ahead of the channel call, so code reached from that call already sees the moment as
    // sent.
    adsMomentSent_ = true;
    channel_bridge::changeState(engine(), kAdsMomentState);
}

}  // namespace game
