#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Engine;
class Renderer;
}  // namespace engine

namespace app {

class InputRecorder;

struct WindowSessionOptions {
    // F12 saves numbered PNGs here (created when needed).
    std::filesystem::path screenshotDir;
    // --screenshot FILE --at S.
    std::filesystem::path screenshotFile;
    double screenshotAt = 0.0;
    // --seconds S: stop after this much run time.
    std::optional<double> seconds;
};

// The windowed game loop: real clock, SDL events into the engine's input, F11 full screen,
// F12 screenshots. Runs until the window closes, the engine quits or the time is up.
class WindowSession {
public:
    WindowSession(engine::Engine& engine, engine::Renderer& renderer, WindowSessionOptions options);

    // `beforeFrame` runs before each frame with the run's real time (scripted input); the
    // recorder, when given, is told each frame's time. Returns the number of frames run.
    // Errors writing screenshots are logged, not fatal.
    long run(const std::function<void(double now)>& beforeFrame = {},
             InputRecorder* recorder = nullptr);
    // Why the loop ended: "closed" (window closed), "quit" (the game quit) or "time".
    const std::string& endReason() const { return endReason_; }

private:
    void saveF12Shot();
    // Minimised or sent to the background (mobile), and back.
    void setPaused(bool paused);

    engine::Engine& engine_;
    engine::Renderer& renderer_;
    WindowSessionOptions options_;
    InputRecorder* recorder_ = nullptr;
    std::string endReason_;
    int shots_ = 0;
    bool paused_ = false;
};

}  // namespace app
