#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

// The analytics hooks: no analytics service is wired into this build, so each hook only writes
// a debug line.
namespace FBManager {
void FollowWatchVideo(engine::Engine& engine, const std::string& where);
void FollowChitieu(engine::Engine& engine, const std::string& level, const std::string& item);
void LogLevelUnLockEvent(engine::Engine& engine, const std::string& mapId);
}  // namespace FBManager

}  // namespace game
