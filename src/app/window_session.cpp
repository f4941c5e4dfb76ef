/*
 * Drives the engine from a real window. Each turn drains the SDL event queue, runs the caller's
 * hook, steps the engine by the time measured since the previous step, takes due screenshots,
 * presents, then sleeps off what is left of the display's frame time. The loop lasts as long as
 * endReason_ is empty, so setting that string is how a turn ends the run. Pausing goes through
 * setPaused, which tells the recorder as well as the engine.
 */
#include "app/window_session.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>

#include <SDL.h>

#include "app/input_script.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/input/sdl_input.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/timed_screenshot.hpp"
#include "engine/storage/pref_store.hpp"

namespace app {
namespace {

// Without vsync (software rendering, Xvfb, some drivers) frames would be drawn as fast as the
// CPU allows: pace them to the display's refresh rate, 60 Hz when it is unknown.
double minFrameSeconds(SDL_Window* window) {
    SDL_DisplayMode mode{};
    int display = window ? SDL_GetWindowDisplayIndex(window) : -1;
    // A null window, a failed query or a reported rate of 0 falls through to 1/60 s. A 144 Hz
    // display gives about 6.9 ms.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        return 1.0 / mode.refresh_rate;
    }
    return 1.0 / 60.0;
}

}  // namespace

WindowSession::WindowSession(engine::Engine& engine, engine::Renderer& renderer,
                             WindowSessionOptions options)
    : engine_(engine), renderer_(renderer), options_(std::move(options)) {}

void WindowSession::saveF12Shot() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    char name[64];
    // The counter goes up before use, so numbering starts at 001 and two shots within one second
    // still get different names.
    std::snprintf(name, sizeof name, "ragdrive-%s-%03d.png", stamp, ++shots_);
    std::filesystem::path file = options_.screenshotDir / name;
    if (std::string err = renderer_.saveScreenshot(file); !err.empty()) {
        engine::log::error("screenshot: " + err);
    } else {
        engine::log::info("screenshot saved to " + file.string());
    }
}

void WindowSession::setPaused(bool paused) {
    // Restoring a maximised window is not a return from the background.
    if (paused != paused_) {
        paused_ = paused;
        // The recorder is given the engine's time as it stands before the engine itself hears of
        // the change.
        if (recorder_) {
            recorder_->applicationPaused(engine_.time().unscaledTimeExact(), paused);
        }
        engine_.setApplicationPaused(paused);
    }
}

long WindowSession::run(const std::function<void(double now)>& beforeFrame,
                        InputRecorder* recorder) {
    // Kept as a member because setPaused, reached from the event loop below, reports to it.
    recorder_ = recorder;
    using Clock = std::chrono::steady_clock;
    engine::SdlInput input(engine_.input(), engine_.pointer());
    input.setToView([this](engine::Vec2 p) { return renderer_.windowToView(p); });
    auto syncWindowSize = [&] {
        int w = 0, h = 0;
        SDL_GetWindowSize(renderer_.window(), &w, &h);
        input.setWindowSize(w, h);
        renderer_.updateViewport();
    };
    // Needed once up front, since the loop repeats it only on a size event.
    syncWindowSize();

    std::optional<engine::TimedScreenshot> timed;
    if (!options_.screenshotFile.empty()) {
        timed.emplace(options_.screenshotFile, options_.screenshotAt);
    }
    long frames = 0;
    const double minFrame = minFrameSeconds(renderer_.window());
    auto last = Clock::now();
    endReason_.clear();
    while (endReason_.empty()) {
        bool shotRequested = false;
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            // Closing does not cut the queue short: the remaining events are still handled, and
            // the check after the loop then leaves without running another frame.
            if (ev.type == SDL_QUIT) {
                endReason_ = "closed";
            } else if (ev.type == SDL_KEYDOWN && !ev.key.repeat && ev.key.keysym.sym == SDLK_F11) {
                renderer_.toggleFullscreen();
                // The settings screen shows, and the next start keeps, what F11 chose.
                engine_.prefs().setInt("fullscreen", renderer_.fullscreen() ? 1 : 0);
            } else if (ev.type == SDL_KEYDOWN && !ev.key.repeat && ev.key.keysym.sym == SDLK_F12) {
                shotRequested = true;
            } else if (ev.type == SDL_WINDOWEVENT &&
                       (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                        ev.window.event == SDL_WINDOWEVENT_RESIZED)) {
                syncWindowSize();
            } else if (ev.type == SDL_APP_WILLENTERBACKGROUND ||
                       (ev.type == SDL_WINDOWEVENT &&
                        ev.window.event == SDL_WINDOWEVENT_MINIMIZED)) {
                setPaused(true);
            } else if (ev.type == SDL_APP_DIDENTERFOREGROUND ||
                       (ev.type == SDL_WINDOWEVENT &&
                        ev.window.event == SDL_WINDOWEVENT_RESTORED)) {
                setPaused(false);
            }
            input.handle(ev);
        }
        if (!endReason_.empty()) {
            break;
        }
        if (beforeFrame) {
            beforeFrame(engine_.time().unscaledTimeExact());
        }
        // Read after the hook, so dt spans the previous frame's work and sleep plus this turn's
        // events and hook.
        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        if (recorder) {
            recorder->beginFrame(dt);
        }
        engine_.frame(dt);
        if (recorder) {
            recorder->endFrame();
        }
        ++frames;
        double t = engine_.time().unscaledTimeExact();
        if (timed) {
            if (std::string err = timed->afterFrame(renderer_, t); !err.empty()) {
                engine::log::error("screenshot: " + err);
            }
        }
        // F12 is only noted during event handling; the shot waits until this frame has run and is
        // taken before present.
        if (shotRequested) {
            saveF12Shot();
        }
        renderer_.present();
        if (!engine_.failure().empty() || engine_.quitRequested()) {
            // The tolerance absorbs rounding in summed frame times: ten steps of 0.1 add up to
            // slightly less than 1.0 but still satisfy a limit of 1 second.
            endReason_ = "quit";
        } else if (options_.seconds && t + 1e-9 >= *options_.seconds) {
            endReason_ = "time";
        }
        double spent = std::chrono::duration<double>(Clock::now() - now).count();
        // With 5 ms spent at 60 Hz, 11.67 ms remain and the cast cuts that to 11. When presenting
        // already waits for vsync, little or nothing is left to sleep.
        if (spent < minFrame) {
            SDL_Delay(static_cast<Uint32>((minFrame - spent) * 1000.0));
        }
    }
    return frames;
}

}  // namespace app
