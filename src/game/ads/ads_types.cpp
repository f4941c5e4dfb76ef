#include "game/ads/ads_types.hpp"

#include "game/ads/ads_manager.hpp"
#include "game/ads/constant.hpp"

namespace game {

void registerAdsTypes(engine::Engine& engine) {
    registerAdsReport(engine);
    registerChannelReport(engine);
}

}  // namespace game
