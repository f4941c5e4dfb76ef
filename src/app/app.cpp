#include "app/app.hpp"

#include <cmath>
#include <exception>
#include <iostream>
#include <optional>

#include "app/asset_root.hpp"
#include "app/balance_command.hpp"
#include "app/data_attach.hpp"
#include "app/data_dir.hpp"
#include "app/display_check.hpp"
#include "app/engine_setup.hpp"
#include "app/input_script.hpp"
#include "app/options.hpp"
#include "app/pref_seed.hpp"
#include "app/replay_attach.hpp"
#include "app/run_report.hpp"
#include "app/store_notice.hpp"
#include "app/validate.hpp"
#include "app/window_session.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/timed_screenshot.hpp"
#include "engine/storage/pref_store.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/core/core_state.hpp"
#include "game/core/storage_local.hpp"
#include "game/menus/ui_start_scene.hpp"
#include "game/platform/device_clock.hpp"
#include "game/progression/progression_types.hpp"
#include "game/run/run_ads.hpp"
#include "game/settings/game_settings.hpp"

namespace app {
namespace {

constexpr int kBadInput = 2;

std::filesystem::path assetRoot(const Options& o) {
    return o.assetDir.empty() ? defaultAssetRoot() : std::filesystem::path(o.assetDir);
}

std::filesystem::path prefsFile(const Options& o) {
    if (!o.dataDir.empty()) {
        return std::filesystem::path(o.dataDir) / "prefs.db";
    }
    // Headless runs start from a clean slate unless told where progress lives.
    return o.headless ? std::filesystem::path() : defaultDataDir() / "prefs.db";
}

class Session {
public:
    explicit Session(const Options& o) : o_(o) {}

    int run() {
        engine::EngineConfig cfg;
        cfg.headless = o_.headless;
        cfg.seed = o_.seed;
        cfg.assetRoot = assetRoot(o_);
        cfg.prefsFile = prefsFile(o_);
        outcome_.seed = o_.seed;

        std::optional<InputScript> script;
        try {
            if (!o_.inputFile.empty()) {
                script = InputScript::load(o_.inputFile);
            } else if (!o_.replayFile.empty()) {
                script = InputScript::load(o_.replayFile);
            }
        } catch (const std::exception& e) {
            return badInput(e.what());
        }

        if (std::string err = checkFolders(o_.dataDir, cfg.assetRoot); !err.empty()) {
            if (!o_.headless) {
                showStartError(err);
            }
            return badInput(err);
        }
        // Before the engine opens a sound device.
        if (!o_.headless) {
            if (std::string err = displayProblem(); !err.empty()) {
                return badInput(err);
            }
            limitSoftwareRendererThreads();
        }
        engine_.emplace(cfg);
        engine::Engine& e = *engine_;
        setUpEngine(e);
        for (const std::string& assignment : o_.prefs) {
            if (std::string err = applyPrefSeed(e.prefs(), assignment); !err.empty()) {
                return badInput(err);
            }
        }
        applyAdsSetting(e);
        if (std::string err = attachData(e); !err.empty()) {
            return badInput(err);
        }
        std::string scene = o_.scene;
        if (scene.empty()) {
            if (e.scenes().buildList().empty()) {
                return badInput("the build list is empty");
            }
            scene = e.scenes().buildList().front();
        } else if (!e.scenes().exists(scene)) {
            // Checked against the scene list before anything is loaded.
            return badInput("unknown scene '" + scene + "'");
        }
        std::unique_ptr<engine::Renderer> owned;
        try {
            owned = o_.headless ? engine::Renderer::createHeadless(e)
                                : engine::Renderer::createWindowed(e, "ragdrive");
        } catch (const std::exception& ex) {
            return badInput(std::string("cannot open the screen: ") + ex.what());
        }
        engine::Renderer& renderer = *owned;
        e.addModule(std::move(owned));
        auto& ui = engine::UiSystem::of(e);
        renderer.addScreenLayer(&ui);
        notice_.emplace(e.prefs());
        renderer.addScreenLayer(&*notice_);
        ui.setTextMeasure([&renderer](std::string_view t, const engine::TextStyle& st) {
            return renderer.painter().measureText(t, st);
        });
        InputRecorder& recorder = recorder_;
        // Always: the finish screen's replay and the ghost play a level's run from its input.
        recorder.attach(e);
        attachReplay(e, cfg.assetRoot, recorder);

        if (!o_.clock.empty()) {
            if (auto origin = game::clock_text::parseClockOption(o_.clock)) {
                game::DeviceClock::fix(e, *origin);
            }
        }
        game::startCore(e);
        game::startProgression(e);
        game::settings::applyFullscreen(e);
        // The stored sound setting holds before the first scene's music starts.
        game::applySoundFlag(e, game::StorageLocal::instance(e)->_sound());
        e.scenes().switchNow(scene);
        if (o_.headless) {
            if (std::string err = runHeadless(e, renderer, script, recorder); !err.empty()) {
                return badInput(err);
            }
        } else {
            WindowSessionOptions wo{defaultDataDir() / "screenshots", o_.screenshotFile,
                                    o_.screenshotAt, o_.seconds};
            if (!o_.dataDir.empty()) {
                wo.screenshotDir = std::filesystem::path(o_.dataDir) / "screenshots";
            }
            WindowSession window(e, renderer, wo);
            // A window runs on the real clock: a script plays by time.
            outcome_.frames = window.run(
                [&](double now) {
                    if (script) {
                        script->play(now, outcome_.frames, false, e);
                    }
                },
                &recorder);
            if (window.endReason() == "closed") {
                outcome_.exit = "quit";
            }
        }
        e.applicationQuit();
        if (!e.failure().empty()) {
            outcome_.exit = "error";
            outcome_.error = e.failure();
        } else if (e.quitRequested()) {
            outcome_.exit = "quit";
        }
        if (!o_.recordFile.empty()) {
            if (std::string err = recorder.save(o_.recordFile); !err.empty()) {
                return badInput(err);
            }
        }
        int code = outcome_.exit == "error" ? kBadInput : 0;
        return finish(code);
    }

