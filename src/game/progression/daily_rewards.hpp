#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"
#include "game/core/persistent_singleton.hpp"
#include "game/platform/clock_text.hpp"
#include "game/progression/daily_rule.hpp"

namespace engine {
class Sprite;
}

namespace game {

namespace Dailyahihi {

// One day of the calendar.
struct Reward {
    RAGDRIVE_RECORD(Reward)
    static void reflect(engine::TypeBuilder& b);

    std::string unit;
    int reward = 0;
    engine::AssetRef<engine::Sprite> sprite;
};

}  // namespace Dailyahihi

// The daily-reward calendar: one claim a day, day after day; a missed day starts it again.
// Kept across scenes (the first copy wins; its reward list comes from the start screen's copy
// when it was made empty elsewhere). Its clock is the device clock.
class DailyRewards final : public PersistentSingleton<DailyRewards> {
    RAGDRIVE_TYPE(DailyRewards, PersistentSingleton<DailyRewards>)

public:
    static constexpr const char* LAST_REWARD_TIME = "LastRewardTime";
    static constexpr const char* LAST_REWARD = "LastReward";
    static constexpr const char* DEBUG_TIME = "DebugTime";
    static constexpr const char* FMT = "O";

    using ClaimCallback = std::function<void(int day)>;
    using InitCallback = std::function<void(bool error, const std::string& message)>;

    static void reflect(engine::TypeBuilder& b);
    static DailyRewards* instance(engine::Engine& engine) { return Instance(engine); }
    // The live calendar, without making one.
    static DailyRewards* live(engine::Engine& engine) { return liveIn(engine); }

    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;

    void InitializeDate();
    void RefreshTime();
    void TickTime();
    static std::string GetFormattedTime(int64_t spanTicks);
    // Time left until the next claim.
    int64_t GetTimeDifference() const;
    Dailyahihi::Reward GetReward(int day) const;
    void CheckRewards();
    void ClaimPrize();
    void Reset();
    void LoadDebugTime();
    std::string GetLastRewardKey() const { return LAST_REWARD; }
    std::string GetLastRewardTimeKey() const { return LAST_REWARD_TIME; }
    std::string GetDebugTimeKey() const { return DEBUG_TIME; }

    // Subscriptions of the panel; the token removes exactly one.
    int addClaimListener(ClaimCallback cb);
    int addInitListener(InitCallback cb);
    void removeListener(int token);

    // The calendar's clock plus the developer offset.
    int64_t effectiveNow() const { return now.utcTicks + debugTime; }

    bool isSingleton = true;
    std::string errorMessage;
    bool isErrorConnect = false;
    clock_text::LocalTime now;
    int maxRetries = 3;
    bool isInitialized = false;

    std::vector<Dailyahihi::Reward> rewards;
    int64_t lastRewardTime = 0;  // ticks, UTC
    int availableReward = 0;
    int lastReward = 0;
    bool keepOpen = true;
    int64_t debugTime = 0;  // ticks
    daily_rule::Outcome lastOutcome = daily_rule::Outcome::neverClaimed;

private:
    struct Listener {
        int token = 0;
        ClaimCallback claim;
        InitCallback init;
    };
    std::vector<Listener> listeners_;
    int nextToken_ = 1;
    std::string reportedBadTime_;
};

// Adds the "daily" report section.
void registerDailyReport(engine::Engine& engine);

}  // namespace game
