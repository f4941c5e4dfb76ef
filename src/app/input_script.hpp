#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class VirtualButtons;
}

namespace app {

struct InputStep {
    enum class Kind { press, release, click };
    double at = 0.0;  // seconds of real time since start
    Kind kind = Kind::press;
    std::string target;  // button or widget name
};

// A timed list of presses, releases and clicks: {"steps":[{"at":1.0,"press":"gas"}, ...]}.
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

    // Plays every step due at `now`; steps of one frame run in file order.
    void play(double now, engine::VirtualButtons& input);
    bool finished() const { return next_ >= steps_.size(); }
    const std::vector<InputStep>& steps() const { return steps_; }

private:
    std::vector<InputStep> steps_;
    size_t next_ = 0;
};

// Records what reached the virtual buttons during a session, in the script format.
class InputRecorder {
public:
    void add(double at, InputStep::Kind kind, std::string target);
    // Returns an error message, empty on success.
    std::string save(const std::string& file) const;

private:
    std::vector<InputStep> steps_;
};

}  // namespace app
