// Runs the real executable: exit codes, reports and bad data as a player or tool sees them.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Outcome of one run of the binary. The code stays -1, which no test expects, unless the command
// ended by a normal exit.
struct Result {
    int code = -1;
    std::string err;
};

// Gives the test its own scratch folder and runs the binary through the shell, with reports,
// scripts and captured stderr kept in that folder. The process id and test name in the folder's
// name keep tests that run at the same time apart.
class Cli : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ragdrive_cli_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by an interrupted run could have the same name;
        // its old files must not be taken for new output.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The arguments reach the shell as written, so it splits them at spaces. stderr.txt is
    // overwritten by the next call, which is why its text is copied into the result before
    // returning.
    Result run(const std::string& args) {
        fs::path errFile = dir_ / "stderr.txt";
        std::string cmd =
            std::string(RAGDRIVE_BINARY) + " " + args + " 2>" + errFile.string() + " >/dev/null";
        int status = std::system(cmd.c_str());
        Result r;
        // system() gives a wait status rather than an exit code; the macros take the 2 of "exit 2"
        // out of it.
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(errFile);
        std::stringstream ss;
        ss << in.rdbuf();
        r.err = ss.str();
        return r;
    }

    // Makes the folders on the way to the file. The stream is a temporary that closes at the end
    // of its statement, so the text is on disk before the binary is started.
    void write(const fs::path& rel, const std::string& text) {
        fs::create_directories((dir_ / rel).parent_path());
        std::ofstream(dir_ / rel) << text;
    }

    // Throws on an absent or malformed file, which fails the test that asked for it.
    nlohmann::json readJson(const fs::path& p) {
        std::ifstream in(p);
        return nlohmann::json::parse(in);
    }

    // A minimal assets root with one scene whose text the test chooses.
    fs::path assetsWithScene(const std::string& sceneJson) {
        // Bad is the only scene in the build list, so a run that names no scene still starts with
        // it.
        write("assets/Scenes/build.json", R"({"format":1,"scenes":["Bad"]})");
        write("assets/Scenes/Bad.json", sceneJson);
        return dir_ / "assets";
    }

    fs::path dir_;
};

TEST_F(Cli, SandboxRunReportsFramesAndRepeatsExactly) {
    fs::path a = dir_ / "a.json", b = dir_ / "b.json";
    // ASSERT rather than EXPECT, because the reports read below exist only if both runs succeeded.
    ASSERT_EQ(run("--headless --scene Sandbox --seconds 20 --report " + a.string()).code, 0);
    ASSERT_EQ(run("--headless --scene Sandbox --seconds 20 --report " + b.string()).code, 0);
    nlohmann::json r = readJson(a);
    EXPECT_EQ(r["version"], 1);
    EXPECT_EQ(r["scene"], "Sandbox");
    // 20 s at 60 frames a second make 1200 frames.
    EXPECT_EQ(r["frames"], 1200);
    EXPECT_EQ(r["seconds"], 20.0);
    EXPECT_EQ(r["exit"], "time");
    EXPECT_TRUE(r["error"].is_null());
    std::ifstream fa(a), fb(b);
    // The raw text is compared, not the parsed values, so key order and number formatting count
    // too. A wall-clock time or the report's own path inside the report would break this.
    std::string sa((std::istreambuf_iterator<char>(fa)), {}),
        sb((std::istreambuf_iterator<char>(fb)), {});
    EXPECT_EQ(sa, sb);
}

TEST_F(Cli, BadDataExitsTwoNamingFileAndPointer) {
    struct Case {
        const char* name;
        const char* scene;
        const char* expect;  // must appear in stderr
    };
    // Pointer indexes count from zero, so the hinge, second in its list, is components/1. The
    // syntax error expects only the file name, since a document that does not parse has no field
    // to point at.
    const Case cases[] = {
        {"syntax error", R"({"format":1,"objects":[{"name":"x",}]})", "Scenes/Bad.json"},
        {"wrong field type",
         R"({"format":1,"objects":[{"id":1,"name":"x","components":[{"type":"Rigidbody2D","fields":{"mass":"heavy"}}]}]})",
         "/objects/0/components/0/fields/mass"},
        {"dangling reference",
         R"({"format":1,"objects":[{"id":1,"name":"x","components":[{"type":"Rigidbody2D"},{"type":"HingeJoint2D","fields":{"connectedBody":{"ref":42}}}]}]})",
         "/objects/0/components/1/fields/connectedBody"},
        {"missing sprite",
         R"({"format":1,"objects":[{"id":1,"name":"x","components":[{"type":"SpriteRenderer","fields":{"sprite":"NoSuchSprite"}}]}]})",
         "/objects/0/components/0/fields/sprite"},
        {"missing clip",
         R"({"format":1,"objects":[{"id":1,"name":"x","components":[{"type":"AudioSource","fields":{"clip":"NoSuchClip"}}]}]})",
         "/objects/0/components/0/fields/clip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path assets = assetsWithScene(c.scene);
        fs::path report = dir_ / "r.json";
        // No scene is given: the run meets the bad one through the build list. The same data then
        // goes through validation, which must give the same exit code and the same pointer.
        Result r = run("--headless --assets " + assets.string() + " --seconds 1 --report " +
                       report.string());
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find("Scenes/Bad.json"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.expect), std::string::npos) << r.err;
        EXPECT_EQ(readJson(report)["exit"], "error") << "the report is written on error too";

        Result v = run("--validate --assets " + assets.string());
        EXPECT_EQ(v.code, 2);
        EXPECT_NE(v.err.find(c.expect), std::string::npos) << v.err;
    }
}

