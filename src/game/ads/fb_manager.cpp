#include "game/ads/fb_manager.hpp"

#include "engine/base/log.hpp"

namespace game::FBManager {

void FollowWatchVideo(engine::Engine& /*engine*/, const std::string& where) {
    engine::log::debug("analytics: watch video " + where);
}

void FollowChitieu(engine::Engine& /*engine*/, const std::string& level, const std::string& item) {
    engine::log::debug("analytics: spend " + level + " " + item);
}

void LogLevelUnLockEvent(engine::Engine& /*engine*/, const std::string& mapId) {
    engine::log::debug("analytics: unlock " + mapId);
}

}  // namespace game::FBManager
