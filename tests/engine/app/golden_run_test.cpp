// Replays a recorded crash in LV0 and checks the run record against the stored one.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = fs::path(RAGDRIVE_SOURCE_DIR) / "tests" / "golden";

nlohmann::json runCrash(const fs::path& report, const std::string& extra = {}) {
    std::string cmd = std::string(RAGDRIVE_BINARY) +
                      " --headless --scene LV0 --seconds 45 --seed 1 --report " + report.string() +
                      // A returning player: the first-visit preview would hold the gas.
                      " --pref CameraCenimatic_3=1" +
                      " " + extra + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    std::ifstream in(report);
    return nlohmann::json::parse(in);
}

// What the golden record keeps: everything a physics or scoring change would move.
nlohmann::json essentials(const nlohmann::json& r) {
    return {{"run", r.at("run")},         {"score", r.at("score")},   {"money", r.at("money")},
            {"vehicle", r.at("vehicle")}, {"player", r.at("player")}, {"exit", r.at("exit")}};
}

TEST(GoldenRun, LevelZeroCrashReproducesItsRecord) {
    fs::path report =
        fs::temp_directory_path() / ("ragdrive_golden_" + std::to_string(::getpid()) + ".json");
    nlohmann::json got =
        essentials(runCrash(report, "--input " + (kGoldenDir / "lv0_crash.json").string()));
    fs::remove(report);
    fs::path expectedFile = kGoldenDir / "lv0_crash.expected.json";
    if (std::getenv("RAGDRIVE_UPDATE_GOLDEN")) {
        std::ofstream(expectedFile) << got.dump(2) << "\n";
        GTEST_SKIP() << "wrote " << expectedFile;
    }
    std::ifstream in(expectedFile);
    ASSERT_TRUE(in) << expectedFile << " is missing; see tests/golden/README.md";
    nlohmann::json expected = nlohmann::json::parse(in);
    EXPECT_EQ(got, expected) << "the recorded crash no longer gives its stored record; if the "
                                "change is meant, regenerate it (tests/golden/README.md)";
    // The record is a real run: it flew, broke bones and was paid.
    const nlohmann::json& run = expected.at("run");
    EXPECT_EQ(run.at("gameState"), "after_gameplay");
    EXPECT_GT(run.at("airTime").get<double>(), 0.0);
    EXPECT_GT(run.at("maxHeight").get<double>(), 0.0);
    EXPECT_GT(run.at("maxDistance").get<double>(), 0.0);
    EXPECT_GT(run.at("fracturesCount").get<int>(), 0);
    EXPECT_EQ(expected["money"]["end"].get<int>() - expected["money"]["start"].get<int>(),
              run.at("totalMoneyEarnfinal").get<int>());
}

TEST(GoldenRun, RecordThenReplayGivesTheSameRun) {
    fs::path base =
        fs::temp_directory_path() / ("ragdrive_golden_rr_" + std::to_string(::getpid()));
    fs::path rec = base.string() + ".rec.json";
    nlohmann::json first =
        runCrash(base.string() + ".a.json", "--input " + (kGoldenDir / "lv0_crash.json").string() +
                                                " --record " + rec.string());
    nlohmann::json second = runCrash(base.string() + ".b.json", "--replay " + rec.string());
    EXPECT_EQ(first.at("run"), second.at("run"));
    for (const char* suffix : {".rec.json", ".a.json", ".b.json"}) {
        fs::remove(base.string() + suffix);
    }
}

}  // namespace
