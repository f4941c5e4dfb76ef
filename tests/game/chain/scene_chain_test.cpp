// The whole chain of screens played from the start menu by the shipped script: menu, map
// screen, the level, a restart, home to the map screen and back to the menu.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/app.hpp"
#include "app/data_attach.hpp"
#include "app/engine_setup.hpp"
#include "app/input_script.hpp"
#include "engine/engine.hpp"
#include "engine/render/renderer.hpp"
#include "engine/storage/pref_store.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/core/core_state.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/race_finish_splash.hpp"
#include "support/asset_config.hpp"
#include "support/headless_renderer.hpp"

namespace {

namespace fs = std::filesystem;

// Drives the shipped input script through the engine in two ways and compares both runs with one
// expected list of opened scenes. The fixture builds the engine by hand and advances it frame by
// frame, so its test can pause at chosen moments: just before the restart click and just after the
// level opens again. The second test passes the same script, start scene and preference through
// the command line and reads the result from the JSON report. The text helpers rebuild the finish
// screen's number formats, so labels are compared with raw values from the engine's "run" report
// section.
const fs::path kScript =
    fs::path(RAGDRIVE_ASSET_DIR).parent_path() / "tests" / "scripts" / "chain.json";

// The chain as the player sees it: the map screen is opened directly from the level's home bar.
const std::vector<std::string> kExpectedLog = {
    "MainGamePlay", "Loading", "SelectMap", "Loading", "LV0",
    "Loading",      "LV0",     "SelectMap", "Loading", "MainGamePlay"};

// One decimal with "," between thousands: 1234.54 -> "1,234.5".
std::string oneDecimal(double v) {
    // The value must be finite: "inf" and "nan" print without a dot, and substr would then throw.
    // The sign is set aside first so that it does not count as a digit when grouping.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    std::string s(buf);
    const bool negative = !s.empty() && s[0] == '-';
    std::string digits = negative ? s.substr(1) : s;
    const size_t dot = digits.find('.');
    std::string whole = digits.substr(0, dot);
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += whole[i];
    }
    return (negative ? "-" : "") + grouped + digits.substr(dot);
}

// A comma goes in wherever the number of digits still to come is a multiple of three: for 1234567
// that is before index 1 (6 left) and index 4 (3 left), giving "1,234,567".
std::string thousands(long v) {
    std::string whole = std::to_string(v < 0 ? -v : v);
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += whole[i];
    }
    return (v < 0 ? "-" : "") + grouped;
}

// An unset label becomes a visible text, so the comparison fails with a readable message instead
// of dereferencing null.
std::string label(const engine::Ref<engine::UIText>& t) {
    return t ? t->text : "<no label>";
}

// Returns the time of the first step that names the target. ADD_FAILURE is used because a fatal
// assertion cannot return from a function that has a result; the test is marked failed and goes on
// with 0.
double scriptTime(const app::InputScript& script, const std::string& target) {
    for (const app::InputStep& s : script.steps()) {
        if (s.target == target) {
            return s.at;
        }
    }
    ADD_FAILURE() << "the chain script never touches " << target;
    return 0.0;
}

// The run as the app plays it headless, stepped here so the screens can be looked at on the way.
class SceneChainTest : public ::testing::Test {
protected:
    // The preference has to be stored and the core started before the first scene opens. The
    // attach error is only an EXPECT, because fatal assertions are not usable in a constructor.
    SceneChainTest()
        : engine_(test_support::assetConfig()), script_(app::InputScript::load(kScript.string())) {
        app::setUpEngine(engine_);
        const std::string err = app::attachData(engine_);
        EXPECT_TRUE(err.empty()) << err;
        renderer_ = &test_support::addHeadlessRenderer(engine_, false);
        game::startCore(engine_);
        // A returning player: the first-visit preview of LV0 would hold the scripted gas.
        engine_.prefs().setInt("CameraCenimatic_3", 1);
        engine_.scenes().switchNow("MainGamePlay");
    }
    double now() const { return engine_.time().unscaledTimeExact(); }
    // Input due at the current time is fed in before the frame runs, so that this frame already
    // reacts to it.
    void step() {
        script_.play(now(), engine_.input());
        engine_.frame();
    }
    // The section's reporter is called on the spot, so the values are those of this moment and not
    // of the end of the run.
    nlohmann::json section(const std::string& name) {
        nlohmann::json out;
        engine_.reportSections().at(name)(out);
        return out;
    }
    // The restart shows up as a second "LV0" in the activation log, which is how the test tells
    // the first visit from the second.
    int timesOpened(const std::string& scene) {
        int n = 0;
        for (const std::string& s : engine_.scenes().activationLog()) {
            n += s == scene ? 1 : 0;
        }
        return n;
    }

    engine::Engine engine_;
    engine::Renderer* renderer_ = nullptr;
    app::InputScript script_;
};

