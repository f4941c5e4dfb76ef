// Outside input that once crashed the game, hung it or passed in silence: each case runs the
// real executable and checks its exit code and the words of its message.

// GCC 12 under the sanitizers warns inside std::regex's own std::function (a known false
// positive of its flow analysis, not this file's code).
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, which the comparison of database files relies on. A
// file that cannot be opened gives an empty string, not an exception.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces the whole file and creates its parent folders. Binary mode lets test data hold bytes
// that are not valid text.
void writeText(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// Replaces the first match of `pattern` in a copied asset file.
void edit(const fs::path& file, const std::string& pattern, const std::string& replacement) {
    std::string text = readText(file);
    // The pattern is a regular expression, so callers escape brackets and braces that are meant
    // literally; in the replacement a dollar sign would be special.
    std::string out = std::regex_replace(text, std::regex(pattern), replacement,
                                         std::regex_constants::format_first_only);
    // If the shipped file no longer matches, the case would run on intact assets and test nothing.
    // The assertion leaves only this function, so the caller still goes on, but the test is marked
    // as failed.
    ASSERT_NE(out, text) << file << " has no " << pattern;
    writeText(file, out);
}

// One row of a table for runCases: change the files, run the command, compare the exit code and
// look for words in stderr.
struct Case {
    const char* name;
    std::function<void(const fs::path& assets, const fs::path& dir)> setUp;  // may be empty
    std::string args;  // "$A" is the copied assets, "$D" the test folder
    int code;
    std::vector<std::string> words;  // each must appear in stderr
};

// Fills in the placeholders once the folders are known, in arguments and expected words alike.
// With a test folder /tmp/t, "$D/file" becomes "/tmp/t/file".
std::string expand(std::string s, const fs::path& assets, const fs::path& dir) {
    for (auto [key, value] :
         {std::pair<std::string, std::string>{"$A", assets.string()}, {"$D", dir.string()}}) {
        for (size_t at = s.find(key); at != std::string::npos; at = s.find(key, at)) {
            s.replace(at, key.size(), value);
            // Stepping past the inserted path keeps it from being searched again; a path that
            // itself contained the placeholder would otherwise be expanded without end.
            at += value.size();
        }
    }
    return s;
}

// Owns one scratch folder per test, named by process id and test name, and offers two ways to
// work: runCases for tables, or copyAssets and run called directly when a test needs several runs
// or checks more than words.
class Reliability : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ragdrive_rel_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // With an error code the cleanup reports failure instead of throwing. The permissions are
        // added to the top folder only, so a test that locks a subfolder has to unlock it itself.
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    struct Result {
        int code = -1;  // exit code; -1 when killed by a signal (abort, sanitizer)
        std::string err;
    };

    // Runs ragdrive with `args` under a time limit, so that a hang fails instead of blocking.
    Result run(const std::string& args) {
        fs::path errFile = dir_ / "stderr.txt";
        // timeout ends a run after 60 s and then exits with 124, a code no case expects, so a hang
        // shows up as a wrong exit code.
        std::string cmd = "timeout 60 " + std::string(RAGDRIVE_BINARY) + " " + args + " 2>" +
                          errFile.string() + " >/dev/null";
        int status = std::system(cmd.c_str());
        Result r;
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.err = readText(errFile);
        return r;
    }

    // A fresh copy of the shipped assets.
    fs::path copyAssets() {
        fs::path to = dir_ / "assets";
        // The path is the same on every call, so the old copy must go first: copying over it would
        // leave behind files that an earlier case had added, such as Deep.json.
        fs::remove_all(to);
        fs::copy(RAGDRIVE_ASSET_DIR, to, fs::copy_options::recursive);
        return to;
    }

    // Each case on a fresh copy of the assets: exit code and words of the message.
    void runCases(const std::vector<Case>& cases, bool reportIsJson = false) {
        // Only the assets and r.json are renewed between cases. Other files that a setUp puts in
        // the test folder stay, so a case that needs in.json writes its own.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Without this, a report left by the previous case could pass the JSON check for a run
            // that wrote none.
            fs::remove(dir_ / "r.json");
            fs::path assets = copyAssets();
            // Calling an empty std::function throws, and cases that need no file changes leave it
            // empty.
            if (c.setUp) {
                c.setUp(assets, dir_);
            }
            Result r = run(expand(c.args, assets, dir_));
            EXPECT_EQ(r.code, c.code) << r.err;
            for (const std::string& w : c.words) {
                // Expected words may hold placeholders too, so a message can be required to name
                // the full path.
                std::string word = expand(w, assets, dir_);
                EXPECT_NE(r.err.find(word), std::string::npos)
                    << "no '" << word << "' in: " << r.err;
            }
            if (reportIsJson) {
                // The parser refuses bad UTF-8: the report must hold none.
                std::ifstream in(dir_ / "r.json");
                nlohmann::json report;
                // An absent report fails here as well, because an empty stream does not parse.
                // Cases that exit with 2 are therefore also required to write one.
                EXPECT_NO_THROW(report = nlohmann::json::parse(in));
            }
        }
    }

    fs::path dir_;
};

