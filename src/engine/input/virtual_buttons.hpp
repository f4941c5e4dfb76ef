#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named virtual buttons ("gas", "Direc", "Reset") fed by keys, on-screen buttons, gamepad and
// scripted input. Edges (down/up this frame) hold for the frame after the change.
class VirtualButtons {
public:
    struct Change {
        enum class Kind { press, release, click };
        Kind kind;
        std::string name;  // button or widget
    };
    using Listener = std::function<void(const Change&)>;
    using ClickHandler = std::function<bool(std::string_view widget)>;

    void press(std::string_view button);
    void release(std::string_view button);
    bool held(std::string_view button) const;
    bool downThisFrame(std::string_view button) const;
    bool upThisFrame(std::string_view button) const;

    // Raw device keys travel as buttons named "key:<SDL key name>" ("key:Space", "key:Escape"),
    // so scripts, recordings and replays drive them through the same path as the virtual
    // buttons.
    static std::string keyButton(std::string_view sdlKeyName) {
        return "key:" + std::string(sdlKeyName);
    }
    static bool isKey(std::string_view button) { return button.starts_with("key:"); }
    bool keyHeld(std::string_view sdlKeyName) const { return held(keyButton(sdlKeyName)); }
    bool keyDown(std::string_view sdlKeyName) const { return downThisFrame(keyButton(sdlKeyName)); }
    bool keyUp(std::string_view sdlKeyName) const { return upThisFrame(keyButton(sdlKeyName)); }
    // Releases every held button (the window lost focus: its key-ups will never come).
    void releaseAll();

    // A UI click by widget name; false when no widget of that name took it.
    bool click(std::string_view widget);
    void setClickHandler(ClickHandler h) { clickHandler_ = std::move(h); }

    // Called once at the start of every frame: changes since the last frame become this
    // frame's edges.
    void beginFrame();
    void addListener(Listener l) { listeners_.push_back(std::move(l)); }

private:
    struct State {
        bool held = false;
        bool down = false;
        bool up = false;
        bool pendingDown = false;
        bool pendingUp = false;
    };
    std::map<std::string, State, std::less<>> buttons_;
    std::vector<Listener> listeners_;
    ClickHandler clickHandler_;
};

}  // namespace engine
