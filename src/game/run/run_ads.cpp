#include "game/run/run_ads.hpp"

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/run/logic_manager.hpp"

namespace game {

namespace run_ads {

bool IsRewardLoaded(engine::Engine& engine) {
    return engine.prefs().getInt(kRewardReadyKey, 0) == 1;
}

void ShowRewardx2Coin(engine::Engine& engine, int amount,
                      const std::function<void(int)>& rewarded) {
    if (!IsRewardLoaded(engine)) {
        engine::log::info("x2 gold: no video ready");
        return;
    }
    if (engine.prefs().getInt(kRewardOutcomeKey, 1) != 1) {
        engine::log::info("x2 gold: video not finished, no reward");
        return;
    }
    if (rewarded) {
        rewarded(amount);
    }
}

void ShowIntertitial(engine::Engine& /*engine*/) {
    engine::log::info("interstitial requested (none is displayed)");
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
    ++requested;
    run_ads::ShowIntertitial(engine());
}

void TimeControlAds::DelayAds() {
    startCoroutine(blockFor(TimeShow));
}

engine::Routine TimeControlAds::blockFor(float seconds) {
    Block = true;
    co_await engine::waitRealtime(seconds);
    Block = false;
}

}  // namespace game