    // The virtual clock: each frame is 1/60 s, or the frame times of a replayed recording.
    // Only a frame that is shot gets drawn, which keeps long scripted runs fast.
    std::string runHeadless(engine::Engine& e, engine::Renderer& renderer,
                            std::optional<InputScript>& script, InputRecorder& recorder) {
        std::optional<engine::TimedScreenshot> shot;
        if (!o_.screenshotFile.empty()) {
            shot.emplace(o_.screenshotFile, o_.screenshotAt);
        }
        const bool recordedFrames = script && script->hasFrameTimes();
        long target = o_.seconds ? std::lround(*o_.seconds / e.config().headlessFrame) : -1;
        auto more = [&] {
            if (!recordedFrames) {
                return target < 0 || outcome_.frames < target;
            }
            // As the window did: until the clock reaches --seconds, else to the recording's end.
            return o_.seconds ? e.time().unscaledTimeExact() + 1e-9 < *o_.seconds
                              : outcome_.frames < script->frameCount();
        };
        while (e.failure().empty() && !e.quitRequested() && more()) {
            double dt = e.config().headlessFrame;
            if (script) {
                script->play(e.time().unscaledTimeExact(), outcome_.frames, true, e);
                dt = script->frameTime(outcome_.frames).value_or(dt);
            }
            renderer.setDrawing(shot && shot->due(e.time().unscaledTimeExact() + dt));
            recorder.beginFrame(dt);
            e.frameOf(dt);
            recorder.endFrame();
            ++outcome_.frames;
            if (shot) {
                if (std::string err = shot->afterFrame(renderer, e.time().unscaledTimeExact());
                    !err.empty()) {
                    return err;
                }
            }
        }
        if (shot && !shot->taken() && e.failure().empty()) {
            return "the run ended before --at " + std::to_string(o_.screenshotAt) +
                   " s; no screenshot was written";
        }
        return {};
    }

    // The ad stand-in reads its readiness and outcome from the store, which persists between
    // runs: set both every start. An outcome seeded with --pref wins.
    void applyAdsSetting(engine::Engine& e) {
        e.prefs().setInt(game::run_ads::kRewardReadyKey, o_.ads == "ready" ? 1 : 0);
        bool outcomeSeeded = false;
        for (const std::string& assignment : o_.prefs) {
            outcomeSeeded |=
                assignment.rfind(std::string(game::run_ads::kRewardOutcomeKey) + "=", 0) == 0;
        }
        if (!outcomeSeeded) {
            e.prefs().setInt(game::run_ads::kRewardOutcomeKey, 1);
        }
    }

    int badInput(const std::string& message) {
        std::cerr << "ragdrive: " << message << "\n";
        engine::log::error(message);
        outcome_.exit = "error";
        outcome_.error = message;
        return finish(kBadInput);
    }

    void setLog(const std::vector<engine::log::Entry>* log) { outcome_.log = log; }
    engine::Engine* engine() { return engine_ ? &*engine_ : nullptr; }

private:
    int finish(int code) {
        if (!o_.reportFile.empty()) {
            if (std::string err = writeRunReport(o_.reportFile, engine(), outcome_, o_.scene);
                !err.empty()) {
                std::cerr << "ragdrive: " << err << "\n";
                return kBadInput;
            }
        }
        return code;
    }

    const Options& o_;
    // Before the engine, which holds its listeners: it goes after the engine does.
    InputRecorder recorder_;
    std::optional<StoreNotice> notice_;  // outlives the engine's renderer, which points at it
    std::optional<engine::Engine> engine_;
    RunOutcome outcome_;
};

}  // namespace

int run(int argc, char** argv) {
    Options o;
    if (auto code = parseOptions(argc, argv, o)) {
        return *code;
    }
    engine::log::Level level = engine::log::Level::info;
    engine::log::parseLevel(o.logLevel, level);
    engine::log::setLevel(level);

    if (o.validate) {
        return validateData(assetRoot(o), std::cerr) == 0 ? 0 : kBadInput;
    }
    if (o.balance) {
        // Many runs: only their errors are worth a line.
        engine::log::setLevel(engine::log::Level::error);
        return runBalance(o, std::cout, std::cerr);
    }

    Session session(o);
    // Messages are stamped with the run's real (virtual, headless) clock.
    engine::log::Recorder recorder([&] {
        engine::Engine* e = session.engine();
        return e ? e->time().unscaledTimeExact() : 0.0;
    });
    session.setLog(&recorder.entries());
    try {
        return session.run();
    } catch (const std::exception& e) {
        return session.badInput(std::string("fatal: ") + e.what());
    }
}

}  // namespace app
