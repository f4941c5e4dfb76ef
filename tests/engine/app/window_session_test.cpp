// Window sessions: a missing display is an error, an offscreen driver asked for is not, and a
// session recorded in a window replays headless to the same run.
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

// Result of one child run. The code stays -1 unless the process exited normally, and since a real
// exit status lies in 0 to 255, -1 cannot be mistaken for one.
struct Outcome {
    int code = -1;
    std::string err;
};

// Blocks until the child ends, so when it returns a report the child wrote can be read and its
// data folder removed.
Outcome runWithEnv(const std::string& env, const std::string& args) {
    fs::path errFile =
        fs::temp_directory_path() / ("ragdrive_window_" + std::to_string(::getpid()) + ".err");
    // The three variables are unset first and the caller's assignment comes after them, so the
    // child sees just the display setup the test names and not that of the desktop running the
    // tests. With an empty env it has neither a display nor a chosen driver.
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + env + " " +
                      RAGDRIVE_BINARY + " " + args + " >/dev/null 2>" + errFile.string();
    int status = std::system(cmd.c_str());
    Outcome r;
    // system() gives back a wait status and not the exit code: on Linux an exit with 2 arrives as
    // 512. WEXITSTATUS means something only once WIFEXITED holds.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    r.err = ss.str();
    // The file name depends on the process id alone, so later calls in this process use it again;
    // the text is already copied into the result by now.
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
    // The failed start must still leave a report. A missing or empty file makes parse throw, which
    // fails the test before the fields are compared.
    nlohmann::json rep = nlohmann::json::parse(in);
    EXPECT_EQ(rep["exit"], "error");
    EXPECT_EQ(rep["frames"], 0);
    fs::remove(report);
}

TEST(WindowStart, AnInvisibleDriverAskedForRuns) {
    // A data folder named by process id, so test processes running side by side do not share
    // stored state.
    fs::path data = fs::temp_directory_path() / ("ragdrive_dummy_" + std::to_string(::getpid()));
    Outcome r = runWithEnv("SDL_VIDEODRIVER=dummy",
                           "--scene Sandbox --seconds 0.3 --data-dir " + data.string());
    fs::remove_all(data);
    EXPECT_EQ(r.code, 0) << r.err;
}

// The same bare environment that makes a windowed start exit with 2; with --headless added the run
// has to end with 0.
TEST(WindowStart, HeadlessNeedsNoDisplay) {
    EXPECT_EQ(runWithEnv("", "--headless --scene Sandbox --seconds 0.3").code, 0);
}

nlohmann::json readJson(const fs::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
}

TEST(WindowSession, ARecordingReplaysHeadlessToTheSameRun) {
    fs::path base = fs::temp_directory_path() / ("ragdrive_winrec_" + std::to_string(::getpid()));
    // These names, and the .d1 and .d2 folders below, are base with a suffix. Base itself is never
    // used as a path, and the cleanup loop relies on the same suffixes.
    fs::path rec = base.string() + ".rec.json", windowed = base.string() + ".win.json",
             replayed = base.string() + ".replay.json";
    fs::path keys = fs::path(RAGDRIVE_SOURCE_DIR) / "tests" / "golden" / "lv0_crash.json";
    // Each run from a fresh store of its own.
    Outcome w = runWithEnv("SDL_VIDEODRIVER=dummy",
                           "--scene LV0 --seconds 2.5 --data-dir " + base.string() + ".d1" +
                               " --input " + keys.string() + " --record " + rec.string() +
                               " --report " + windowed.string());
    ASSERT_EQ(w.code, 0) << w.err;
    // Neither --input nor --seconds is passed here, so the keys and the length of the run have to
    // come from the recording. The comparison of frames and seconds below depends on that.
    Outcome h = runWithEnv("", "--headless --scene LV0 --data-dir " + base.string() + ".d2" +
                                   " --replay " + rec.string() + " --report " + replayed.string());
    ASSERT_EQ(h.code, 0) << h.err;
    nlohmann::json a = readJson(windowed), b = readJson(replayed);
    // at() throws on a missing section, where operator[] could let two absent sections compare
    // equal as null.
    for (const char* section : {"frames", "seconds", "run", "vehicle", "player", "money"}) {
        EXPECT_EQ(a.at(section), b.at(section)) << section;
    }
    // Every key reached the game at a recorded frame.
    nlohmann::json steps = readJson(rec).at("steps");
    // The count is asserted before the loop, since an empty list would pass it without checking a
    // single step.
    ASSERT_EQ(steps.size(), 3u);
    for (const auto& s : steps) {
        EXPECT_TRUE(s.at("frame").is_number_integer());
    }
    for (const char* suffix : {".rec.json", ".win.json", ".replay.json", ".d1", ".d2"}) {
        fs::remove_all(base.string() + suffix);
    }
}

// SDL turns the desktop's close (and SIGTERM, SIGINT) into a quit event: the run ends as a
// quit with its report written and progress kept.
TEST(WindowSession, ClosingTheWindowQuitsCleanlyAndKeepsProgress) {
    fs::path base = fs::temp_directory_path() / ("ragdrive_close_" + std::to_string(::getpid()));
    fs::path data = base.string() + ".d", report = base.string() + ".json";
    // The pref stored here is what the second run has to find again: kept must come back as the
    // number 7.
    std::string game = std::string(RAGDRIVE_BINARY) + " --scene MainGamePlay --data-dir " +
                       data.string() + " --pref kept=i:7 --report " + report.string();
    // The game runs in the background so that the shell can signal it by its pid, and wait hands
    // the game's own status to system(). A game killed by the signal, without handling it, would
    // give 128 + 15 = 143 and fail the check. The sleep leaves time for frames to run, which the
    // frames check below needs.
    std::string cmd = "export SDL_VIDEODRIVER=dummy; " + game +
                      " >/dev/null 2>&1 & p=$!; sleep 1.5; kill -TERM $p; wait $p";
    int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    nlohmann::json r = readJson(report);
    EXPECT_EQ(r.at("exit"), "quit");
    EXPECT_GT(r.at("frames").get<int>(), 0);
    // Both runs write to the same report path, so the first report goes now and cannot be read as
    // the second one.
    fs::remove(report);
    // The second run uses the same data folder but passes no --pref, so a kept value of 7 can only
    // have come from what the first run saved.
    Outcome again = runWithEnv("", "--headless --scene Sandbox --seconds 0.1 --data-dir " +
                                       data.string() + " --report " + report.string());
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(readJson(report).at("prefs").at("kept"), 7);
    fs::remove(report);
    fs::remove_all(data);
}

}  // namespace
