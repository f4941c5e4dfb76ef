/*
 * Forwards reward and interstitial requests to the ads manager and holds interstitials back behind
 * a block flag and a free-trial check. DelayAds raises the flag through a coroutine that lowers it
 * after TimeShow seconds, ShowAds tests it before passing a request on, and start clears it.
 */
#include "game/run/run_ads.hpp"

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/run/logic_manager.hpp"

namespace game {

namespace run_ads {

bool IsRewardLoaded(engine::Engine& engine) {
    return AdsManager::instance(engine).IsRewardLoaded();
}

void ShowReward(engine::Engine& engine, RewardType type, int amount,
                std::function<void(int)> onWatched) {
    AdsManager::instance(engine).ShowReward(type, amount, std::move(onWatched));
}

void ShowIntertitial(engine::Engine& engine) {
    AdsManager::instance(engine).ShowIntertitial();
}

}  // namespace run_ads

void TimeControlAds::reflect(engine::TypeBuilder& b) {
    b.field("CountReStart", &TimeControlAds::CountReStart)
        .field("TimeShow", &TimeControlAds::TimeShow)
        .field("isShowAds", &TimeControlAds::isShowAds)
        .method("ShowAds", &TimeControlAds::ShowAds)
        .method("DelayAds", &TimeControlAds::DelayAds);
}

void TimeControlAds::start() {
    Block = false;
}

void TimeControlAds::ShowAds() {
    if (Block) {
        return;
    }
    if (engine().prefs().getInt(LogicManager::kFreeTrialKey, 0) == 1) {
        return;
    }
    // Counted after both checks pass, so blocked and free-trial calls leave the total unchanged.
    ++requested;
    run_ads::ShowIntertitial(engine());
}

void TimeControlAds::DelayAds() {
    startCoroutine(blockFor(TimeShow));
}

engine::Routine TimeControlAds::blockFor(float seconds) {
    Block = true;
    // Waiting in real time lets the block run out even while a pause holds the time scale at 0.
    co_await engine::waitRealtime(seconds);
    Block = false;
}

}  // namespace game