TEST_F(SceneChainTest, FinishScreenMatchesTheRunAndRestartStartsTheSameVehicleAfresh) {
    const double resetAt = scriptTime(script_, "BtnResetFinish");
    std::string firstVehicle;
    std::optional<nlohmann::json> finishedRun;
    bool restartChecked = false;
    // Each pass looks at the state first and steps afterwards, so the checks see the screen before
    // the next input arrives. An engine failure ends the loop early and is reported below.
    while (now() < 60.0 && engine_.failure().empty()) {
        game::GameManager* gm = game::GameManager::InstanceIfExist(engine_);
        const bool inLevel = engine_.scenes().activeSceneName() == "LV0" && gm;
        // Recorded on the first visit only, once a vehicle is known, so the restarted level cannot
        // overwrite the value it is compared with.
        if (inLevel && timesOpened("LV0") == 1 && firstVehicle.empty() && gm->carInfo()) {
            firstVehicle = gm->carInfo()->id;
        }
        // Just before the restart is clicked the finish screen shows the finished run.
        if (inLevel && !finishedRun && now() + engine_.config().headlessFrame > resetAt) {
            auto* finish = engine_.findObjectOfType<game::RaceFinishSplash>();
            ASSERT_NE(finish, nullptr) << "the finish screen is not shown when restart is due";
            nlohmann::json run = section("run");
            ASSERT_EQ(run.at("gameState"), "after_gameplay");
            EXPECT_EQ(label(finish->airTimeValueText),
                      oneDecimal(run.at("airTime").get<double>()) + "s");
            EXPECT_EQ(label(finish->maxHeightValueText),
                      oneDecimal(run.at("maxHeight").get<double>()) + "m");
            EXPECT_EQ(label(finish->maxDistanceValueText),
                      oneDecimal(run.at("maxDistance").get<double>()) + "m");
            EXPECT_EQ(label(finish->fracturesCountValueText),
                      std::to_string(run.at("fracturesCount").get<int>()));
            EXPECT_EQ(label(finish->totalMoneyEarnedText),
                      thousands(run.at("totalMoneyEarnfinal").get<long>()));
            // Filling the optional also marks the check as done, so it runs once. The condition
            // picks the last frame before the click: with 0.02 s frames and a restart at 30.0, it
            // first holds when the time is above 29.98.
            finishedRun = run;
        }
        if (inLevel && timesOpened("LV0") == 2 && !restartChecked) {
            step();  // the level's first frame: its set-up has run
            // Fetched again because the frame just played may have replaced the manager that the
            // pointer above referred to.
            gm = game::GameManager::InstanceIfExist(engine_);
            ASSERT_NE(gm, nullptr);
            EXPECT_EQ(gm->gameState(), game::GameState::before_gameplay);
            ASSERT_TRUE(gm->carInfo());
            EXPECT_EQ(gm->carInfo()->id, firstVehicle);
            EXPECT_EQ(section("run").at("gameState"), "before_gameplay");
            restartChecked = true;
            // This pass has already stepped; falling through would play a second frame without
            // looking at the state in between.
            continue;
        }
        step();
    }
    ASSERT_TRUE(engine_.failure().empty()) << engine_.failure();
    ASSERT_FALSE(firstVehicle.empty()) << "LV0 never ran with a vehicle";
    EXPECT_TRUE(finishedRun.has_value());
    EXPECT_TRUE(restartChecked);
    EXPECT_EQ(engine_.scenes().activationLog(), kExpectedLog);
}

// The shipped command line: the report names every scene of the chain in order.
TEST(SceneChainReport, HeadlessRunReportsTheWholeChain) {
    // The process id keeps test processes running at the same time from writing to one another's
    // report.
    const fs::path report =
        fs::temp_directory_path() / ("ragdrive_chain_" + std::to_string(::getpid()) + ".json");
    std::vector<std::string> args = {
        "ragdrive",  "--headless", "--scene",  "MainGamePlay",  "--input", kScript.string(),
        "--seconds", "60",         "--report", report.string(), "--pref",  "CameraCenimatic_3=1"};
    // The pointers refer to the strings' own buffers, so args must be complete before this and
    // stay unchanged until the run returns.
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    ASSERT_EQ(app::run(static_cast<int>(argv.size()), argv.data()), 0);
    std::ifstream in(report);
    nlohmann::json r = nlohmann::json::parse(in);
    fs::remove(report);
    // The run must end by reaching its 60 seconds, back on the menu, rather than stop for another
    // reason.
    EXPECT_EQ(r.at("exit"), "time");
    EXPECT_EQ(r.at("scene"), "MainGamePlay");
    EXPECT_EQ(r.at("scene_log").get<std::vector<std::string>>(), kExpectedLog);
    // Every scripted click found its widget.
    for (const auto& line : r.at("log")) {
        EXPECT_EQ(line.at("msg").get<std::string>().find("no active widget"), std::string::npos)
            << line.at("msg");
    }
}

}  // namespace
