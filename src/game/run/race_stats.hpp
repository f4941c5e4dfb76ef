#pragma once

#include <functional>
#include <optional>

#include "game/core/level_goal.hpp"

namespace game {

// The record of one run: what the stickman achieved and what it pays.
struct RaceStats {
    float airTime = 0.0f;
    float maxHeight = 0.0f;
    float maxDistance = 0.0f;
    int fracturesCount = 0;
    // Bonus flag and points of the gold formula; nothing in the game sets them.
    bool reachedLevelGoal = false;
    float percentCar = 0.0f;
    int additionalMoneyCollected = 0;
    int totalMoneyEarned = 0;
    int totalMoneyEarnfinal = 0;
    // The level goal as judged for this run; empty in a level without a goal manager.
    std::optional<LevelGoal> goal;
};

// Turns a run record into gold.
using StatsSumizer = std::function<int(const RaceStats&)>;

// value cut down to a multiple of `percistance`, as the nearest integer.
int RoundToPercistence(float value, int percistance);

// The run's gold before goal and vehicle bonus, in single precision.
int defaultGoldFormula(const RaceStats& stats, float levelMoneyModifier);

// Gold after the vehicle's bonus percent: the bonus counts whole hundreds only.
int goldWithCarBonus(int totalMoneyEarned, int bonusGoldPecent);

// Gold a completed goal adds in the level with `buildIndex`.
int goalBonus(const LevelGoal& goal, int buildIndex);

}  // namespace game
