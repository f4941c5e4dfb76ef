/*
 * Keeps the daily reward calendar: which day can be claimed now and what was claimed last, stored
 * in the prefs. CheckRewards() reads the stored day and time, has daily_rule::evaluate judge them
 * against the clock and copies the verdict into the members the report reads. ClaimPrize() calls
 * the listeners, stores the claim and checks again. The clock must be read before a check, so
 * CheckRewards() does that itself when start() has not run yet.
 */
#include "game/progression/daily_rewards.hpp"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/render/sprite.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/platform/device_clock.hpp"
#include "game/progression/daily_rewards_ui.hpp"

namespace game {

namespace Dailyahihi {
void Reward::reflect(engine::TypeBuilder& b) {
    b.field("unit", &Reward::unit)
        .field("reward", &Reward::reward)
        .field("sprite", &Reward::sprite);
}
}  // namespace Dailyahihi

void DailyRewards::reflect(engine::TypeBuilder& b) {
    b.field("isSingleton", &DailyRewards::isSingleton)
        .field("rewards", &DailyRewards::rewards)
        .field("keepOpen", &DailyRewards::keepOpen);
}

void DailyRewards::awake() {
    // A copy that wakes while another is kept never takes its place: it lends its data if needed,
    // then destroys its object when isSingleton is set.
    DailyRewards* kept = liveIn(engine());
    if (kept && kept != this) {
        // The start screen's copy carries the list; one made elsewhere first has none.
        if (kept->rewards.empty()) {
            kept->rewards = rewards;
            kept->keepOpen = keepOpen;
        }
        if (isSingleton) {
            engine().destroy(gameObject());
        }
        return;
    }
    // Also when a panel found this copy before it woke: it is the one kept.
    _instance = this;
    if (isSingleton) {
        engine().dontDestroyOnLoad(gameObject());
    }
}

void DailyRewards::start() {
    InitializeDate();
    if (!isErrorConnect) {
        LoadDebugTime();
        CheckRewards();
        // Loops over a copy, because a listener may add or remove listeners while it runs, which
        // would invalidate the iteration. One removed during the loop is still called.
        for (const Listener& l : std::vector<Listener>(listeners_)) {
            if (l.init) {
                l.init(false, "");
            }
        }
    } else {
        for (const Listener& l : std::vector<Listener>(listeners_)) {
            if (l.init) {
                l.init(true, errorMessage);
            }
        }
    }
}

void DailyRewards::onApplicationPause(bool paused) {
    // Time went on while the application was away, so the clock is read again before the check.
    if (!paused) {
        RefreshTime();
    }
    CheckRewards();
}

void DailyRewards::InitializeDate() {
    now = DeviceClock::of(engine()).now();
    isInitialized = true;
}

void DailyRewards::RefreshTime() {
    now = DeviceClock::of(engine()).now();
}

void DailyRewards::TickTime() {
    // Read from the device clock, not summed from frame times, so it never drifts from it.
    if (isInitialized) {
        now = DeviceClock::of(engine()).now();
    }
}

// Formats the magnitude behind an optional minus and drops fractions of a second: 93,784 s gives
// "26:03:04", minus half a second gives "-00:00:00".
std::string DailyRewards::GetFormattedTime(int64_t spanTicks) {
    const bool negative = spanTicks < 0;
    const int64_t seconds = (negative ? -spanTicks : spanTicks) / clock_text::kTicksPerSecond;
    // Whole hours, not hours of the day: the line never wraps at 24.
    char text[32];
    std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", negative ? "-" : "",
                  static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

// Time left until 24 hours after the last claim: a claim 10 hours ago leaves 14 hours, and the
// result turns negative once the day is over. It means nothing while lastRewardTime is 0, so test
// that first, as the report does.
int64_t DailyRewards::GetTimeDifference() const {
    return lastRewardTime + 24 * clock_text::kTicksPerHour - effectiveNow();
}

Dailyahihi::Reward DailyRewards::GetReward(int day) const {
    // Days count from 1, so day 1 is rewards[0]. Outside the list a default Reward comes back.
    if (day < 1 || day > static_cast<int>(rewards.size())) {
        engine::log::warn("daily: no reward for day " + std::to_string(day) + " of " +
                          std::to_string(rewards.size()));
        return {};
    }
    return rewards[static_cast<size_t>(day - 1)];
}

// Only members change here; nothing is written to the prefs, so it can run as often as a panel
// refreshes.
void DailyRewards::CheckRewards() {
    // A panel may ask before the calendar's own start has read the clock.
    if (!isInitialized) {
        InitializeDate();
        LoadDebugTime();
    }
    engine::PrefStore& prefs = engine().prefs();
    lastReward = prefs.getInt(LAST_REWARD, 0);
    std::optional<int64_t> last;
    if (prefs.hasKey(LAST_REWARD_TIME)) {
        const std::string stored = prefs.getString(LAST_REWARD_TIME, "");
        if (auto parsed = clock_text::parseRoundTrip(stored)) {
            last = parsed->utcTicks;
            lastRewardTime = parsed->utcTicks;
        } else if (stored != reportedBadTime_) {
            // Once per stored value: the check runs on every refresh of the panel.
            reportedBadTime_ = stored;
            engine::log::warn("daily: stored LastRewardTime '" + stored +
                              "' is not a date; counted as never claimed");
        }
    }
    // Only logged: the value goes to the rule as it is, and the rule's lastReward replaces it
    // below.
    if (lastReward < 0 || lastReward > static_cast<int>(rewards.size())) {
        engine::log::warn("daily: stored LastReward " + std::to_string(lastReward) +
                          " is outside the calendar of " + std::to_string(rewards.size()) +
                          " days");
    }
    const daily_rule::Verdict v =
        daily_rule::evaluate(last, effectiveNow(), lastReward, static_cast<int>(rewards.size()));
    if (last && v.outcome != daily_rule::Outcome::noRewards) {
        engine::log::info(" Last claim was " + std::to_string(v.hoursSince) + " hours ago.");
    }
    availableReward = v.availableReward;
    lastReward = v.lastReward;
    lastOutcome = v.outcome;
    // Drops the time of an earlier check, for instance after Reset(), so no countdown runs from a
    // claim that is gone.
    if (!last) {
        lastRewardTime = 0;
    }
    if (v.outcome == daily_rule::Outcome::nextDay) {
        engine::log::info(" Player can claim prize " + std::to_string(availableReward));
    } else if (v.outcome == daily_rule::Outcome::reset) {
        engine::log::info(" Prize reset ");
    }
}

void DailyRewards::ClaimPrize() {
    if (availableReward > 0) {
        // Copied, since a listener that calls CheckRewards() could change availableReward before
        // the day is stored. The prefs a listener reads still hold the previous claim.
        const int day = availableReward;
        for (const Listener& l : std::vector<Listener>(listeners_)) {
            if (l.claim) {
                l.claim(day);
            }
        }
        engine::log::info(" Reward [" + std::to_string(GetReward(day).reward) + "] Claimed!");
        engine::PrefStore& prefs = engine().prefs();
        prefs.setInt(LAST_REWARD, day);
        // The text carries the offset and is read back as an instant, so a later change of zone
        // does not shift the claim.
        prefs.setString(LAST_REWARD_TIME,
                        clock_text::formatRoundTrip({effectiveNow(), now.offsetSeconds}));
        // Kept in whole hours, the unit LoadDebugTime() multiplies back; a part of an hour is
        // dropped.
        prefs.setInt(DEBUG_TIME, static_cast<int>(debugTime / clock_text::kTicksPerHour));
    } else {
        engine::log::error("Error! The player is trying to claim the same reward twice.");
    }
    CheckRewards();
}

// Clears the stored state alone. availableReward and lastReward keep their values until the next
// CheckRewards(), debugTime until LoadDebugTime().
void DailyRewards::Reset() {
    engine::PrefStore& prefs = engine().prefs();
    prefs.deleteKey(LAST_REWARD);
    prefs.deleteKey(LAST_REWARD_TIME);
    prefs.deleteKey(DEBUG_TIME);
}

void DailyRewards::LoadDebugTime() {
    debugTime =
        static_cast<int64_t>(engine().prefs().getInt(DEBUG_TIME, 0)) * clock_text::kTicksPerHour;
}

// Claim and init listeners share one list and one token counter, so removeListener() needs no
// kind. The callback not given stays empty, which the loops test for.
int DailyRewards::addClaimListener(ClaimCallback cb) {
    listeners_.push_back({nextToken_, std::move(cb), {}});
    return nextToken_++;
}

int DailyRewards::addInitListener(InitCallback cb) {
    listeners_.push_back({nextToken_, {}, std::move(cb)});
    return nextToken_++;
}

void DailyRewards::removeListener(int token) {
    std::erase_if(listeners_, [token](const Listener& l) { return l.token == token; });
}

void registerDailyReport(engine::Engine& engine) {
    engine::Engine* e = &engine;
    engine.setReportSection("daily", [e](nlohmann::json& out) {
        out = nlohmann::json::object();
        out["timeScale"] = e->time().timeScale();
        // Looked up at each report, since the calendar may appear or go after the section is
        // registered.
        DailyRewards* d = DailyRewards::live(*e);
        if (!d) {
            out["calendar"] = nullptr;
            return;
        }
        out["calendar"] = "live";
        out["days"] = d->rewards.size();
        out["availableReward"] = d->availableReward;
        out["lastReward"] = d->lastReward;
        // The streak: the days claimed in a row so far.
        out["streak"] = d->lastReward;
        out["now"] = clock_text::formatRoundTrip({d->effectiveNow(), d->now.offsetSeconds});
        out["debugHours"] = d->debugTime / clock_text::kTicksPerHour;
        // No countdown while a reward is waiting or no claim is on record; in the second case the
        // difference would be counted from 1970.
        out["timeLeft"] = d->availableReward > 0 || d->lastRewardTime == 0
                              ? std::string("00:00:00")
                              : DailyRewards::GetFormattedTime(d->GetTimeDifference());
        if (DailyRewardsInterface* panel = e->findObjectOfType<DailyRewardsInterface>()) {
            out["panel"] = {{"shown", panel->canvasShown()},
                            {"readyToClaim", panel->GetreadyToClaim()},
                            {"textTimeDue", panel->textTimeDue ? panel->textTimeDue->text : ""}};
        }
    });
}

}  // namespace game
