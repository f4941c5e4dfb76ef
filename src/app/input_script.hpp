#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/pointer.hpp"

namespace engine {
class Engine;
class VirtualButtons;
}  // namespace engine

namespace app {

struct InputStep {
    // app: the window was minimised or restored (target "pause" or "resume").
    enum class Kind { press, release, click, pointer, app };
    double at = 0.0;  // seconds of real time since start
    // The frame the simulation acted on it (a recording); -1 plays it by `at`.
    long frame = -1;
    Kind kind = Kind::press;
    std::string target;  // button or widget name
    // Kind::pointer: the event, its position as fractions of the screen (0..1, y down).
    engine::PointerEvent::Kind pointer = engine::PointerEvent::Kind::move;
    double x = 0.0;
    double y = 0.0;
    int id = 0;
};

// A timed list of presses, releases and clicks: {"steps":[{"at":1.0,"press":"gas"}, ...]}.
// A recording adds to each step the frame it reached the game in and the frame times the
// session ran ("frameTimes": [[seconds, count], ...]), so a replay can run exactly those frames.
class InputScript {
public:
    // Throws (a std::runtime_error) naming the file and JSON pointer of a bad step.
    static InputScript load(const std::string& file);
    // The same from text; `file` names it in messages.
    static InputScript parse(std::string_view text, const std::string& file);
    // Whether a press or release can reach anything: the game's virtual buttons, or a raw
    // "key:<name>" / "mouse:<name>". Clicks name widgets and are checked when played.
    static bool knownAction(std::string_view name);
    static constexpr double kMaxAt = 1e7;

    // Plays every step due at `now`; steps of one frame run in file order. Pointer steps need
    // the engine and are skipped here.
    void play(double now, engine::VirtualButtons& input);
    // Plays every step due before frame `frame` (0-based), which starts at `now`: by frame
    // when `byFrame` and the step has one, else by time.
    void play(double now, long frame, bool byFrame, engine::Engine& engine);
    bool finished() const { return next_ >= steps_.size(); }
    const std::vector<InputStep>& steps() const { return steps_; }

    bool hasFrameTimes() const { return !frameTimes_.empty(); }
    long frameCount() const { return static_cast<long>(frameTimes_.size()); }
    // The recorded length of frame `frame`, none past the end of the recording.
    std::optional<double> frameTime(long frame) const;

private:
    void apply(const InputStep& s, engine::VirtualButtons& input, engine::Engine* engine);

    std::vector<InputStep> steps_;
    std::vector<double> frameTimes_;
    size_t next_ = 0;
};

// Records, in the script format, what reached the game between frames (buttons, clicks by name,
// pointer events) with the frame it reached, and each frame's time. Changes the game makes while
// a frame runs (an on-screen button pressing "gas") follow from the recorded ones and are left
// out, so a replay does not do them twice.
class InputRecorder {
public:
    // Listens to the engine's buttons and pointer.
    void attach(engine::Engine& engine);
    // Around each engine frame, with the frame time handed to the engine.
    void beginFrame(double dt);
    void endFrame() { inFrame_ = false; }
    // The window went to the background (minimised) or came back: the game pauses itself.
    void applicationPaused(double at, bool paused);

    void add(double at, InputStep::Kind kind, std::string target);
    void add(InputStep step);
    // Returns an error message, empty on success.
    std::string save(const std::string& file) const;
    const std::vector<InputStep>& steps() const { return steps_; }
    // Frames begun so far.
    long frameCount() const { return static_cast<long>(frameTimes_.size()); }
    // What reached the game from frame `first` on, in the script format with frames counted
    // from `first`: the input of one level's run, for a replay in another engine.
    nlohmann::json since(long first) const;

private:
    std::vector<InputStep> steps_;
    std::vector<double> frameTimes_;
    bool attached_ = false;
    bool inFrame_ = false;
};

}  // namespace app