// The trailing space matters, since callers append options directly. The text still holds $A, so
// it has to pass through expand before it is run.
const std::string kRun = "--headless --assets $A ";

TEST_F(Reliability, BadDataIsADataErrorNotACrash) {
    auto lv0 = [](const fs::path& a) { return a / "Resources/Maps/LV0.json"; };
    std::vector<Case> cases = {
        {"number too large, validate",
         [&](const fs::path& a, const fs::path&) {
             // 1e400 is valid JSON syntax but beyond a double, whose largest value is about
             // 1.8e308. The pattern accepts any number, so the shipped price may change without
             // breaking the case.
             edit(lv0(a), R"("Prices": [0-9.e+-]+)", R"("Prices": 1e400)");
         },
         "--validate --assets $A",
         2,
         {"Resources/Maps/LV0.json", "/fields/Prices", "overflow"}},
        {"number too large, run",
         [&](const fs::path& a, const fs::path&) {
             edit(lv0(a), R"("Prices": [0-9.e+-]+)", R"("Prices": 1e400)");
         },
         kRun + "--scene LV0 --seconds 1",
         2,
         {"Resources/Maps/LV0.json", "/fields/Prices"}},
        {"number too large, map screen",
         [&](const fs::path& a, const fs::path&) {
             // The level is not played here, yet the map screen must refuse the same file.
             edit(lv0(a), R"("Prices": [0-9.e+-]+)", R"("Prices": 1e400)");
         },
         kRun + "--scene SelectMap --seconds 1",
         2,
         {"Resources/Maps/LV0.json"}},
        {"sprite format of the wrong type, run",
         [](const fs::path& a, const fs::path&) {
             // The string "1" must not be accepted for the number 1.
             edit(a / "Sprites/car_body.json", R"("format": 1)", R"("format": "1")");
         },
         kRun + "--scene LV0 --seconds 1",
         2,
         {"Sprites/car_body.json", "/format"}},
        {"sprite scale below zero, validate",
         [](const fs::path& a, const fs::path&) {
             // The type is still right, so only a range check can refuse this.
             edit(a / "Sprites/car_body.json", R"("pixelsPerUnit": 100)",
                  R"("pixelsPerUnit": -100)");
         },
         "--validate --assets $A",
         2,
         {"Sprites/car_body.json", "/pixelsPerUnit"}},
        {"sprite without its svg name, validate",
         [](const fs::path& a, const fs::path&) {
             // The key stays present but holds an object, so a check for presence alone would let
             // it through.
             edit(a / "Sprites/car_body.json", R"("svg": "car_body.svg")", R"("svg": {})");
         },
         "--validate --assets $A",
         2,
         {"Sprites/car_body.json", "/svg"}},
        {"sprite whose svg is missing, validate",
         [](const fs::path& a, const fs::path&) { fs::remove(a / "Sprites/car_body.svg"); },
         "--validate --assets $A",
         2,
         {"Sprites/car_body.json", "car_body.svg"}},
        {"nesting far too deep, validate",
         [](const fs::path& a, const fs::path&) {
             // The brackets balance, so depth is the only reason to refuse the file; a reader that
             // recurses once per level could exhaust its stack. The file is new to the assets, so
             // validation has to find it by itself.
             writeText(a / "Resources/Deep.json",
                       std::string(100000, '[') + std::string(100000, ']'));
         },
         "--validate --assets $A",
         2,
         {"Resources/Deep.json", "nested deeper than"}},
        {"objects nested far too deep, run",
         [](const fs::path& a, const fs::path&) {
             // Builds well-formed nested objects; two levels would give {"a":{"a":1}}. Together
             // with the arrays above, this covers both kinds of JSON nesting, here on the path
             // that loads a scene for play.
             std::string deep;
             for (int i = 0; i < 10000; ++i) {
                 deep += "{\"a\":";
             }
             deep += "1" + std::string(10000, '}');
             writeText(a / "Scenes/LV0.json", deep);
         },
         kRun + "--scene LV0 --seconds 1",
         2,
         {"Scenes/LV0.json", "nested deeper than"}},
        {"physics layer name of the wrong type, validate",
         [](const fs::path& a, const fs::path&) {
             // Puts a number where a layer name belongs; the message must say which layer it is,
             // not only which file.
             edit(a / "ProjectSettings/physics.json", R"("TransparentFX")", "7");
         },
         "--validate --assets $A",
         2,
         {"ProjectSettings/physics.json", "layer 1"}},
        {"physics settings format, run",
         [](const fs::path& a, const fs::path&) {
             // The type is right but the number is not a known format, unlike the sprite case,
             // where the type itself is wrong.
             edit(a / "ProjectSettings/physics.json", R"("format": 1)", R"("format": 3)");
         },
         kRun + "--scene Sandbox --seconds 1",
         2,
         {"physics.json", "format 3"}},
        {"empty assets folder, validate",
         [](const fs::path& a, const fs::path&) {
             // The folder is made again so that it exists but is empty. A folder that does not
             // exist is a separate case, among the command lines below.
             fs::remove_all(a);
             fs::create_directories(a);
         },
         "--validate --assets $A",
         2,
         {"Scenes/build.json", "missing"}},
        {"broken build list is said once",
         [](const fs::path& a, const fs::path&) {
             // The text breaks off inside the array. This table only looks for the file name in
             // the message; BrokenBuildListIsReportedOnce counts how often it appears.
             writeText(a / "Scenes/build.json", "{\"format\":1,\"scenes\":[");
         },
         "--validate --assets $A",
         2,
         {"Scenes/build.json"}},
        {"bone that is its own parent, run",
         [](const fs::path& a, const fs::path&) {
             // A parent has to be listed before its child, and a bone is not listed before itself.
             // Root is the first bone, hence index 0 in the pointer.
             edit(a / "Resources/Skeletons/Placeholder.json", R"(\{"name": "root"\})",
                  R"({"name": "root", "parent": "root"})");
         },
         kRun + "--scene Gallery --seconds 1",
         2,
         {"Resources/Skeletons/Placeholder.json", "/fields/bones/0/parent"}},
        {"bone listed twice, validate",
         [](const fs::path& a, const fs::path&) {
             // Renaming jaw gives the list two bones called fin, and lookup by name could then no
             // longer tell them apart.
             edit(a / "Resources/Skeletons/Placeholder.json", R"("name": "jaw")",
                  R"("name": "fin")");
         },
         "--validate --assets $A",
         2,
         {"Resources/Skeletons/Placeholder.json", "twice"}},
        {"animator default state missing, validate",
         [](const fs::path& a, const fs::path&) {
             // Inserts the new key in front of the existing list and puts the opening bracket
             // back, so the file stays valid JSON and only the state's name is wrong.
             edit(a / "Resources/Anim/GalleryBonus.json", R"("states": \[)",
                  R"("defaultState": "Nowhere", "states": [)");
         },
         "--validate --assets $A",
         2,
         {"Resources/Anim/GalleryBonus.json", "/fields/defaultState"}},
        {"corrupt sound, validate",
         [](const fs::path& a, const fs::path&) {
             // Damages the first sound found and stops. The search order is unspecified, so the
             // expected words name only the extension, not a file.
             for (auto& e : fs::recursive_directory_iterator(a / "Resources")) {
                 if (e.path().extension() == ".wav") {
                     writeText(e.path(), "RIFF not really");
                     return;
                 }
             }
             // Reached only when no sound was found; without it the case would go on with
             // undamaged assets.
             FAIL() << "no sound shipped";
         },
         "--validate --assets $A",
         2,
         {".wav", "sound"}},
    };
    runCases(cases);
}

