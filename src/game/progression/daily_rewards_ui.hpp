/*
 * Declares the two halves of the calendar screen: a tile that draws a single day, and the panel
 * that makes the tiles and talks to DailyRewards. The panel writes day, reward and state into each
 * tile and then calls Initialize once and Refresh after every change. Clicks travel the other way,
 * from the tile through rewardInterface to the panel. The texts live here too, with {0} as the
 * place for a value.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/prefab.hpp"
#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/coroutine.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/progression/daily_rewards.hpp"

namespace engine {
// Forward declarations are enough here, as these types appear only inside Ref.
class Animator;
class UIButton;
class UIImage;
}  // namespace engine

namespace game {

namespace daily_text {
// The calendar's texts, kept together so they can go through the language table later.
inline constexpr const char* kDay = "第{0}天";
// Has no {0}, so it is shown as it stands.
inline constexpr const char* kClaimable = "你可以领取奖励了！";
inline constexpr const char* kCountdown = " {0} 后可以领取你的下一份奖励";
std::string day(int n);
std::string countdown(const std::string& left);
std::string rewardDay(int n);
}  // namespace daily_text

// Declared early because tile and panel refer to each other.
class DailyRewardsInterface;

namespace Dailyahihi {

// One day's tile of the calendar.
class DailyRewardUI final : public engine::Component {
    RAGDRIVE_TYPE(DailyRewardUI, engine::Component)

public:
    // Set by the panel in UpdateUI; the tile never works it out itself.
    enum class DailyRewardState { UNCLAIMED_AVAILABLE = 0, UNCLAIMED_UNAVAILABLE = 1, CLAIMED = 2 };

    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void onEnable() override;
    // Call once, after day and reward are set and before the first Refresh.
    void Initialize();
    void Refresh();
    void Claim();

    // Puts the unit after the amount; an amount of 0 or less shows the unit either way.
    bool showRewardName = false;
    engine::Ref<engine::UIText> textDay;
    engine::Ref<engine::UIText> textDay2;
    engine::Ref<engine::UIText> textReward;
    engine::Ref<engine::UIImage> imageRewardBackground;
    engine::Ref<engine::UIImage> imageReward;
    engine::Color colorClaim{1.0f, 0.89f, 0.55f, 1.0f};
    // Default only: Initialize replaces it with the background's colour if there is a background.
    engine::Color colorUnclaimed{1.0f, 1.0f, 1.0f, 1.0f};
    // Counts from 1; 0 means not yet assigned.
    int day = 0;
    Reward reward;
    DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;
    engine::Ref<engine::GameObject> BGLock;
    engine::Ref<engine::GameObject> BGOpen;
    engine::Ref<engine::Animator> AnimReadyReward;
    engine::Ref<engine::UIButton> MyButton;
    engine::Ref<DailyRewardsInterface> rewardInterface;
};

}  // namespace Dailyahihi

// The calendar panel of the start screen: a tile per day, the countdown line and the
// claimed-reward panel. It binds to the calendar while enabled.
class DailyRewardsInterface final : public engine::Component {
    RAGDRIVE_TYPE(DailyRewardsInterface, engine::Component)

public:
    // Real seconds between the reward panel's fade in and its fade out.
    static constexpr double kRewardShowSeconds = 2.5;

    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

    void BtnClaim_Click();
    void UpdateUI();
    void InitializeDailyRewardsUI();
    // Per-frame check for the next reward; idle while readyToClaim is true.
    void CheckTimeDifference();
    void OnClaimPrize(int day);
    // Initialisation listener; with error set it changes nothing.
    void OnInitialize(bool error, const std::string& errorMessage);
    void FadeAlpha(bool inOrOut, engine::GameObject* target);
    void SnapToReward();
    // Opens the calendar (the start screen's button).
    void ShowCalendar();
    void CloseCalendar();

    bool GetreadyToClaim() const { return readyToClaim; }
    bool canvasShown() const;

    engine::Ref<engine::GameObject> canvas;
    engine::AssetRef<engine::Prefab> dailyRewardPrefab;
    // Only shows or hides panelDebug; the debug buttons get their listeners regardless.
    bool isDebug = false;
    engine::Ref<engine::GameObject> panelDebug;
    engine::Ref<engine::UIButton> buttonAdvanceDay;
    engine::Ref<engine::UIButton> buttonAdvanceHour;
    engine::Ref<engine::UIButton> buttonReset;
    engine::Ref<engine::GameObject> panelReward;
    engine::Ref<engine::UIText> textDayReward;
    engine::Ref<engine::UIText> textReward;
    engine::Ref<engine::UIButton> buttonCloseReward;
    engine::Ref<engine::UIImage> imageReward;
    engine::Ref<engine::UIButton> buttonClaim;
    engine::Ref<engine::UIButton> buttonClose;
    engine::Ref<engine::UIButton> buttonCloseWindow;
    engine::Ref<engine::UIText> textTimeDue;
    engine::Ref<engine::GameObject> dailyRewardsGroup;
    // True while a day can be claimed; UpdateUI recomputes it from availableReward.
    bool readyToClaim = false;
    // One entry per tile made, in day order; entries are tested before use.
    std::vector<engine::Ref<Dailyahihi::DailyRewardUI>> dailyRewardsUI;
    engine::Ref<DailyRewards> dailyRewards;

private:
    engine::Routine rewardPanelRoutine();
    void setCanvasShown(bool on);
    void restoreTime();
    // Valid only while listening_ is true; onDisable hands both tokens back.
    int claimToken_ = 0;
    int initToken_ = 0;
    bool listening_ = false;
    // Whether this panel stopped the clock, so that only it starts it again.
    bool stoppedTime_ = false;
};

}  // namespace game
