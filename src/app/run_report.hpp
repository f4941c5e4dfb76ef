#pragma once

#include <string>
#include <vector>

#include "engine/base/log.hpp"

namespace engine {
class Engine;
}

namespace app {

struct RunOutcome {
    std::string exit = "time";  // time, quit or error
    std::string error;          // empty: none
    long frames = 0;
    unsigned seed = 1;
    const std::vector<engine::log::Entry>* log = nullptr;
};

// Writes the run report: scene, frames, seconds, seed, exit, error, log, every stored
// preference and the sections the game registered. Returns an error message, empty on success.
std::string writeRunReport(const std::string& file, engine::Engine* engine,
                           const RunOutcome& outcome, const std::string& fallbackScene = {});

}  // namespace app
