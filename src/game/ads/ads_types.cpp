#include "game/ads/ads_types.hpp"

#include "engine/engine.hpp"
#include "engine/scene/type_registry.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/constant.hpp"
#include "game/ads/fb_manager.hpp"
#include "game/ads/reward_offers.hpp"

namespace game {

void registerAdsTypes(engine::Engine& engine) {
    engine.types().add<UIBtnWatchvideo>();
    engine.types().add<UIWatchVideoEnoughtpn>();
    engine.types().add<AddMoney>();
    registerAdsReport(engine);
    registerChannelReport(engine);
    FBManager::registerReport(engine);
}

}  // namespace game
