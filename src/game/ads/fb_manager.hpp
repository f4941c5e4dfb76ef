#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

// The analytics hooks. No analytics service is wired into this build: each call is only
// recorded (and reported), so the moments the game reports can still be checked.
namespace FBManager {

struct Call {
    std::string op;
    std::vector<std::string> args;
};

void FollowWatchVideo(engine::Engine& engine, const std::string& where);
void FollowChitieu(engine::Engine& engine, const std::string& level, const std::string& item);
void LogLevelUnLockEvent(engine::Engine& engine, const std::string& mapId);
void FollowCheckWall(engine::Engine& engine, const std::string& state);

// The calls so far, in order.
const std::vector<Call>& calls(engine::Engine& engine);
// Adds the "analytics" report section.
void registerReport(engine::Engine& engine);

}  // namespace FBManager

}  // namespace game