TEST_F(Cli, BadArgumentsExitTwo) {
    // Among these, "novalue" has no equals sign, and "i:abc" asks for an integer that the text
    // cannot give.
    const char* cases[] = {
        "--headless --scene NoSuchScene --seconds 1",
        "--headless --seconds -1",
        "--headless --no-such-option",
        "--headless --pref novalue --seconds 1",
        "--headless --pref money=i:abc --seconds 1",
    };
    for (const char* args : cases) {
        Result r = run(args);
        EXPECT_EQ(r.code, 2) << args;
        // Only the presence of a message is checked here, not its wording.
        EXPECT_FALSE(r.err.empty()) << args;
    }
}

TEST_F(Cli, InputFileErrorsNameTheStep) {
    // The first step is well formed and the second has a word for its time, so the pointer must
    // carry index 1 and not just the name of the list.
    write("in.json", R"({"steps":[{"at":1.0,"press":"gas"},{"at":"soon","release":"gas"}]})");
    Result r = run("--headless --scene Sandbox --seconds 1 --input " + (dir_ / "in.json").string());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("/steps/1/at"), std::string::npos) << r.err;
}

TEST_F(Cli, PrefsAreTypedAndReported) {
    fs::path report = dir_ / "r.json";
    // Without a prefix the type follows the text: 7 is an integer, 1.5 a float, hello a string. A
    // prefix overrides that, so s:12 stays the string "12" and f:2 is a float although it looks
    // whole.
    ASSERT_EQ(run("--headless --scene Sandbox --seconds 0.1 --pref a=7 --pref b=1.5 --pref c=hello "
                  "--pref d=s:12 --pref e=f:2 --report " +
                  report.string())
                  .code,
              0);
    nlohmann::json p = readJson(report)["prefs"];
    EXPECT_TRUE(p["a"].is_number_integer());
    EXPECT_EQ(p["a"], 7);
    EXPECT_TRUE(p["b"].is_number_float());
    EXPECT_EQ(p["c"], "hello");
    EXPECT_EQ(p["d"], "12");
    // The type must survive the report as well: a float 2 written as plain "2" would be read back
    // as an integer.
    EXPECT_TRUE(p["e"].is_number_float());
}

TEST_F(Cli, DataDirKeepsProgressBetweenRuns) {
    fs::path data = dir_ / "data";
    // The first run stores k and exits. The second passes no preference, so the 5 in its report
    // can only come from the data folder.
    ASSERT_EQ(run("--headless --scene Sandbox --seconds 0.1 --data-dir " + data.string() +
                  " --pref k=i:5")
                  .code,
              0);
    fs::path report = dir_ / "r.json";
    ASSERT_EQ(run("--headless --scene Sandbox --seconds 0.1 --data-dir " + data.string() +
                  " --report " + report.string())
                  .code,
              0);
    EXPECT_EQ(readJson(report)["prefs"]["k"], 5);
    EXPECT_TRUE(fs::exists(data / "prefs.db"));
}

TEST_F(Cli, RecordedInputReplaysToTheSameReport) {
    // Both steps fall within the 2 s run, so the recording must hold exactly two.
    write("in.json", R"({"steps":[{"at":0.5,"press":"gas"},{"at":1.0,"release":"gas"}]})");
    fs::path rec = dir_ / "rec.json", r1 = dir_ / "r1.json", r2 = dir_ / "r2.json";
    ASSERT_EQ(run("--headless --scene Sandbox --seconds 2 --input " + (dir_ / "in.json").string() +
                  " --record " + rec.string() + " --report " + r1.string())
                  .code,
              0);
    ASSERT_EQ(run("--headless --scene Sandbox --seconds 2 --replay " + rec.string() + " --report " +
                  r2.string())
                  .code,
              0);
    nlohmann::json steps = readJson(rec)["steps"];
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0]["press"], "gas");
    // The whole reports are compared, so a replay must match scripted input in the reported fields
    // and not only in the crash itself.
    EXPECT_EQ(readJson(r1), readJson(r2));
}

}  // namespace
