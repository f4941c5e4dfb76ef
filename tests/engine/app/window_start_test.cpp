// Starting in a window: a missing display is an error, an offscreen driver asked for is not.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The code of -1 stands for a child that did not exit normally, a value no exit status can take.
struct Outcome {
    int code = -1;
    std::string err;
};

// Starts the game through the shell, waits for it, and gathers its exit code and stderr; stdout is
// thrown away.
Outcome runWithEnv(const std::string& env, const std::string& args) {
    fs::path errFile =
        fs::temp_directory_path() / ("ragdrive_window_" + std::to_string(::getpid()) + ".err");
    // Settings inherited from the desktop are removed before the caller's own are added, so the
    // outcome does not depend on where the tests run.
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + env + " " +
                      RAGDRIVE_BINARY + " " + args + " >/dev/null 2>" + errFile.string();
    int status = std::system(cmd.c_str());
    Outcome r;
    // The status from system() packs the exit code together with how the child ended, so it is
    // unpacked before a test compares it with 0 or 2.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    r.err = ss.str();
    fs::remove(errFile);
    return r;
}

TEST(WindowStart, WithoutADisplayTheGameSaysSoAndExitsTwo) {
    fs::path report =
        fs::temp_directory_path() / ("ragdrive_nodisplay_" + std::to_string(::getpid()) + ".json");
    Outcome r = runWithEnv("", "--scene Sandbox --seconds 1 --report " + report.string());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("no display: set DISPLAY, or use --headless"), std::string::npos) << r.err;
    std::ifstream in(report);
    // Parsing throws when the report is absent, so this also checks that a run without frames
    // writes one.
    nlohmann::json rep = nlohmann::json::parse(in);
    EXPECT_EQ(rep["exit"], "error");
    EXPECT_EQ(rep["frames"], 0);
    fs::remove(report);
}

TEST(WindowStart, AnInvisibleDriverAskedForRuns) {
    Outcome r = runWithEnv("SDL_VIDEODRIVER=dummy", "--scene Sandbox --seconds 0.3");
    EXPECT_EQ(r.code, 0) << r.err;
}

// With no driver named and no display set, --headless is what separates this run from the one that
// exits with 2.
TEST(WindowStart, HeadlessNeedsNoDisplay) {
    EXPECT_EQ(runWithEnv("", "--headless --scene Sandbox --seconds 0.3").code, 0);
}

}  // namespace
