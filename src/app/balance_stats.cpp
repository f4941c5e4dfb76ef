/*
 * Reduces many run results to counts and spreads, and prints them as a table. summarize makes one
 * pass for the yes/no counts, then pulls each measure out as a list of doubles for spreadOf;
 * printSummary only formats what it is given. Empty input is refused up front, since a minimum or
 * a median of nothing does not exist.
 */
#include "app/balance_stats.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <ostream>
#include <stdexcept>

namespace app {

// Takes the vector by value because it sorts it; the caller's order is untouched.
Spread spreadOf(std::vector<double> v) {
    if (v.empty()) {
        throw std::invalid_argument("no values to spread");
    }
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    Spread s;
    s.min = v.front();
    s.max = v.back();
    // After sorting, 5 values give v[2], while 4 values give the mean of v[1] and v[2].
    s.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
    // The rank counts from 1: 10 values give 9 and so v[8], 8 values give ceil(7.2) = 8 and so
    // v[7]. Subtracting 1e-9 stops a product a rounding error above a whole number from moving up
    // one rank.
    const auto rank = static_cast<size_t>(std::ceil(0.9 * static_cast<double>(n) - 1e-9));
    s.p90 = v[std::max<size_t>(rank, 1) - 1];
    return s;
}

BalanceSummary summarize(const std::vector<BalanceResult>& results) {
    if (results.empty()) {
        throw std::invalid_argument("no balance runs to summarize");
    }
    BalanceSummary s;
    s.runs = static_cast<int>(results.size());
    // Each call builds its own list, one value per run, so unfinished runs and runs without a wall
    // hit (toWall 0) weigh in the spreads as well.
    auto spread = [&](const std::function<double(const BalanceResult&)>& f) {
        std::vector<double> v;
        v.reserve(results.size());
        for (const BalanceResult& r : results) {
            v.push_back(f(r));
        }
        return spreadOf(std::move(v));
    };
    for (const BalanceResult& r : results) {
        // A bool adds as 0 or 1, so each line counts the runs that meet its condition.
        s.armed += r.armed;
        s.armedTwoBones += r.armed && r.fractures >= 2;
        s.goldHundred += r.gold >= 100;
        s.anyMission += r.missions > 0;
        s.unfinished += !r.finished;
    }
    s.fractures = spread([](const BalanceResult& r) { return r.fractures; });
    s.distance = spread([](const BalanceResult& r) { return r.distance; });
    s.height = spread([](const BalanceResult& r) { return r.height; });
    s.airTime = spread([](const BalanceResult& r) { return r.airTime; });
    s.gold = spread([](const BalanceResult& r) { return r.gold; });
    s.missions = spread([](const BalanceResult& r) { return r.missions; });
    s.impact = spread([](const BalanceResult& r) { return r.impact; });
    s.toWall = spread([](const BalanceResult& r) { return r.toWall; });
    return s;
}

namespace {

std::string percent(int part, int whole) {
    char buf[32];
    // A zero whole prints "0/0 (0 %)" instead of dividing by zero.
    std::snprintf(buf, sizeof buf, "%d/%d (%.0f %%)", part, whole,
                  whole ? 100.0 * part / whole : 0.0);
    return buf;
}

}  // namespace

void printSummary(std::ostream& out, const std::string& title, const BalanceSummary& s) {
    char line[160];
    out << title << ": " << s.runs << " runs\n";
    std::snprintf(line, sizeof line, "  %-12s %9s %9s %9s %9s\n", "", "min", "median", "p90",
                  "max");
    out << line;
    // Cells are formatted first and then padded as text, so rows with different precision still
    // line up under the header.
    auto row = [&](const char* name, const Spread& v, const char* fmt) {
        char cells[4][24];
        const double values[4] = {v.min, v.median, v.p90, v.max};
        for (int i = 0; i < 4; ++i) {
            std::snprintf(cells[i], sizeof cells[i], fmt, values[i]);
        }
        std::snprintf(line, sizeof line, "  %-12s %9s %9s %9s %9s\n", name, cells[0], cells[1],
                      cells[2], cells[3]);
        out << line;
    };
    row("fractures", s.fractures, "%.1f");
    row("distance m", s.distance, "%.1f");
    row("height m", s.height, "%.1f");
    row("air time s", s.airTime, "%.2f");
    row("gold", s.gold, "%.1f");
    row("missions", s.missions, "%.1f");
    row("wall impact", s.impact, "%.0f");
    row("to wall s", s.toWall, "%.2f");
    out << "  armed wall crashes     " << percent(s.armed, s.runs) << "\n";
    // The share is taken of the armed runs, not of all runs: 3 of 4 armed runs print as "3/4 (75
    // %)" whatever the total.
    out << "  armed, 2+ bones broken " << percent(s.armedTwoBones, s.armed) << "\n";
    out << "  paid 100 gold or more  " << percent(s.goldHundred, s.runs) << "\n";
    out << "  met a mission          " << percent(s.anyMission, s.runs) << "\n";
    if (s.unfinished) {
        out << "  not finished in time   " << percent(s.unfinished, s.runs) << "\n";
    }
}

}  // namespace app
