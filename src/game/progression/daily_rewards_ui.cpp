/*
 * Builds one tile per reward day and keeps the tiles, the countdown and the claimed-reward panel
 * in step with the DailyRewards calendar. start makes the tiles; UpdateUI lets the calendar check
 * itself again and hands each tile its state; update ticks the clock and watches for the next
 * reward to fall due. A click on a tile runs through Claim and BtnClaim_Click to ClaimPrize, and
 * OnClaimPrize, the claim listener, pays the money and shows the reward. Two flags tie this
 * together: readyToClaim silences the countdown, and stoppedTime_ remembers that this panel set
 * the time scale to 0.
 */
#include "game/progression/daily_rewards_ui.hpp"

#include "engine/anim/animator.hpp"
#include "engine/assets/resources.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/core/economy.hpp"
#include "game/ui/ui_fader.hpp"

namespace game {

namespace daily_text {

namespace {
// Replaces the first "{0}" only, three characters long: "第{0}天" with "3" gives "第3天". A pattern
// without the mark comes back unchanged.
std::string fill(std::string pattern, const std::string& value) {
    const size_t at = pattern.find("{0}");
    if (at != std::string::npos) {
        pattern.replace(at, 3, value);
    }
    return pattern;
}
}  // namespace

std::string day(int n) {
    return fill(kDay, std::to_string(n));
}
std::string countdown(const std::string& left) {
    return fill(kCountdown, left);
}
std::string rewardDay(int n) {
    return "第" + std::to_string(n) + "天";
}

}  // namespace daily_text

namespace Dailyahihi {

// day, reward, state and rewardInterface are not listed because the panel sets them in code;
// colorUnclaimed is read from the background in Initialize.
void DailyRewardUI::reflect(engine::TypeBuilder& b) {
    using C = DailyRewardUI;
    b.field("showRewardName", &C::showRewardName)
        .field("textDay", &C::textDay)
        .field("textDay2", &C::textDay2)
        .field("textReward", &C::textReward)
        .field("imageRewardBackground", &C::imageRewardBackground)
        .field("imageReward", &C::imageReward)
        .field("colorClaim", &C::colorClaim)
        .field("BGLock", &C::BGLock)
        .field("BGOpen", &C::BGOpen)
        .field("AnimReadyReward", &C::AnimReadyReward)
        .field("MyButton", &C::MyButton)
        .method("Claim", &C::Claim);
}

void DailyRewardUI::awake() {
    // A tile made under the hidden calendar wakes only when the calendar is first shown, after
    // the panel filled and refreshed it: set nothing here that Refresh owns.
    if (!rewardInterface) {
        // Fallback for a tile that has not been given its panel; one already set is kept.
        rewardInterface = engine().findObjectOfType<DailyRewardsInterface>();
    }
    if (!AnimReadyReward) {
        AnimReadyReward = gameObject().getComponent<engine::Animator>();
    }
    if (!MyButton) {
        MyButton = gameObject().getComponent<engine::UIButton>();
    }
    if (MyButton) {
        // Added here and not in Initialize, so that filling a tile again does not give one click
        // two claims.
        MyButton->addClickListener([self = engine::Ref<DailyRewardUI>(this)] {
            if (self) {
                self->Claim();
            }
        });
    }
}

// Clears any rotation the tile still has from the last time it was shown.
void DailyRewardUI::onEnable() {
    transform().setLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

// The panel must set day and reward first, since the texts and the picture are taken from them.
// This can run before awake, so it looks up the animator itself. Animator and button stay off
// until Refresh knows the state.
void DailyRewardUI::Initialize() {
    if (!AnimReadyReward) {
        AnimReadyReward = gameObject().getComponent<engine::Animator>();
    }
    if (AnimReadyReward) {
        AnimReadyReward->setEnabled(false);
    }
    if (MyButton) {
        MyButton->interactable = false;
    }
    if (imageRewardBackground) {
        // Remembers the background's own colour as the one for days not yet open. This has to
        // happen before the first Refresh, which may paint colorClaim over it; read later, the
        // claim colour would be taken for the normal one.
        colorUnclaimed = imageRewardBackground->color;
    }
    const std::string dayText = daily_text::day(day);
    if (textDay) {
        textDay->text = dayText;
    }
    if (textDay2) {
        textDay2->text = dayText;
    }
    if (textReward) {
        // An amount of 500 with unit "Gold" reads "500 Gold" when showRewardName is set and "500"
        // when it is not. An amount of 0 or less shows the unit alone, for rewards that are not
        // counted.
        if (reward.reward <= 0) {
            textReward->text = reward.unit;
        } else if (showRewardName) {
            textReward->text = std::to_string(reward.reward) + " " + reward.unit;
        } else {
            textReward->text = std::to_string(reward.reward);
        }
    }
    if (imageReward) {
        imageReward->sprite = reward.sprite;
    }
}

// Draws the tile from state alone, so the caller sets state first and may repeat the call freely.
void DailyRewardUI::Refresh() {
    const bool available = state == DailyRewardState::UNCLAIMED_AVAILABLE;
    const bool claimed = state == DailyRewardState::CLAIMED;
    if (claimed) {
        engine::log::debug("claimed");
    }
    if (BGLock) {
        BGLock->setActive(!claimed);
    }
    if (BGOpen) {
        BGOpen->setActive(claimed);
    }
    if (AnimReadyReward) {
        AnimReadyReward->setEnabled(available);
        if (!available) {
            // A stopped animator can leave the tile at whatever scale it had reached, so put it
            // back to full size.
            transform().setLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
    if (MyButton) {
        MyButton->interactable = available;
    }
    if (imageRewardBackground) {
        // The claimable day and the days already claimed share colorClaim; only days still to come
        // keep their own colour.
        imageRewardBackground->color =
            state == DailyRewardState::UNCLAIMED_UNAVAILABLE ? colorUnclaimed : colorClaim;
    }
}

// Passes no day along: the calendar decides which one is claimed. Refresh leaves the button
// interactable on the available tile only.
void DailyRewardUI::Claim() {
    if (rewardInterface) {
        rewardInterface->BtnClaim_Click();
    }
}

}  // namespace Dailyahihi

void DailyRewardsInterface::reflect(engine::TypeBuilder& b) {
    using C = DailyRewardsInterface;
    b.field("canvas", &C::canvas)
        .field("dailyRewardPrefab", &C::dailyRewardPrefab)
        .field("isDebug", &C::isDebug)
        .field("panelDebug", &C::panelDebug)
        .field("buttonAdvanceDay", &C::buttonAdvanceDay)
        .field("buttonAdvanceHour", &C::buttonAdvanceHour)
        .field("buttonReset", &C::buttonReset)
        .field("panelReward", &C::panelReward)
        .field("textDayReward", &C::textDayReward)
        .field("textReward", &C::textReward)
        .field("buttonCloseReward", &C::buttonCloseReward)
        .field("imageReward", &C::imageReward)
        .field("buttonClose", &C::buttonClose)
        .field("buttonCloseWindow", &C::buttonCloseWindow)
        .field("textTimeDue", &C::textTimeDue)
        .field("dailyRewardsGroup", &C::dailyRewardsGroup)
        .method("ShowCalendar", &C::ShowCalendar)
        .method("CloseCalendar", &C::CloseCalendar);
}

// The canvas starts hidden and comes up through OnInitialize or ShowCalendar.
void DailyRewardsInterface::awake() {
    setCanvasShown(false);
    dailyRewards = DailyRewards::instance(engine());
}

// Subscribes to the calendar once per enabled period, with listening_ guarding against a second
// pair of listeners. The singleton is asked for again in case awake got none.
void DailyRewardsInterface::onEnable() {
    if (!dailyRewards) {
        dailyRewards = DailyRewards::instance(engine());
    }
    if (!dailyRewards || listening_) {
        return;
    }
    listening_ = true;
    engine::Ref<DailyRewardsInterface> self(this);
    claimToken_ = dailyRewards->addClaimListener([self](int day) {
        if (self) {
            self->OnClaimPrize(day);
        }
    });
    initToken_ = dailyRewards->addInitListener([self](bool error, const std::string& message) {
        if (self) {
            self->OnInitialize(error, message);
        }
    });
}

void DailyRewardsInterface::onDisable() {
    if (listening_ && dailyRewards) {
        // Both tokens must be given back: a claim listener left behind would run OnClaimPrize
        // twice per claim after the next onEnable, and pay the money twice.
        dailyRewards->removeListener(claimToken_);
        dailyRewards->removeListener(initToken_);
    }
    listening_ = false;
    // A panel that goes away never leaves the game stopped behind it.
    restoreTime();
}

// Tiles come first because the UpdateUI at the end gives them their states. The button listeners
// are added here and not in onEnable, which can run many times.
void DailyRewardsInterface::start() {
    InitializeDailyRewardsUI();
    if (panelDebug) {
        panelDebug->setActive(isDebug);
    }
    if (buttonClose) {
        // UpdateUI shows this button again once it has a calendar; without one the button stays
        // hidden.
        buttonClose->gameObject().setActive(false);
    }
    engine::Ref<DailyRewardsInterface> self(this);
    if (buttonCloseReward) {
        buttonCloseReward->addClickListener([self] {
            if (!self) {
                return;
            }
            if (self->panelReward) {
                self->panelReward->setActive(false);
            }
            // After the reward panel is dismissed the calendar stays up only if keepOpen is set.
            self->setCanvasShown(self->dailyRewards && self->dailyRewards->keepOpen);
        });
    }
    if (buttonClose) {
        buttonClose->addClickListener([self] {
            if (self) {
                self->CloseCalendar();
            }
        });
    }
    if (buttonAdvanceDay) {
        buttonAdvanceDay->addClickListener([self] {
            if (self && self->dailyRewards) {
                // Shifts the calendar's effectiveNow by 24 hours of ticks and leaves the device
                // clock alone. UpdateUI follows at once so the tiles show the new day.
                self->dailyRewards->debugTime += 24 * clock_text::kTicksPerHour;
                self->UpdateUI();
            }
        });
    }
    if (buttonAdvanceHour) {
        buttonAdvanceHour->addClickListener([self] {
            if (self && self->dailyRewards) {
                self->dailyRewards->debugTime += clock_text::kTicksPerHour;
                self->UpdateUI();
            }
        });
    }
    if (buttonReset) {
        buttonReset->addClickListener([self] {
            if (self && self->dailyRewards) {
                self->dailyRewards->Reset();
                self->dailyRewards->debugTime = 0;
                self->dailyRewards->lastRewardTime = 0;
                // With the flag down, CheckTimeDifference works again from the next update on.
                self->readyToClaim = false;
            }
        });
    }
    UpdateUI();
}

// The clock is ticked first so that the countdown is worked out from this frame's time.
void DailyRewardsInterface::update() {
    if (dailyRewards) {
        dailyRewards->TickTime();
    }
    CheckTimeDifference();
}

bool DailyRewardsInterface::canvasShown() const {
    return canvas && canvas->activeSelf();
}

// Does nothing without a canvas or when it is already in the wanted state, so callers need not
// check.
void DailyRewardsInterface::setCanvasShown(bool on) {
    if (canvas && canvas->activeSelf() != on) {
        canvas->setActive(on);
    }
}

// Touches the time scale only if this panel stopped it, so disabling the panel does not undo a
// pause set elsewhere. The scale goes back to 1, not to an earlier value.
void DailyRewardsInterface::restoreTime() {
    if (stoppedTime_) {
        stoppedTime_ = false;
        engine().time().setTimeScale(1.0f);
    }
}

// The tiles are brought up to date before the canvas appears, so no old state is seen.
void DailyRewardsInterface::ShowCalendar() {
    UpdateUI();
    setCanvasShown(true);
    SnapToReward();
}

void DailyRewardsInterface::CloseCalendar() {
    setCanvasShown(false);
    stoppedTime_ = false;
    engine().time().setTimeScale(1.0f);
}

// Adds tiles without removing earlier ones, so it is meant to run once, from start. Rewards added
// to the list afterwards get no tile.
void DailyRewardsInterface::InitializeDailyRewardsUI() {
    if (!dailyRewards || !dailyRewardPrefab || !dailyRewardsGroup) {
        engine::log::warn("daily: the calendar panel misses its calendar, tile or grid");
        return;
    }
    // Days count from 1 to the size of the list, as in the day rule, where 0 means that nothing
    // can be claimed.
    for (int day = 1; day <= static_cast<int>(dailyRewards->rewards.size()); ++day) {
        engine::GameObject& made = engine().resources().instantiate(
            *dailyRewardPrefab, {}, {}, &dailyRewardsGroup->transform());
        made.setName("DailyTile" + std::to_string(day));
        made.transform().setLocalScale({1.0f, 1.0f, 1.0f});
        const engine::Vec3 p = made.transform().localPosition();
        made.transform().setLocalPosition({p.x, p.y, 0.0f});
        auto* tile = made.getComponent<Dailyahihi::DailyRewardUI>();
        // A prefab without the tile component still leaves its object in the grid, but UpdateUI
        // will not know it.
        if (!tile) {
            continue;
        }
        tile->rewardInterface = this;
        tile->day = day;
        tile->reward = dailyRewards->GetReward(day);
        tile->Initialize();
        dailyRewardsUI.emplace_back(tile);
    }
}

// The one place where tile states are set. It has to be called after anything that moves the clock
// or claims a reward, and it also sets readyToClaim afresh.
void DailyRewardsInterface::UpdateUI() {
    if (!dailyRewards) {
        return;
    }
    dailyRewards->CheckRewards();
    const int available = dailyRewards->availableReward;
    const int last = dailyRewards->lastReward;
    for (const auto& tile : dailyRewardsUI) {
        if (!tile) {
            continue;
        }
        using S = Dailyahihi::DailyRewardUI::DailyRewardState;
        // The available day is tested first, as it is also greater than last. With last 3 and
        // available 4, days 1 to 3 are claimed, 4 is open and 5 onwards wait; with last 0 and
        // available 1, only day 1 is open.
        tile->state = tile->day == available ? S::UNCLAIMED_AVAILABLE
                      : tile->day > last     ? S::UNCLAIMED_UNAVAILABLE
                                             : S::CLAIMED;
        tile->Refresh();
    }
    if (buttonClose) {
        buttonClose->gameObject().setActive(true);
    }
    if (available > 0) {
        SnapToReward();
        if (textTimeDue) {
            textTimeDue->text = daily_text::kClaimable;
        }
    }
    readyToClaim = available > 0;
}

// On an error the canvas is left as it is. Otherwise it opens if keepOpen is set or a reward is
// waiting, after UpdateUI has brought availableReward up to date.
void DailyRewardsInterface::OnInitialize(bool error, const std::string& /*errorMessage*/) {
    if (error || !dailyRewards) {
        return;
    }
    UpdateUI();
    if (dailyRewards->keepOpen || dailyRewards->availableReward > 0) {
        setCanvasShown(true);
    }
    SnapToReward();
    CheckTimeDifference();
}

// Runs each frame but stops at once while a reward is waiting, so the claimable text written by
// UpdateUI is not overwritten by a countdown.
void DailyRewardsInterface::CheckTimeDifference() {
    if (readyToClaim || !dailyRewards) {
        return;
    }
    const int64_t left = dailyRewards->GetTimeDifference();
    if (left > 0) {
        if (textTimeDue) {
            textTimeDue->text = daily_text::countdown(DailyRewards::GetFormattedTime(left));
        }
        return;
    }
    // The next reward is due. Stop the game only while the calendar is in view: a hidden
    // panel must not freeze the run behind it.
    if (canvasShown()) {
        stoppedTime_ = true;
        engine().time().setTimeScale(0.0f);
    }
    // UpdateUI may take this back: if the calendar offers no day after all, the flag drops to
    // false and the check repeats next frame.
    readyToClaim = true;
    UpdateUI();
    SnapToReward();
}

// ClaimPrize comes first, so that UpdateUI then draws the calendar as the claim left it.
void DailyRewardsInterface::BtnClaim_Click() {
    if (!dailyRewards) {
        return;
    }
    dailyRewards->ClaimPrize();
    readyToClaim = false;
    UpdateUI();
}

// Listener for a claim: fills the reward panel and pays the amount into the economy. Without a
// calendar an empty reward is used, which shows "0" and pays nothing.
void DailyRewardsInterface::OnClaimPrize(int day) {
    engine::log::debug("zo day 1 lan thoi");
    startCoroutine(rewardPanelRoutine());
    if (textDayReward) {
        textDayReward->text = daily_text::rewardDay(day);
    }
    const Dailyahihi::Reward reward =
        dailyRewards ? dailyRewards->GetReward(day) : Dailyahihi::Reward{};
    if (imageReward) {
        imageReward->sprite = reward.sprite;
    }
    if (reward.reward >= 1) {
        if (textReward) {
            textReward->text = Economy::IntToCurrencyString(reward.reward, ",");
        }
        if (Economy* economy = Economy::instance(engine())) {
            economy->setMoney(economy->money() + reward.reward);
        }
    } else if (textReward) {
        textReward->text = "0";
    }
}

engine::Routine DailyRewardsInterface::rewardPanelRoutine() {
    FadeAlpha(true, panelReward.get());
    // Waits in real time because CheckTimeDifference may have set the time scale to 0; a wait in
    // game time would then not end, and the lines below that start the game again would not be
    // reached.
    co_await engine::waitRealtime(static_cast<float>(kRewardShowSeconds));
    FadeAlpha(false, panelReward.get());
    setCanvasShown(false);
    stoppedTime_ = false;
    engine().time().setTimeScale(1.0f);
}

void DailyRewardsInterface::FadeAlpha(bool inOrOut, engine::GameObject* target) {
    fadePanel(engine(), inOrOut, target);
}

void DailyRewardsInterface::SnapToReward() {
    // The tiles sit in a fixed grid that lays itself out each frame: nothing to refresh.
}

}  // namespace game
