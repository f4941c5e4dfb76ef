#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

// What is wrong with the achievement catalogue, one line each: ids that would share their
// flags, kinds no run completes, rewards that grant nothing.
std::vector<std::string> checkAchievementData(engine::Engine& engine);

}  // namespace game