// Numbers that reach Box2D: each must be refused where it is read, by validation and by the
// game alike, naming the file and field.
TEST_F(Reliability, PhysicsNumbersOutOfRangeAreRefused) {
    // One number to spoil. The file is relative to the assets root and is also the text expected
    // in the message. Only the end of the pointer is compared, so the objects in a scene may be
    // reordered without breaking the case.
    struct Edit {
        const char* name;
        const char* file;
        const char* pattern;
        const char* replacement;
        const char* pointerEnd;
    };
    // JSON has no literal for infinity, so those cases spell it as a string. 3e38 is still finite
    // as a float, whose limit is about 3.4e38, so a check for infinity alone would miss it. The
    // last index names the bad element: size/0 is the first number, offset/1 the second.
    const Edit edits[] = {
        {"infinite friction", "Scenes/LV0.json", R"("friction": 0.8)", R"("friction": "Infinity")",
         "/fields/friction"},
        {"negative friction", "Scenes/LV0.json", R"("friction": 0.8)", R"("friction": -1)",
         "/fields/friction"},
        {"huge box", "Scenes/LV0.json", R"("size": \[215, 30\])", R"("size": [3e38, 3e38])",
         "/fields/size/0"},
        {"infinite box", "Scenes/LV0.json", R"("size": \[215, 30\])", R"("size": ["Infinity", 30])",
         "/fields/size/0"},
        {"empty box", "Scenes/LV0.json", R"("size": \[215, 30\])", R"("size": [0, 0])",
         "/fields/size/0"},
        {"infinite offset", "Scenes/LV0.json", R"("offset": \[67.5, -15\])",
         R"("offset": [67.5, "-Infinity"])", "/fields/offset/1"},
        {"negative wheel mass", "Resources/Car/CarPrebs/Standart.json", R"("mass": 4,)",
         R"("mass": -4,)", "/fields/mass"},
        {"zero scale", "Scenes/LV0.json", R"("scale": \[1, 1, 1\])", R"("scale": [0, 1, 1])",
         "/scale/0"},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        fs::path a = copyAssets();
        edit(a / e.file, e.pattern, e.replacement);
        // The first command already holds the real path and the second still has $A; expand leaves
        // the one as it is and fills in the other.
        for (const std::string& args :
             {"--validate --assets " + a.string(), kRun + "--scene LV0 --seconds 2"}) {
            Result r = run(expand(args, a, dir_));
            EXPECT_EQ(r.code, 2) << args << "\n" << r.err;
            EXPECT_NE(r.err.find(e.file), std::string::npos) << r.err;
            EXPECT_NE(r.err.find(e.pointerEnd), std::string::npos) << r.err;
        }
    }
}

