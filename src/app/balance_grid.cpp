/*
 * Supplies the timings a balance run tries and turns one timing into scripted steps. Both grids
 * hold aim starts as absolute level times, already offset by the gas start, so balanceSteps can
 * place an entry without knowing how it was generated. The steps come out sorted, which lets a
 * player walk them once with a single cursor.
 */
#include "app/balance_grid.hpp"

#include <algorithm>
#include <cstdio>

namespace app {

namespace {

constexpr double kBrakeAfterAim = 0.3;  // the tap comes this long after the aim is released
constexpr double kBrakeTap = 0.4;
constexpr const char* kBrakeButton = "key:Space";

}  // namespace

std::string BalanceInput::label() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "gas %.2f aim %.2f+%.2f%s", gasAt, aimAt, aimHold,
                  brake ? " brake" : "");
    return buf;
}

std::vector<BalanceInput> fullBalanceGrid() {
    std::vector<BalanceInput> grid;
    // 9 gas starts x 3 aim delays x 7 holds x 2 brake choices give 378 inputs; h = 6 gives the
    // longest hold, 0.2 + 0.15 * 6 = 1.1 s.
    for (int g = 0; g <= 8; ++g) {
        const double gas = 0.25 * g;
        for (double aimAfterGas : {0.3, 1.2, 2.4}) {
            for (int h = 0; h <= 6; ++h) {
                for (bool brake : {false, true}) {
                    grid.push_back({gas, gas + aimAfterGas, 0.2 + 0.15 * h, brake});
                }
            }
        }
    }
    return grid;
}

std::vector<BalanceInput> sampleBalanceGrid() {
    // The gas at both ends and in the middle, short and long aims, early and late, one braking.
    return {{0.0, 0.3, 0.2, false},  {0.5, 1.7, 0.5, false},  {1.0, 1.3, 0.2, false},
            {1.0, 3.4, 1.1, false},  {1.5, 2.7, 0.8, true},   {2.0, 4.4, 0.35, false},
            {2.0, 2.3, 0.95, false}, {0.75, 1.95, 0.65, true}};
}

std::vector<InputStep> balanceSteps(const BalanceInput& in) {
    using K = InputStep::Kind;
    auto step = [](double at, K kind, std::string target) {
        InputStep s;
        s.at = at;
        s.kind = kind;
        s.target = std::move(target);
        return s;
    };
    std::vector<InputStep> steps{step(in.gasAt, K::press, "gas"), step(in.aimAt, K::press, "Direc"),
                                 step(in.aimAt + in.aimHold, K::release, "Direc")};
    if (in.brake) {
        // An aim at 2.7 held for 0.8 ends at 3.5, so the brake goes down at 3.8 and up at 4.2.
        const double at = in.aimAt + in.aimHold + kBrakeAfterAim;
        steps.push_back(step(at, K::press, kBrakeButton));
        steps.push_back(step(at + kBrakeTap, K::release, kBrakeButton));
    }
    // The steps are already in order when the aim follows the gas; sorting covers other inputs,
    // and stability keeps a press before its release at equal times.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const InputStep& a, const InputStep& b) { return a.at < b.at; });
    return steps;
}

}  // namespace app
