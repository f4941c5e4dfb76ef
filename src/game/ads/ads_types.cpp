#include "game/ads/ads_types.hpp"

#include "engine/engine.hpp"
#include "engine/scene/type_registry.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/constant.hpp"
#include "game/ads/fb_manager.hpp"
#include "game/ads/reward_offers.hpp"
#include "game/core/core_state.hpp"

namespace game {

void registerAdsTypes(engine::Engine& engine) {
    engine.types().add<UIBtnWatchvideo>();
    engine.types().add<UIWatchVideoEnoughtpn>();
    engine.types().add<AddMoney>();
    registerAdsReport(engine);
    registerChannelReport(engine);
    FBManager::registerReport(engine);
    // The text table picks its first language from the channel ("overseas" plays in English).
    engine::Engine* e = &engine;
    CoreState::of(engine).channelName = [e] { return Constant::instance(*e).getChannel(); };
}

}  // namespace game
