#pragma once
// Plays one balance input in this process: a fresh headless engine over the game data, a fresh
// store in memory with the chosen vehicle bought and equipped, the level until its run ends.

#include <filesystem>
#include <string>
#include <vector>

#include "app/balance_grid.hpp"
#include "app/balance_stats.hpp"

namespace app {

struct BalanceVehicle {
    std::string id;     // "standart"
    bool free = false;  // the starter: chosen when nothing else is equipped
};

// The vehicles of the catalogue (Resources/Car/Carinfo) in path order, the order the game
// loads them. Throws std::runtime_error on an unreadable entry.
std::vector<BalanceVehicle> balanceVehicles(const std::filesystem::path& assetRoot);

struct BalanceSetup {
    std::filesystem::path assetRoot;
    std::string scene = "LV0";
    unsigned seed = 1;
    double maxSeconds = 45.0;  // a run still going then counts as unfinished
};

// Throws std::runtime_error when the data cannot be attached or the scene is unknown.
BalanceResult playBalanceInput(const BalanceSetup& setup, const BalanceVehicle& vehicle,
                               const BalanceInput& input);

}  // namespace app