TEST_F(Reliability, GoldNeverWrapsNorGoesNegative) {
    fs::path report = dir_ / "r.json";
    Result r =
        run("--headless --scene LV0 --seconds 45 --input " +
            (fs::path(RAGDRIVE_SOURCE_DIR) / "tests/golden/lv0_crash.json").string() +
            " --pref money=i:2147483600 --pref CameraCenimatic_3=i:1 --report " + report.string());
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream in(report);
    nlohmann::json j = nlohmann::json::parse(in);
    // The start is 47 below the largest 32-bit integer, 2147483647. A payout above 47 would
    // overflow a plain addition, so the balance has to stop exactly at the top.
    EXPECT_EQ(j["money"]["start"], 2147483600);
    EXPECT_EQ(j["money"]["end"], 2147483647) << "the run pays, and the balance stops at the top";
    // The stored preference must be capped like the balance in the money section.
    EXPECT_EQ(j["prefs"]["money"], 2147483647);

    // An explicit type that does not fit is refused, even f:1 for a flag that holds an int. Plain
    // "abc" carries no explicit type and becomes a string; that is only reported, and the game
    // goes on with the default of 1000. Plain -500 is an integer, so there the range is what
    // fails.
    std::vector<Case> cases = {
        {"negative balance",
         {},
         kRun + "--scene SelectMap --seconds 0.1 --pref money=-500",
         2,
         {"money", "below 0"}},
        {"typed of the wrong type",
         {},
         kRun + "--scene SelectMap --seconds 0.1 --pref money=s:abc",
         2,
         {"money", "int"}},
        {"typed of the wrong type, a flag family",
         {},
         kRun + "--scene SelectMap --seconds 0.1 --pref Car_Equiptank=s:yes",
         2,
         {"Car_Equiptank", "int"}},
        {"typed of the wrong type, a flag suffix",
         {},
         kRun + "--scene SelectMap --seconds 0.1 --pref prisonEquiped=f:1",
         2,
         {"prisonEquiped", "int"}},
        {"stored of the wrong type is said, default used",
         {},
         kRun + "--scene SelectMap --seconds 0.5 --pref money=abc",
         0,
         {"'money' holds a string", "default 1000"}},
    };
    runCases(cases);
    // Runs longer than the table's case, which gives a message repeated during play time to show
    // up.
    Result once = run("--headless --scene SelectMap --seconds 1 --pref money=abc");
    std::string said = "'money' holds a string";
    size_t first = once.err.find(said);
    // This has to stop the test: if nothing was found, first + 1 would wrap round to 0 and the
    // next search would start at the beginning.
    ASSERT_NE(first, std::string::npos) << once.err;
    EXPECT_EQ(once.err.find(said, first + 1), std::string::npos) << "said once: " << once.err;
}

