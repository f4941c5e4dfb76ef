#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "engine/time/coroutine.hpp"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

namespace game {

struct RaceStats;

// The finish screen: the run's four results, its gold, the vehicle bonus, the level goal and
// the score with its best-score badge. Gold is paid by the run controller, not here.
class RaceFinishSplash final : public engine::Component {
    RAGDRIVE_TYPE(RaceFinishSplash, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);
    static constexpr const char* kFontName = "Alibaba-Bold";
    static constexpr float kAdsDelay = 0.5f;
    // The channel bridge's state for the post-run ad moment.
    static constexpr int kAdsMomentState = 3;

    // Gives every active label under the screen the finish font.
    void start() override;

    // Fills the screen from a finished run's record.
    void ShowRaceStats(const RaceStats& record);
    // The run's score, and the badge when it beats the level's stored best (then stored).
    void SetupScore();
    // Waits `seconds` of real time, then tells the channel bridge the post-run ad moment came.
    void DelayShowAds(float seconds);

    engine::Ref<engine::UIText> airTimeValueText;
    engine::Ref<engine::UIText> maxHeightValueText;
    engine::Ref<engine::UIText> maxDistanceValueText;
    engine::Ref<engine::UIText> fracturesCountValueText;
    engine::Ref<engine::UIText> totalMoneyEarnedText;
    engine::Ref<engine::UIText> raceFinishedText;
    engine::Ref<engine::UIImage> levelGoalFailedImage;
    engine::Ref<engine::UIImage> levelGoalCompletedImage;
    engine::Ref<engine::UIText> LevelGoalText;
    engine::Ref<engine::UIText> levelGoalRewardText;
    engine::Ref<engine::UIText> TxtCuxtomBonus;
    engine::Ref<engine::GameObject> goalGroup;
    engine::Ref<engine::UIText> airTimeStatText;
    engine::Ref<engine::UIText> maxHeightStatText;
    engine::Ref<engine::UIText> maxDistanceStatText;
    engine::Ref<engine::UIText> fracturesStatText;
    engine::Ref<engine::UIText> rewardedCoinsText;
    engine::Ref<engine::UIText> Bonus;
    engine::Ref<engine::UIText> Goaltxt;
    engine::Ref<engine::GameObject> rewardedCoinsAnimationRoot;
    engine::Ref<engine::UIImage> BestScoreImg;
    engine::Ref<engine::UIText> TotalScoreVal;
    std::string FontFinish;
    std::vector<engine::Ref<engine::UIText>> AllTextInFinishPopUp;
    bool isCarculatedStats = false;

    // Whether the post-run ad moment has been passed on since the screen was made.
    bool adsMomentSent() const { return adsMomentSent_; }
    // The run score SetupScore took (and reset), when it has run.
    std::optional<int> takenScore() const { return takenScore_; }

private:
    engine::Routine showAdsAfter(float seconds);

    bool adsMomentSent_ = false;
    std::optional<int> takenScore_;
};

// The platform bridge's state channel; this build has no bridge, so changes are only logged.
}  // namespace game
