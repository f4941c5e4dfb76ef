#include "game/run/run_ads.hpp"

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/storage/pref_store.hpp"

namespace game::run_ads {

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

}  // namespace game::run_ads
