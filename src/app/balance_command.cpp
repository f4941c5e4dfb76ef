#include "app/balance_command.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "app/balance_run.hpp"
#include "app/options.hpp"

namespace app {

namespace fs = std::filesystem;

namespace {

struct Task {
    size_t vehicle;
    size_t input;
};

nlohmann::json toJson(const BalanceResult& r) {
    return {{"fractures", r.fractures}, {"distance", r.distance}, {"height", r.height},
            {"airTime", r.airTime},     {"gold", r.gold},         {"missions", r.missions},
            {"armed", r.armed},         {"finished", r.finished}, {"impact", r.impact},
            {"toWall", r.toWall}};
}

BalanceResult fromJson(const nlohmann::json& j) {
    BalanceResult r;
    r.fractures = j.at("fractures");
    r.distance = j.at("distance");
    r.height = j.at("height");
    r.airTime = j.at("airTime");
    r.gold = j.at("gold");
    r.missions = j.at("missions");
    r.armed = j.at("armed");
    r.finished = j.at("finished");
    r.impact = j.at("impact");
    r.toWall = j.at("toWall");
    return r;
}

// Runs every `jobs`-th task from `first` and writes one JSON line per task to `file`.
void runShare(const BalanceSetup& setup, const std::vector<BalanceVehicle>& vehicles,
              const std::vector<BalanceInput>& inputs, const std::vector<Task>& tasks, size_t first,
              size_t jobs, const fs::path& file) {
    std::ofstream out(file);
    for (size_t i = first; i < tasks.size(); i += jobs) {
        const Task& t = tasks[i];
        nlohmann::json line{{"task", i}};
        try {
            line["result"] = toJson(playBalanceInput(setup, vehicles[t.vehicle], inputs[t.input]));
        } catch (const std::exception& e) {
            line["error"] = e.what();
        }
        out << line.dump() << "\n";
    }
}

// Each worker is a forked process with engines of its own; results come back through files.
std::vector<BalanceResult> runAll(const BalanceSetup& setup,
                                  const std::vector<BalanceVehicle>& vehicles,
                                  const std::vector<BalanceInput>& inputs,
                                  const std::vector<Task>& tasks, int jobs) {
    const size_t n = std::clamp<size_t>(static_cast<size_t>(std::max(jobs, 1)), 1, tasks.size());
    const fs::path base =
        fs::temp_directory_path() / ("ragdrive_balance_" + std::to_string(::getpid()));
    std::vector<fs::path> files;
    std::vector<pid_t> pids;
    for (size_t k = 0; k < n; ++k) {
        files.push_back(base.string() + "." + std::to_string(k) + ".jsonl");
        if (n == 1) {
            runShare(setup, vehicles, inputs, tasks, 0, 1, files.back());
            break;
        }
        const pid_t pid = ::fork();
        if (pid < 0) {
            throw std::runtime_error("cannot start a balance worker");
        }
        if (pid == 0) {
            runShare(setup, vehicles, inputs, tasks, k, n, files.back());
            std::fflush(nullptr);
            ::_exit(0);
        }
        pids.push_back(pid);
    }
    bool crashed = false;
    for (pid_t pid : pids) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        crashed |= !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    std::vector<BalanceResult> results(tasks.size());
    std::vector<bool> seen(tasks.size(), false);
    std::string firstError;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        for (std::string text; std::getline(in, text);) {
            const nlohmann::json line = nlohmann::json::parse(text);
            const size_t i = line.at("task");
            if (line.contains("error")) {
                if (firstError.empty()) {
                    firstError = line["error"].get<std::string>();
                }
                continue;
            }
            results.at(i) = fromJson(line.at("result"));
            seen.at(i) = true;
        }
        fs::remove(file);
    }
    if (!firstError.empty()) {
        throw std::runtime_error(firstError);
    }
    if (crashed || std::find(seen.begin(), seen.end(), false) != seen.end()) {
        throw std::runtime_error("a balance worker stopped before its runs were done");
    }
    return results;
}

}  // namespace

int runBalance(const Options& o, std::ostream& out, std::ostream& err) {
    BalanceSetup setup;
    setup.assetRoot = o.assetDir.empty() ? fs::path(RAGDRIVE_ASSET_DIR) : fs::path(o.assetDir);
    setup.scene = o.scene.empty() ? "LV0" : o.scene;
    setup.seed = o.seed;
    try {
        std::vector<BalanceVehicle> vehicles = balanceVehicles(setup.assetRoot);
        if (!o.balanceVehicles.empty()) {
            std::vector<BalanceVehicle> chosen;
            for (const std::string& id : o.balanceVehicles) {
                auto it = std::find_if(vehicles.begin(), vehicles.end(),
                                       [&](const BalanceVehicle& v) { return v.id == id; });
                if (it == vehicles.end()) {
                    err << "ragdrive: no vehicle '" << id << "' in the catalogue\n";
                    return 2;
                }
                chosen.push_back(*it);
            }
            vehicles = chosen;
        }
        const std::vector<BalanceInput> inputs =
            o.balanceSample ? sampleBalanceGrid() : fullBalanceGrid();
        std::vector<Task> tasks;
        for (size_t v = 0; v < vehicles.size(); ++v) {
            for (size_t i = 0; i < inputs.size(); ++i) {
                tasks.push_back({v, i});
            }
        }
        if (tasks.empty()) {
            err << "ragdrive: no vehicle to balance\n";
            return 2;
        }
        const std::vector<BalanceResult> results = runAll(setup, vehicles, inputs, tasks, o.jobs);
        nlohmann::json report{{"scene", setup.scene}, {"seed", setup.seed}, {"vehicles", {}}};
        for (size_t v = 0; v < vehicles.size(); ++v) {
            std::vector<BalanceResult> mine;
            nlohmann::json runs = nlohmann::json::array();
            for (size_t k = 0; k < tasks.size(); ++k) {
                if (tasks[k].vehicle == v) {
                    mine.push_back(results[k]);
                    nlohmann::json row = toJson(results[k]);
                    row["input"] = inputs[tasks[k].input].label();
                    runs.push_back(row);
                }
            }
            printSummary(out, setup.scene + " / " + vehicles[v].id, summarize(mine));
            report["vehicles"][vehicles[v].id] = runs;
        }
        if (!o.reportFile.empty()) {
            std::ofstream f(o.reportFile);
            f << report.dump(1) << "\n";
            if (!f) {
                err << "ragdrive: cannot write report " << o.reportFile << "\n";
                return 2;
            }
        }
    } catch (const std::exception& e) {
        err << "ragdrive: balance: " << e.what() << "\n";
        return 2;
    }
    return 0;
}

}  // namespace app
