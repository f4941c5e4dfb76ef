#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::string scene;
    std::optional<double> seconds;
    std::string inputFile;
    std::string recordFile;
    std::string replayFile;
    std::string reportFile;
    std::string screenshotFile;
    double screenshotAt = 0.0;
    std::vector<std::string> prefs;  // KEY=VALUE
    std::string dataDir;
    std::string assetDir;
    uint32_t seed = 1;
    std::string logLevel = "info";
    bool validate = false;
    std::string ads = "none";  // whether the rewarded-video stand-in has a video ready
    bool balance = false;      // play the balance grid instead of a session
    bool balanceSample = false;
    std::vector<std::string> balanceVehicles;  // empty: the whole catalogue
    int jobs = 1;
    // The device's local date and time; empty: fixed headless, the system's in a window.
    std::string clock;
};

// Parses the command line. Returns the exit code to stop with (0 after --help, 2 on bad
// arguments, with the message on stderr) or nothing to go on.
std::optional<int> parseOptions(int argc, char** argv, Options& out);

}  // namespace app
