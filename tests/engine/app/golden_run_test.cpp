// Replays each level's recorded crash ("lv<n>_<what>.json" in tests/golden) and checks the
// run record against the stored one beside it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Points into the source tree, so records written in update mode land beside the recordings they
// belong to.
const fs::path kGoldenDir = fs::path(RAGDRIVE_SOURCE_DIR) / "tests" / "golden";

// One recording to replay. Both fields come from the file name, so adding a level's recording
// needs no change to the code.
struct GoldenCase {
    std::string name;  // the input's file name without ".json", e.g. "lv0_crash"
    int level = 0;
};

// "lv12_crash" -> 12; -1 for a file that is not a level's recorded input.
int levelOf(const std::string& name) {
    if (name.rfind("lv", 0) != 0) return -1;
    std::size_t end = name.find('_');
    // An underscore at index 2 means there are no digits, as in "lv_crash". The digit check passes
    // on an empty string, and stoi would then throw.
    if (end == std::string::npos || end == 2) return -1;
    // For "lv12_crash" the underscore is at 4, so two characters are taken from index 2: "12".
    std::string digits = name.substr(2, end - 2);
    if (!std::all_of(digits.begin(), digits.end(), ::isdigit)) return -1;
    return std::stoi(digits);
}

std::vector<GoldenCase> goldenCases() {
    std::vector<GoldenCase> out;
    for (const auto& entry : fs::directory_iterator(kGoldenDir)) {
        std::string file = entry.path().filename().string();
        // "lv0_crash.expected.json" has the same extension and level prefix as a recording, so
        // without this test it would be replayed as input.
        if (entry.path().extension() != ".json" || file.find(".expected.") != std::string::npos)
            continue;
        std::string name = entry.path().stem().string();
        if (int level = levelOf(name); level >= 0) out.push_back({name, level});
    }
    // Directory order is unspecified; sorting gives the tests a stable order. It goes by text, so
    // lv10 comes before lv2.
    std::sort(out.begin(), out.end(),
              [](const GoldenCase& a, const GoldenCase& b) { return a.name < b.name; });
    return out;
}

// Plays one level with a fixed seed and length and returns the parsed report. Level 0 sets
// CameraCenimatic_3 and no CurrentLevel; level 2 sets CameraCenimatic_5 and CurrentLevel to LV2.
// The caller removes the report file.
nlohmann::json runCrash(const fs::path& report, const std::string& extra = {}, int level = 0) {
    std::string lv = "LV" + std::to_string(level);
    std::string cmd = std::string(RAGDRIVE_BINARY) + " --headless --scene " + lv +
                      " --seconds 45 --seed 1 --report " + report.string() +
                      // A returning player: the first-visit preview would hold the gas.
                      " --pref CameraCenimatic_" + std::to_string(level + 3) + "=1" +
                      (level ? " --pref CurrentLevel=s:" + lv : std::string()) + " " + extra +
                      " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    // This does not stop the function: after a failed run the parse below still happens, and
    // throws if no report was written.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    std::ifstream in(report);
    return nlohmann::json::parse(in);
}

// What the golden record keeps: everything a physics or scoring change would move.
nlohmann::json essentials(const nlohmann::json& r) {
    // at() throws on an absent key, so a report that lost one of these parts fails instead of
    // comparing as null. Other fields, such as frames and prefs, may change without touching the
    // records.
    return {{"run", r.at("run")},         {"score", r.at("score")},   {"money", r.at("money")},
            {"vehicle", r.at("vehicle")}, {"player", r.at("player")}, {"exit", r.at("exit")}};
}

class GoldenRun : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenRun, CrashReproducesItsRecord) {
    const GoldenCase& c = GetParam();
    fs::path report = fs::temp_directory_path() /
                      ("ragdrive_golden_" + c.name + "_" + std::to_string(::getpid()) + ".json");
    nlohmann::json got = essentials(
        runCrash(report, "--input " + (kGoldenDir / (c.name + ".json")).string(), c.level));
    fs::remove(report);
    fs::path expectedFile = kGoldenDir / (c.name + ".expected.json");
    // Being set is enough, whatever the value. The new record is written and the test is skipped,
    // so nothing is compared in this mode.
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
    // These checks read the stored record, not the new run, so a record regenerated from a run in
    // which nothing happened is caught as well.
    EXPECT_EQ(run.at("gameState"), "after_gameplay");
    EXPECT_GT(run.at("airTime").get<double>(), 0.0);
    EXPECT_GT(run.at("maxHeight").get<double>(), 0.0);
    EXPECT_GT(run.at("maxDistance").get<double>(), 0.0);
    EXPECT_GT(run.at("fracturesCount").get<int>(), 0);
    // The change in balance must equal the reported payout, which ties the money section to the
    // run section.
    EXPECT_EQ(expected["money"]["end"].get<int>() - expected["money"]["start"].get<int>(),
              run.at("totalMoneyEarnfinal").get<int>());
}

// The file name becomes the test's name, and GoogleTest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Levels, GoldenRun, ::testing::ValuesIn(goldenCases()),
                         [](const auto& info) { return info.param.name; });

TEST(GoldenRunFiles, LevelZeroHasItsRecordedCrash) {
    // The suite above takes its cases from the folder, so a deleted recording would simply take
    // its test away. Asking for lv0_crash by name makes that loss visible.
    auto cases = goldenCases();
    EXPECT_TRUE(std::any_of(cases.begin(), cases.end(),
                            [](const GoldenCase& c) { return c.name == "lv0_crash"; }));
    for (const GoldenCase& c : cases) {
        EXPECT_TRUE(fs::exists(kGoldenDir / (c.name + ".expected.json")))
            << c.name << " has no expected record; see tests/golden/README.md";
    }
}

TEST(GoldenRunReplay, RecordThenReplayGivesTheSameRun) {
    // Only a prefix: the recording and the two reports add their own endings to it and are removed
    // by the same endings below.
    fs::path base =
        fs::temp_directory_path() / ("ragdrive_golden_rr_" + std::to_string(::getpid()));
    fs::path rec = base.string() + ".rec.json";
    nlohmann::json first =
        runCrash(base.string() + ".a.json", "--input " + (kGoldenDir / "lv0_crash.json").string() +
                                                " --record " + rec.string());
    nlohmann::json second = runCrash(base.string() + ".b.json", "--replay " + rec.string());
    // Only the run section is compared here, not the whole report.
    EXPECT_EQ(first.at("run"), second.at("run"));
    for (const char* suffix : {".rec.json", ".a.json", ".b.json"}) {
        fs::remove(base.string() + suffix);
    }
}

}  // namespace
