#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/engine.hpp"
#include "game/ads/reward_type.hpp"

namespace game {

// The game's one front to advertising, offline: whether a rewarded video is ready, whether a
// shown one is watched to its end, and after how long, are preferences (`--ads ready|none`
// sets the first each start), so every offer can be driven both ways. Interstitials are only
// asked for; none is ever displayed. Rewards are paid by purpose.
class AdsManager final : public engine::EngineModule {
public:
    static constexpr const char* kReadyKey = "ads_reward_ready";
    static constexpr const char* kOutcomeKey = "ads_reward_outcome";
    static constexpr const char* kVideoSecondsKey = "ads_video_seconds";
    static constexpr int kCoinReward = 2000;
    static constexpr int kSdkCoinReward = 500;

    // The engine's service, created on first use: a level opened directly still has one.
    static AdsManager& instance(engine::Engine& engine);

    explicit AdsManager(engine::Engine& engine) : engine_(engine) {}

    bool IsRewardLoaded() const;
    void ShowIntertitial();
    // The video network's own route: shows a ready video, or grants the fallback gold.
    void ShowVideoReward();
    // The channel route every reward button takes.
    void _ShowReward(RewardType type);
    void ShowReward(RewardType type, int totalx2Coin);
    // The same, and `onWatched` runs with the gold paid once the reward is paid (the latest
    // request's hook, like its purpose).
    void ShowReward(RewardType type, int totalx2Coin, std::function<void(int)> onWatched);

    // The channel's side of a video: nothing when no video is ready or the player leaves it
    // early, else the seconds until it ends.
    std::optional<double> playChannelVideo();

    // Runs once after every paid reward, with its purpose and gold (0 for a trial).
    std::function<void(RewardType, int)> OnRewarded;

    RewardType currentType = RewardType::ForCoin;
    int totalCoinx2 = 0;

    // For the run report.
    int interstitials() const { return interstitials_; }
    int shown() const { return shown_; }
    int watched() const { return watched_; }
    int paid(RewardType type) const { return paid_[static_cast<size_t>(type)]; }
    int paidGold(RewardType type) const { return paidGold_[static_cast<size_t>(type)]; }

private:
    void payCurrent();
    void addGold(int amount);
    void DoneAds();
    void DoneAds2();
    void noteRewarded(RewardType type, int gold);

    engine::Engine& engine_;
    std::function<void(int)> onWatched_;
    int interstitials_ = 0;
    int shown_ = 0;
    int watched_ = 0;
    std::array<int, 3> paid_{};
    std::array<int, 3> paidGold_{};
};

// Adds the "ads" report section.
void registerAdsReport(engine::Engine& engine);

}  // namespace game
