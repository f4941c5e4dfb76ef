/*
 * Keeps scores in the engine's preferences and counts the points of the current run. Posted score
 * events reach CurrentScoreListener, which adds them to a static counter, stores the new total
 * through ScoreManager and refreshes its label. Per-level scores are separate entries that change
 * only when setscore is called.
 */
#include "game/run/score_manager.hpp"

#include "engine/anim/animator.hpp"
#include "engine/engine.hpp"
#include "engine/storage/pref_store.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/storage_local.hpp"
#include "game/run/logic_manager.hpp"

namespace game {

namespace {
constexpr const char* kScorePrefix = "_Score";
constexpr const char* kCurrentScoreKey = "CurrentScore";
}  // namespace

ScoreManager* ScoreManager::instance(engine::Engine& engine) {
    ScoreManager* live = _instance.get();
    // The reference is static, so it may point to a manager of another engine in the same process;
    // that one is not reused, and a new manager replaces it.
    if (live && &live->engine() == &engine) {
        return live;
    }
    engine::GameObject& object = engine.createObject("ScoreManager");
    engine.dontDestroyOnLoad(object);
    live = &object.addComponent<ScoreManager>();
    _instance = live;
    return live;
}

void ScoreManager::start() {
    LevelScene = StorageLocal::instance(engine())->GetCurrentLevel();
}

int ScoreManager::score() {
    // Read again on each call, because this object survives scene loads and the level may have
    // changed since start.
    LevelScene = StorageLocal::instance(engine())->GetCurrentLevel();
    return engine().prefs().getInt(kScorePrefix + LevelScene, defaultScoreAmount);
}

// Overwrites the stored value without comparing, so a caller that wants to keep the best must
// compare with score() first.
void ScoreManager::setscore(int value) {
    _Score = value;
    LevelScene = StorageLocal::instance(engine())->GetCurrentLevel();
    engine().prefs().setInt(kScorePrefix + LevelScene, value);
}

int ScoreManager::currentscore() const {
    return engine().prefs().getInt(kCurrentScoreKey, 0);
}
void ScoreManager::setcurrentscore(int value) {
    engine().prefs().setInt(kCurrentScoreKey, value);
}

std::string ScoreManager::Getscore() {
    return std::to_string(score()) + " ";
}

int ScoreManager::GetScoreAllLevel() const {
    // Every level counts, whichever scene is loaded.
    int sum = 0;
    // Reads "_ScoreLV0" to "_ScoreLV19"; a level with no entry adds 0.
    for (int i = 0; i < kLevelCount; ++i) {
        sum += engine().prefs().getInt(kScorePrefix + std::string("LV") + std::to_string(i), 0);
    }
    return sum;
}

std::string ScoreManager::GetscoreByLevel(const std::string& level) const {
    return std::to_string(GetscoreByLevel_Int(level));
}

int ScoreManager::GetscoreByLevel_Int(const std::string& level) const {
    return engine().prefs().getInt(kScorePrefix + level, defaultScoreAmount);
}

int CurrentScoreListener::numScore() {
    return numScore_;
}
void CurrentScoreListener::setnumScore(int value) {
    numScore_ = value;
}

void CurrentScoreListener::awake() {
    CurrentScore = gameObject().getComponent<engine::UIText>();
    if (CurrentScore) {
        CurrentScore->text = " 0";
    }
    anim = gameObject().getComponent<engine::Animator>();
    RegisterListener(*this, EventID::OnPostScore, &CurrentScoreListener::OnPostScoreEvent);
}

void CurrentScoreListener::onDestroy() {
    RemoveEvent(*this, EventID::OnPostScore, &CurrentScoreListener::OnPostScoreEvent);
    // The counter is static and would otherwise carry this run's points into the next scene's
    // label.
    numScore_ = 0;
}

void CurrentScoreListener::OnPostScoreEvent(const EventParam& param) {
    if (LogicManager* logic = LogicManager::instance(engine()); logic && logic->isFreeTrial()) {
        return;
    }
    // From a total of 4, an empty post gives 5; a post of 10 then gives 15 and also plays the
    // animation.
    if (param.empty()) {
        numScore_ += 1;
    } else if (const int* points = param.as<int>()) {
        numScore_ += *points;
        if (anim) {
            // Clears a trigger still pending from an earlier post before setting it again.
            anim->resetTrigger("run");
            anim->setTrigger("run");
        }
    } else {
        // A payload of another type changes neither the counter nor the stored score.
        return;
    }
    ScoreManager::instance(engine())->setcurrentscore(numScore_);
    if (CurrentScore) {
        CurrentScore->text = std::to_string(numScore_);
    }
}

}  // namespace game
