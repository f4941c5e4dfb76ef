#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "game/core/event_param.hpp"

namespace engine {
class UIText;
class Animator;
}  // namespace engine

namespace game {

// Per-level best scores ("_Score" + level name) and the last run's score ("CurrentScore").
class ScoreManager final : public engine::Component {
    RAGDRIVE_TYPE(ScoreManager, engine::Component)

public:
    static constexpr int defaultScoreAmount = 0;
    static constexpr int kLevelCount = 20;

    // The live manager, made (and kept across loads) on first use.
    static ScoreManager* instance(engine::Engine& engine);

    void start() override;

    int score();
    void setscore(int value);
    int currentscore() const;
    void setcurrentscore(int value);
    std::string Getscore();
    // The stored bests of all twenty levels, summed.
    int GetScoreAllLevel() const;
    std::string GetscoreByLevel(const std::string& level) const;
    int GetscoreByLevel_Int(const std::string& level) const;

    std::string LevelScene;
    int _Score = -1;

private:
    static inline engine::Ref<ScoreManager> _instance;
};

// The in-run score label: counts OnPostScore posts (one each, or the posted int).
class CurrentScoreListener final : public engine::Component {
    RAGDRIVE_TYPE(CurrentScoreListener, engine::Component)

public:
    void awake() override;
    void onDestroy() override;
    void OnPostScoreEvent(const EventParam& param);

    // The score of the current run, shared by every label.
    static int numScore();
    static void setnumScore(int value);

    engine::Ref<engine::UIText> CurrentScore;
    engine::Ref<engine::Animator> anim;

private:
    static inline int numScore_ = 0;
};

}  // namespace game
