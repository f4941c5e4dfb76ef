// A session recorded on an uneven clock (a window's frames) replays headless to the same run:
// the recording keeps the frames the game acted on and the frame times it used.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/data_attach.hpp"
#include "app/engine_setup.hpp"
#include "app/input_script.hpp"
#include "engine/engine.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/transform.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/core/core_state.hpp"
#include "game/run/game_manager.hpp"
#include "support/asset_config.hpp"
#include "support/headless_renderer.hpp"
#include "support/ui_probe.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kCrash =
    fs::path(RAGDRIVE_ASSET_DIR).parent_path() / "tests" / "golden" / "lv0_crash.json";
// Measured on the engine's unscaled clock. It must leave time for the run to reach its finish
// screen, which the test asserts.
constexpr double kRunSeconds = 30.0;

// LV0 as the app runs it: core, data, a headless renderer that draws nothing.
class Level {
public:
    // Both the recording and its replay start from this same set-up, so a difference between them
    // comes from input or frame times. The scene is opened last, after the data, renderer, core
    // and preference it starts with are in place.
    Level() : engine_(test_support::assetConfig()) {
        app::setUpEngine(engine_);
        const std::string err = app::attachData(engine_);
        EXPECT_TRUE(err.empty()) << err;
        test_support::addHeadlessRenderer(engine_, false);
        game::startCore(engine_);
        engine_.prefs().setInt("CameraCenimatic_3", 1);  // the first-visit fly-over holds the gas
        engine_.scenes().switchNow("LV0");
    }
    engine::Engine& engine() { return engine_; }
    // Unscaled time keeps running while the game is paused. The recording loop depends on that to
    // reach 2.5 s and tap the resume button.
    double now() const { return engine_.time().unscaledTimeExact(); }
    // Asks the registered section to fill a fresh object. An unknown name makes at() throw instead
    // of giving an empty result that could compare equal.
    nlohmann::json section(const std::string& name) {
        nlohmann::json out;
        engine_.reportSections().at(name)(out);
        return out;
    }
    // Counts as not paused while there is no game manager.
    bool paused() {
        auto* gm = game::GameManager::InstanceIfExist(engine_);
        return gm && gm->pause;
    }
    std::optional<engine::Vec2> pointOn(const std::string& name) {
        return test_support::pointOn(engine_, name);
    }
    void tap(engine::Vec2 at) { test_support::tap(engine_, at); }

private:
    engine::Engine engine_;
};

// The end state of one session, and the values by which the recording and its replay are compared.
struct Played {
    nlohmann::json run, vehicle, player;
    long frames = 0;
    bool sawPause = false;
};

// The golden crash's keys by time, on frames of 8 to 35 ms with a stall; the pause button is
// tapped at 2 s and the panel's resume button half a second later.
Played recordOnUnevenFrames(const fs::path& recording) {
    Level level;
    engine::Engine& e = level.engine();
    app::InputRecorder recorder;
    recorder.attach(e);
    app::InputScript keys = app::InputScript::load(kCrash.string());
    // A fixed seed gives the same frame times on each run. Another standard library may turn it
    // into other values, which does no harm, as the replay is compared with its own recording and
    // not with stored numbers.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> frameTime(0.008, 0.035);
    Played out;
    bool pauseTapped = false, resumeTapped = false;
    while (level.now() < kRunSeconds && e.failure().empty()) {
        // Keys and taps are given before beginFrame(), because the recorder leaves out input that
        // changes between beginFrame() and endFrame(). The false selects the steps by time; the
        // replay passes true to go by frame number.
        keys.play(level.now(), out.frames, false, e);
        if (!pauseTapped && level.now() >= 2.0) {
            auto at = level.pointOn("BtnPause");
            EXPECT_TRUE(at.has_value()) << "no pause button on the run screen";
            if (at) {
                level.tap(*at);
            }
            // Set even when the button was not found, so a missing button is reported once and not
            // on each later frame.
            pauseTapped = true;
        } else if (pauseTapped && !resumeTapped && level.now() >= 2.5) {
            auto at = level.pointOn("BtnResume");
            EXPECT_TRUE(at.has_value()) << "no resume button on the pause panel";
            if (at) {
                level.tap(*at);
            }
            resumeTapped = true;
        }
        // Frame 90 is the stall. The other frames average 21.5 ms, so it falls about 1.9 s into
        // the run, close to the pause tap.
        double dt = out.frames == 90 ? 0.25 : frameTime(rng);
        // The recorder and the engine must get the same dt, since the replay feeds the recorded
        // value back in.
        recorder.beginFrame(dt);
        e.frameOf(dt);
        recorder.endFrame();
        ++out.frames;
        out.sawPause |= level.paused();
    }
    EXPECT_EQ(recorder.save(recording.string()), "");
    // The sections are read while the level is still alive; the engine goes away when this
    // function returns.
    out.run = level.section("run");
    out.vehicle = level.section("vehicle");
    out.player = level.section("player");
    return out;
}

// What the app's headless loop does with a recording.
Played replay(const fs::path& recording) {
    Level level;
    engine::Engine& e = level.engine();
    app::InputScript script = app::InputScript::load(recording.string());
    Played out;
    // Ends by the number of recorded frames and not by the clock, so the replay makes exactly as
    // many steps as the recording.
    while (out.frames < script.frameCount() && e.failure().empty()) {
        script.play(level.now(), out.frames, true, e);
        // The optional holds a value here because the loop keeps the index below frameCount().
        e.frameOf(*script.frameTime(out.frames));
        ++out.frames;
        out.sawPause |= level.paused();
    }
    out.run = level.section("run");
    out.vehicle = level.section("vehicle");
    out.player = level.section("player");
    return out;
}

