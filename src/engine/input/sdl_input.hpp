#pragma once

#include <functional>
#include <map>

#include <SDL.h>

#include "engine/base/math.hpp"
#include "engine/input/input_bindings.hpp"

namespace engine {

class PointerInput;
class VirtualButtons;

// Turns SDL events into virtual buttons, raw keys and pointer events: keyboard, mouse, touch
// and gamepads. Gamepads are opened as they are plugged in.
class SdlInput {
public:
    // Window pixels to the pixels pointer users work in (the letterboxed game view).
    using ToView = std::function<Vec2(Vec2 windowPixel)>;

    SdlInput(VirtualButtons& buttons, PointerInput& pointer);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    InputBindings& bindings() { return bindings_; }
    void setToView(ToView f) { toView_ = std::move(f); }
    // Window size in pixels, for touch positions (SDL gives them as fractions).
    void setWindowSize(int w, int h) {
        windowW_ = w;
        windowH_ = h;
    }

    // Returns true when the event was input and has been handled.
    bool handle(const SDL_Event& e);

    // A trigger counts as pressed above this fraction of its travel and released below the
    // lower one, so a trigger resting near the threshold does not chatter.
    static constexpr float kTriggerPress = 0.5f;
    static constexpr float kTriggerRelease = 0.25f;

private:
    void openController(int deviceIndex);
    void closeController(SDL_JoystickID id);
    void trigger(SDL_JoystickID id, const char* source, float value);
    Vec2 view(Vec2 p) const { return toView_ ? toView_(p) : p; }
    int touchId(SDL_FingerID finger, bool create);

    VirtualButtons& buttons_;
    PointerInput& pointer_;
    InputBindings bindings_;
    ToView toView_;
    int windowW_ = 1280;
    int windowH_ = 720;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    std::map<SDL_FingerID, int> touches_;
    bool gamepadsStarted_ = false;
};

}  // namespace engine
