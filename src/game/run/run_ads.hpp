#pragma once

#include <functional>

#include "game/ads/reward_type.hpp"
#include "game/core/persistent_singleton.hpp"

namespace engine {
class Engine;
}

namespace game {

// The run's calls into the ad service (game/ads).
namespace run_ads {

inline constexpr const char* kRewardReadyKey = "ads_reward_ready";
inline constexpr const char* kRewardOutcomeKey = "ads_reward_outcome";

// Whether a rewarded video is loaded.
bool IsRewardLoaded(engine::Engine& engine);
// Shows a rewarded video through the channel; the service pays by `type` when it is watched,
// then `onWatched` runs with the gold it paid.
void ShowReward(engine::Engine& engine, RewardType type, int amount,
                std::function<void(int)> onWatched = {});
// Asks for an interstitial; none is ever displayed, the request is only logged.
void ShowIntertitial(engine::Engine& engine);

}  // namespace run_ads

// The interstitial pacer shared by every scene: GameManager.CanShowAds counts on it, and a
// doubling video blocks the next paced request.
class TimeControlAds final : public PersistentSingleton<TimeControlAds> {
    RAGDRIVE_TYPE(TimeControlAds, PersistentSingleton<TimeControlAds>)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;

    // Asks the ad service for an interstitial unless blocked or during a free trial.
    void ShowAds();
    // Blocks interstitials for TimeShow seconds of real time.
    void DelayAds();

    int CountReStart = 1;
    float TimeShow = 30.0f;
    float countime = 0.0f;
    bool isShowAds = true;
    bool Block = false;
    bool BlockedByFull = false;
    // Interstitials this pacer passed on to the ad service.
    int requested = 0;

private:
    engine::Routine blockFor(float seconds);
};

}  // namespace game