TEST(RecordedReplay, UnevenFramesAndPointerTapsReplayToTheSameRun) {
    // The process id keeps test processes that run side by side from writing to the same file.
    fs::path recording =
        fs::temp_directory_path() / ("ragdrive_uneven_" + std::to_string(::getpid()) + ".json");
    Played recorded = recordOnUnevenFrames(recording);
    // Checked before the replay: two sessions that never paused or never finished could agree
    // without showing anything.
    ASSERT_TRUE(recorded.sawPause) << "the pause tap did not reach the game";
    ASSERT_EQ(recorded.run.at("gameState"), "after_gameplay");

    app::InputScript loaded = app::InputScript::load(recording.string());
    EXPECT_EQ(loaded.frameCount(), recorded.frames);
    int pointerSteps = 0;
    for (const app::InputStep& s : loaded.steps()) {
        EXPECT_GE(s.frame, 0);
        pointerSteps += s.kind == app::InputStep::Kind::pointer ? 1 : 0;
    }
    EXPECT_EQ(pointerSteps, 6);  // two taps: move, down, up each

    Played replayed = replay(recording);
    fs::remove(recording);
    EXPECT_TRUE(replayed.sawPause);
    EXPECT_EQ(replayed.frames, recorded.frames);
    EXPECT_EQ(replayed.run, recorded.run);
    EXPECT_EQ(replayed.vehicle, recorded.vehicle);
    EXPECT_EQ(replayed.player, recorded.player);
}

// Changes the game makes inside a frame (an on-screen button pressing "gas") follow from the
// recorded pointer and are not recorded again.
TEST(RecordedReplay, ButtonsPressedInsideAFrameAreNotRecorded) {
    // The press before beginFrame() is stored for frame 0, "Direc" inside the frame is dropped,
    // and the release after endFrame() belongs to the next frame, 1. That leaves two steps.
    Level level;
    app::InputRecorder recorder;
    recorder.attach(level.engine());
    level.engine().input().press("gas");
    recorder.beginFrame(1.0 / 60.0);
    level.engine().input().press("Direc");
    recorder.endFrame();
    level.engine().input().release("gas");
    ASSERT_EQ(recorder.steps().size(), 2u);
    EXPECT_EQ(recorder.steps()[0].target, "gas");
    EXPECT_EQ(recorder.steps()[0].frame, 0);
    EXPECT_EQ(recorder.steps()[1].kind, app::InputStep::Kind::release);
    EXPECT_EQ(recorder.steps()[1].frame, 1);
}

// The recording's own fields are checked like the rest of a script; old scripts still load.
TEST(RecordedReplay, RecordingFieldsAreCheckedAndOldScriptsStillLoad) {
    struct Case {
        const char* text;
        const char* error;  // "" when it loads
    };
    const Case cases[] = {
        {R"({"steps":[{"at":1,"press":"gas"}]})", ""},
        {R"({"steps":[{"at":1,"frame":60,"pointer":"down","x":0.5,"y":0.5,"id":2}],
            "frameTimes":[[0.016,59],[0.02,1]]})",
         ""},
        {R"({"steps":[{"at":1,"frame":3,"app":"pause"},{"at":2,"frame":9,"app":"resume"}]})", ""},
        {R"({"steps":[{"at":1,"frame":3,"app":"sleep"}]})", "/steps/0/app"},
        {R"({"steps":[{"at":1,"frame":-1,"press":"gas"}]})", "/steps/0/frame"},
        {R"({"steps":[{"at":1,"frame":1.5,"press":"gas"}]})", "/steps/0/frame"},
        {R"({"steps":[{"at":1,"pointer":"tap","x":0,"y":0}]})", "/steps/0/pointer"},
        {R"({"steps":[{"at":1,"pointer":"down","x":0}]})", "/steps/0/y"},
        {R"({"steps":[{"at":1,"pointer":"down","x":0,"y":0,"press":"gas"}]})", "/steps/0"},
        {R"({"steps":[],"frameTimes":[[0.016,0]]})", "/frameTimes/0"},
        {R"({"steps":[],"frameTimes":[[-1,3]]})", "/frameTimes/0"},
        {R"({"steps":[],"frameTimes":{"a":1}})", "/frameTimes"},
    };
    fs::path file =
        fs::temp_directory_path() / ("ragdrive_script_" + std::to_string(::getpid()) + ".json");
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // load() opens the file. Opening it again also empties out the previous case's text.
        std::ofstream(file) << c.text;
        std::string error;
        try {
            app::InputScript s = app::InputScript::load(file.string());
            // Applies to the one valid case with frame times. Its pairs are a duration and a
            // repeat count: 59 frames of 0.016 and one of 0.02 make 60, so index 59 is the last
            // and index 60 has no value.
            if (std::string(c.text).find("frameTimes") != std::string::npos && !*c.error) {
                EXPECT_EQ(s.frameCount(), 60);
                EXPECT_EQ(s.frameTime(59), 0.02);
                EXPECT_FALSE(s.frameTime(60).has_value());
                EXPECT_EQ(s.steps().at(0).id, 2);
            }
        } catch (const std::runtime_error& e) {
            // Stays empty when the script loads, so the check below handles both outcomes.
            error = e.what();
        }
        if (!*c.error) {
            EXPECT_EQ(error, "") << c.text;
        } else {
            // The message has to name the file and then the exact place in it. The closing colon
            // makes the place exact: an error at "/steps/0/y" does not pass for "/steps/0", nor
            // one at "/frameTimes/0" for "/frameTimes".
            EXPECT_NE(error.find(file.string() + ": " + c.error + ":"), std::string::npos)
                << c.text << " gave: " << error;
        }
    }
    fs::remove(file);
}

}  // namespace
