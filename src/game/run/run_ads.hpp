#pragma once

#include <functional>

namespace engine {
class Engine;
}

namespace game {

// The rewarded-video stand-in the end of a run asks. Readiness and the outcome of a shown
// video are preferences, so runs can be driven both ways until the ad service exists.
namespace run_ads {

inline constexpr const char* kRewardReadyKey = "ads_reward_ready";
inline constexpr const char* kRewardOutcomeKey = "ads_reward_outcome";

// Whether a rewarded video is loaded (preference, default 0).
bool IsRewardLoaded(engine::Engine& engine);
// Shows the double-gold video: `rewarded` runs when the stand-in's outcome (preference,
// default 1) says the video was watched to the end; nothing runs otherwise.
void ShowRewardx2Coin(engine::Engine& engine, int amount, const std::function<void(int)>& rewarded);

}  // namespace run_ads

}  // namespace game
