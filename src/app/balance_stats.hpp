#pragma once
// What one balance run measured, and the distribution over many runs.

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

struct BalanceResult {
    int fractures = 0;
    double distance = 0.0;  // maxDistance, from the bridge
    double height = 0.0;
    double airTime = 0.0;
    int gold = 0;           // totalMoneyEarnfinal
    int missions = 0;       // road missions met (OnNoteRoadMap events)
    bool armed = false;     // the vehicle hit the wall at full throttle and broke up
    bool finished = false;  // the run reached its end before the time limit
    double impact = 0.0;    // the wall impact the vehicle measured, 0 without one
    double toWall = 0.0;    // real seconds from the gas to the wall, 0 without a wall hit
};

struct Spread {
    double min = 0.0, median = 0.0, p90 = 0.0, max = 0.0;
};

// Nearest-rank percentiles (p90 of 10 values is the 9th); the median of an even count is the
// mean of the middle two. Throws std::invalid_argument on no values.
Spread spreadOf(std::vector<double> values);

struct BalanceSummary {
    int runs = 0;
    int armed = 0;
    int armedTwoBones = 0;  // armed runs that broke two or more bones
    int goldHundred = 0;    // runs that paid 100 gold or more
    int anyMission = 0;
    int unfinished = 0;
    Spread fractures, distance, height, airTime, gold, missions, impact, toWall;

    double armedTwoBonesShare() const { return armed ? double(armedTwoBones) / armed : 0.0; }
};

// Throws std::invalid_argument on no results.
BalanceSummary summarize(const std::vector<BalanceResult>& results);

// The table of one level and vehicle: a line per measure, then the shares.
void printSummary(std::ostream& out, const std::string& title, const BalanceSummary& s);

}  // namespace app