// Another program's database where the store should be: played in memory, said, left as it is.
TEST_F(Reliability, ForeignStoreFileIsRefusedUntouched) {
    fs::path data = dir_ / "data";
    fs::create_directories(data);
    sqlite3* db = nullptr;
    // A real SQLite database that opens without error, so the refusal has to come from what it
    // contains and not from a failure to read it.
    ASSERT_EQ(sqlite3_open((data / "prefs.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db, "CREATE TABLE photos (id, path); INSERT INTO photos VALUES (1, 'a');",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    // Closed before the bytes are read, so the copy is of a finished file and the game does not
    // meet a connection still open here.
    sqlite3_close(db);
    const std::string before = readText(data / "prefs.db");
    Result r = run("--headless --scene SelectMap --seconds 0.5 --data-dir " + data.string());
    // A refused store does not end the game: the run succeeds and only the message tells the
    // player.
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("not a ragdrive store"), std::string::npos) << r.err;
    EXPECT_EQ(readText(data / "prefs.db"), before);
    std::vector<std::string> files;
    for (auto& e : fs::directory_iterator(data)) {
        files.push_back(e.path().filename().string());
    }
    // Equal bytes are not enough. A backup copy, a journal or a new store beside the file would
    // show up in this list.
    EXPECT_EQ(files, std::vector<std::string>{"prefs.db"}) << "nothing moved aside or added";
}

// A read-only data folder: the stored progress is played with, and the run says it cannot save.
TEST_F(Reliability, ReadOnlyStoreIsPlayedWithItsProgress) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes to read-only folders";
    }
    fs::path data = dir_ / "data";
    // This run creates the store while the folder can still be written, so there is progress to
    // load once it is locked.
    ASSERT_EQ(run("--headless --scene Sandbox --seconds 0.1 --pref money=i:1145 --data-dir " +
                  data.string())
                  .code,
              0);
    // Removes write permission from the folder, not from prefs.db itself. No new file can then be
    // created beside the database, which SQLite needs for its journal when it saves.
    fs::permissions(data, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    fs::path report = dir_ / "r.json";
    Result r = run("--headless --scene SelectMap --seconds 0.5 --data-dir " + data.string() +
                   " --report " + report.string());
    // Restored before the checks, so that TearDown can delete the folder's contents whatever their
    // outcome.
    fs::permissions(data, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("cannot save"), std::string::npos) << r.err;
    std::ifstream in(report);
    // 1145 differs from the default of 1000, so this shows that the stored value was loaded and
    // not replaced.
    EXPECT_EQ(nlohmann::json::parse(in)["prefs"]["money"], 1145);
}

TEST_F(Reliability, BrokenBuildListIsReportedOnce) {
    fs::path a = copyAssets();
    writeText(a / "Scenes/build.json", "{\"format\":1,\"scenes\":[");
    Result r = run("--validate --assets " + a.string());
    EXPECT_EQ(r.code, 2);
    // Finds the first mention and then searches again one character further on; a second hit would
    // mean that two checks reported the same broken file.
    size_t first = r.err.find("Scenes/build.json");
    ASSERT_NE(first, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Scenes/build.json", first + 1), std::string::npos) << r.err;
}

TEST_F(Reliability, InvalidUtf8NeverAbortsTheReport) {
    // The byte 0xFF never occurs in valid UTF-8. It enters by three routes: a preference, which
    // the run accepts, and an input script and a build list, which it refuses. All three cases
    // must still leave a report that parses.
    std::vector<Case> cases = {
        {"preference",
         {},
         kRun + "--scene LV0 --seconds 1 --pref Name=s:\xff --report $D/r.json",
         0,
         {}},
        {"input script",
         [](const fs::path&, const fs::path& d) {
             // The literal is split after \xff because a hex escape takes as many hex digits as
             // follow, and the "a" of "as" is one. The message must show the byte as the printable
             // text \xFF.
             writeText(d / "in.json",
                       "{\"steps\":[{\"at\":0.1,\"press\":\"g\xff"
                       "as\"}]}");
         },
         kRun + "--scene LV0 --seconds 1 --input $D/in.json --report $D/r.json",
         2,
         {"in.json", "\\xFF"}},
        {"scene name in the build list",
         [](const fs::path& a, const fs::path&) {
             // No split is needed here, since the quote that follows the escape is not a hex
             // digit.
             edit(a / "Scenes/build.json", "\"LV0\"", "\"LV\xff\"");
         },
         kRun + "--seconds 1 --report $D/r.json",
         2,
         {"Scenes/build.json"}},
    };
    // The flag turns on the check that r.json parses, so each case in this table has to pass
    // --report.
    runCases(cases, true);
}

TEST_F(Reliability, BadCommandLinesAndScriptsExitTwoNamingTheProblem) {
    // Some number parsers accept "nan" and "inf" as floating-point values, and 1e300 is an
    // ordinary finite double, so parsing alone does not rule these out. The words are expanded
    // before the search, so cases that list a $D path require the message to give it in full.
    std::vector<Case> cases = {
        {"seconds nan", {}, kRun + "--scene Sandbox --seconds nan", 2, {"--seconds", "number"}},
        {"seconds 1e300", {}, kRun + "--scene Sandbox --seconds 1e300", 2, {"--seconds"}},
        {"at inf",
         {},
         kRun + "--scene Sandbox --seconds 1 --screenshot $D/s.png --at inf",
         2,
         {"--at"}},
        {"data dir is a file",
         [](const fs::path&, const fs::path& d) { writeText(d / "file", "x"); },
         kRun + "--scene Sandbox --seconds 0.1 --data-dir $D/file",
         2,
         {"$D/file", "not a folder"}},
        {"unknown action",
         [](const fs::path&, const fs::path& d) {
             // The step is well formed and only the action is unknown, so the pointer must end at
             // press and the message must repeat the name.
             writeText(d / "in.json", R"({"steps":[{"at":0.1,"press":"warpdrive"}]})");
         },
         kRun + "--scene Sandbox --seconds 1 --input $D/in.json",
         2,
         {"in.json", "/steps/0/press", "warpdrive"}},
        {"duplicate key in a script",
         [](const fs::path&, const fs::path& d) {
             // A plain JSON parse quietly keeps one of the two values, so the repeat has to be
             // noticed while the text is being read.
             writeText(d / "in.json", R"({"steps":[{"at":1,"press":"gas","at":2}]})");
         },
         kRun + "--scene Sandbox --seconds 1 --input $D/in.json",
         2,
         {"in.json", "/steps/0/at", "twice"}},
        {"unknown key in a script",
         [](const fs::path&, const fs::path& d) {
             // An empty list of steps leaves the unknown key as the only thing to report.
             writeText(d / "in.json", R"({"steps":[],"loop":true})");
         },
         kRun + "--scene Sandbox --seconds 1 --input $D/in.json",
         2,
         {"in.json", "/loop"}},
        {"script time out of range",
         [](const fs::path&, const fs::path& d) {
             // The same overflow as in the map price, now in a script, where the pointer must lead
             // to the time of the step.
             writeText(d / "in.json", R"({"steps":[{"at":1e400,"press":"gas"}]})");
         },
         kRun + "--scene Sandbox --seconds 1 --input $D/in.json",
         2,
         {"in.json", "/steps/0/at"}},
        {"script is a folder",
         {},
         kRun + "--scene Sandbox --seconds 1 --input $D",
         2,
         {"$D", "not a file"}},
        {"record to an unwritable path",
         {},
         kRun + "--scene Sandbox --seconds 0.1 --record $D/no/such/dir/rec.json",
         2,
         {"$D/no/such/dir/rec.json"}},
        {"report to an unwritable path",
         {},
         kRun + "--scene Sandbox --seconds 0.1 --report $D/no/such/dir/r.json",
         2,
         {"$D/no/such/dir/r.json"}},
        {"missing assets folder",
         {},
         "--headless --assets $D/none --seconds 0.1",
         2,
         {"$D/none", "does not exist"}},
    };
    runCases(cases);
}

}  // namespace
