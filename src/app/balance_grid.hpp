#pragma once
// The ordinary inputs a balance run plays: when the gas starts, when and how long the aim is
// held, and whether the brake is tapped on the way to the wall.

#include <string>
#include <vector>

#include "app/input_script.hpp"

namespace app {

struct BalanceInput {
    double gasAt = 0.0;    // seconds after the level starts
    double aimAt = 0.0;    // seconds after the level starts
    double aimHold = 0.0;  // seconds the aim is held
    bool brake = false;    // a short brake tap after the aim

    std::string label() const;
};

// Gas starts from 0 to 2 s (every 0.25 s); the aim starts 0.3, 1.2 or 2.4 s after the gas and is
// held 0.2 to 1.1 s (every 0.15 s); each with and without a brake tap. Every aim is released
// before a car at full throttle reaches the wall.
std::vector<BalanceInput> fullBalanceGrid();

// A handful of inputs spread over the full grid, for a quick check of the balance goal.
std::vector<BalanceInput> sampleBalanceGrid();

// The presses and releases of one input, in time order. The brake is the Space key.
std::vector<InputStep> balanceSteps(const BalanceInput& input);

}  // namespace app
