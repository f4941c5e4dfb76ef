/*
 * Decides whether a requested reward video pays out, credits the gold or trial, and counts the
 * results for the run report. A reward request stores its purpose, amount and hook here, then goes
 * to Constant::openVideo, which calls back into playChannelVideo for the outcome and runs
 * payCurrent when the video ends. There is one set of request fields, so a newer request replaces
 * an older one that has not paid yet. ShowVideoReward skips that bridge and settles within the
 * call.
 */
#include "game/ads/ads_manager.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/log.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/ads/constant.hpp"
#include "game/core/economy.hpp"
#include "game/core/event_bus.hpp"

namespace game {

AdsManager& AdsManager::instance(engine::Engine& engine) {
    if (AdsManager* live = engine.module<AdsManager>()) {
        return *live;
    }
    auto made = std::make_unique<AdsManager>(engine);
    // Taken before the move, which leaves made empty; the object itself stays where it is.
    AdsManager& live = *made;
    engine.addModule(std::move(made));
    return live;
}

bool AdsManager::IsRewardLoaded() const {
    // An unset preference reads as 0, so no video is ready by default.
    return engine_.prefs().getInt(kReadyKey, 0) == 1;
}

void AdsManager::ShowIntertitial() {
    ++interstitials_;
    engine::log::info("interstitial requested (none is displayed)");
}

// An empty result means no reward, while 0 means a video that ends at once and does pay. shown_
// also counts videos closed early.
std::optional<double> AdsManager::playChannelVideo() {
    if (!IsRewardLoaded()) {
        engine::log::info("video: none ready, no reward");
        return std::nullopt;
    }
    ++shown_;
    // Unset reads as 1, so a shown video counts as watched to its end by default.
    if (engine_.prefs().getInt(kOutcomeKey, 1) != 1) {
        engine::log::info("video: closed before its end, no reward");
        return std::nullopt;
    }
    // A negative length becomes 0.
    return std::max(0.0, static_cast<double>(engine_.prefs().getFloat(kVideoSecondsKey, 0.0f)));
}

void AdsManager::ShowVideoReward() {
    // A video shown here pays for gold, whatever an earlier offer asked for.
    currentType = RewardType::ForCoin;
    totalCoinx2 = 0;
    if (!IsRewardLoaded()) {
        engine::log::info("ShowVideoReward: no video loaded, fallback gold");
        // The fallback pays 2000 with a tip, whereas a video watched on this route pays 500
        // through DoneAds without one.
        addGold(kCoinReward);
        Constant::instance(engine_).showTip("恭喜获得2000金币");
        noteRewarded(RewardType::ForCoin, kCoinReward);
        return;
    }
    engine::log::info("ShowVideoReward: showing the video");
    ++shown_;
    if (engine_.prefs().getInt(kOutcomeKey, 1) != 1) {
        engine::log::info("video: closed before its end, no reward");
        return;
    }
    // The network reports the reward, then the close (which reloads the video).
    DoneAds();
    noteRewarded(RewardType::ForCoin, kSdkCoinReward);
}

void AdsManager::_ShowReward(RewardType type) {
    currentType = type;
    // Drops the hook of an earlier request, so it does not run for this one.
    onWatched_ = nullptr;
    engine::log::info("开广告");
    Constant::instance(engine_).openVideo([this] { payCurrent(); });
}

void AdsManager::ShowReward(RewardType type, int totalx2Coin) {
    ShowReward(type, totalx2Coin, std::function<void(int)>());
}

void AdsManager::ShowReward(RewardType type, int totalx2Coin, std::function<void(int)> onWatched) {
    engine::log::info("vao 1 lan thoi");
    currentType = type;
    totalCoinx2 = totalx2Coin;
    // The purpose, amount and hook must be in place before openVideo: a video of zero length runs
    // payCurrent inside that call.
    onWatched_ = std::move(onWatched);
    Constant::instance(engine_).openVideo([this] { payCurrent(); });
}

// Pays by the fields as they stand when the video ends, not as they stood when it was opened.
void AdsManager::payCurrent() {
    switch (currentType) {
        case RewardType::Forx2Coin: {
            // Copied first, so the amount noted does not depend on what the calls inside DoneAds2
            // do to totalCoinx2.
            const int amount = totalCoinx2;
            DoneAds2();
            noteRewarded(RewardType::Forx2Coin, amount);
            break;
        }
        case RewardType::ForFreeTrial:
            if (EventDispatcher* bus = EventDispatcher::instance(engine_)) {
                bus->PostEvent(EventID::OnFreeTrial, EventParam(true));
            }
            // Noted even when there is no event bus to post to; a trial carries no gold.
            noteRewarded(RewardType::ForFreeTrial, 0);
            break;
        case RewardType::ForCoin:
            addGold(kCoinReward);
            Constant::instance(engine_).showTip("恭喜获得2000金币");
            noteRewarded(RewardType::ForCoin, kCoinReward);
            break;
    }
}

void AdsManager::addGold(int amount) {
    if (Economy* economy = Economy::instance(engine_)) {
        economy->setMoney(economy->money() + amount);
    }
}

void AdsManager::DoneAds() {
    engine::log::info("add coins");
    addGold(kSdkCoinReward);
}

void AdsManager::DoneAds2() {
    engine::log::info("add coins x2");
    addGold(totalCoinx2);
    Constant::instance(engine_).showTip("恭喜获得" + std::to_string(totalCoinx2) + "金币");
}

void AdsManager::noteRewarded(RewardType type, int gold) {
    // Counts paid rewards, including the fallback gold given without a video.
    ++watched_;
    // The enum value is the index, so a further purpose needs larger arrays here and an entry in
    // the report's list.
    ++paid_[static_cast<size_t>(type)];
    paidGold_[static_cast<size_t>(type)] += gold;
    if (onWatched_) {
        // Runs a copy, because the hook may make a new request and so replace onWatched_ while it
        // is still executing.
        std::function<void(int)> hook = onWatched_;
        hook(gold);
    }
    if (OnRewarded) {
        OnRewarded(type, gold);
    }
}

void registerAdsReport(engine::Engine& engine) {
    engine::Engine* e = &engine;
    engine.setReportSection("ads", [e](nlohmann::json& out) {
        // Looks the service up without creating it, so a report on a run without ads shows zeros.
        const AdsManager* ads = e->module<AdsManager>();
        const bool ready = e->prefs().getInt(AdsManager::kReadyKey, 0) == 1;
        nlohmann::json paid = nlohmann::json::object();
        nlohmann::json gold = nlohmann::json::object();
        for (RewardType t :
             {RewardType::ForCoin, RewardType::ForFreeTrial, RewardType::Forx2Coin}) {
            paid[rewardTypeName(t)] = ads ? ads->paid(t) : 0;
            gold[rewardTypeName(t)] = ads ? ads->paidGold(t) : 0;
        }
        out = {{"ready", ready},
               {"shown", ads ? ads->shown() : 0},
               {"watched", ads ? ads->watched() : 0},
               {"interstitials", ads ? ads->interstitials() : 0},
               {"paid", paid},
               {"paidGold", gold}};
    });
}

}  // namespace game
