/*
 * Translates SDL events into two outputs: named sources handed to the bindings, which drive the
 * virtual buttons, and pointer events pushed to the pointer queue. The event handler is the single
 * entry; it names the source for a key, mouse button or pad control, and converts positions to
 * view pixels. Gamepads are tracked by joystick instance id, which also serves as the device
 * number in the bindings, so a pad that is unplugged can let go of just its own sources.
 */
#include "engine/input/sdl_input.hpp"

#include <algorithm>
#include <string>

#include "engine/input/pointer.hpp"
#include "engine/input/virtual_buttons.hpp"

namespace engine {
namespace {

// Returns an empty string when SDL has no name for the key; the event handler takes that as a key
// to ignore, so unnamed keys never share one nameless source.
std::string keySource(SDL_Keycode key) {
    const char* name = SDL_GetKeyName(key);
    return name && *name ? VirtualButtons::keyButton(name) : std::string();
}

// Null for the extra buttons beyond left, right and middle, which then reach neither the bindings
// nor the pointer.
const char* mouseSource(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return "mouse:left";
        case SDL_BUTTON_RIGHT:
            return "mouse:right";
        case SDL_BUTTON_MIDDLE:
            return "mouse:middle";
        default:
            return nullptr;
    }
}

}  // namespace

SdlInput::SdlInput(VirtualButtons& buttons, PointerInput& pointer)
    : buttons_(buttons), pointer_(pointer), bindings_(buttons) {
    bindings_.bindDefaults();
    // Whether this succeeded is remembered so that the destructor quits the subsystem only if it
    // was started here. SDL counts these calls, so each successful init needs its own quit.
    gamepadsStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlInput::~SdlInput() {
    // Controllers have to be closed while the subsystem is still up, hence before the quit below.
    for (auto& [id, pad] : pads_) {
        SDL_GameControllerClose(pad);
    }
    pads_.clear();
    if (gamepadsStarted_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

// Takes a device index, which is a position in SDL's current device list and shifts as pads come
// and go. The map is therefore keyed by the instance id, which stays with the pad while it is
// connected.
void SdlInput::openController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) {
        return;
    }
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (pads_.contains(id)) {
        SDL_GameControllerClose(pad);  // already open: drop the extra reference
        return;
    }
    pads_[id] = pad;
}

void SdlInput::closeController(SDL_JoystickID id) {
    auto it = pads_.find(id);
    if (it == pads_.end()) {
        return;
    }
    // An unplugged pad sends no more button-ups, so whatever it held is released here.
    bindings_.releaseDevice(id);
    SDL_GameControllerClose(it->second);
    pads_.erase(it);
}

// Between the two thresholds the previous state stands. With travel going 0.6, 0.4, 0.25, the
// source goes down at 0.6, stays held at 0.4 and comes up at 0.25.
void SdlInput::trigger(SDL_JoystickID id, const char* source, float value) {
    bool held = bindings_.sourceHeld(source, id);
    if (!held && value >= kTriggerPress) {
        bindings_.sourceDown(source, id);
    } else if (held && value <= kTriggerRelease) {
        bindings_.sourceUp(source, id);
    }
}

// Only a finger-down passes create, so a motion or lift of an unknown finger yields -1. Ids are
// reused: with fingers on 1 and 2, lifting the first lets the next touch take 1 again.
int SdlInput::touchId(SDL_FingerID finger, bool create) {
    auto it = touches_.find(finger);
    if (it != touches_.end()) {
        return it->second;
    }
    if (!create) {
        return -1;
    }
    // Smallest free id from 1; 0 is the mouse.
    int id = 1;
    while (std::any_of(touches_.begin(), touches_.end(),
                       [&](const auto& t) { return t.second == id; })) {
        ++id;
    }
    touches_[finger] = id;
    return id;
}

bool SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is not a new press, but it is still reported as handled.
            if (e.key.repeat) {
                return true;
            }
            std::string source = keySource(e.key.keysym.sym);
            if (source.empty()) {
                return true;
            }
            if (e.type == SDL_KEYDOWN) {
                bindings_.sourceDown(source);
            } else {
                bindings_.sourceUp(source);
            }
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) {
                return true;  // SDL's mouse copy of a touch; the touch itself is handled
            }
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (const char* source = mouseSource(e.button.button)) {
                down ? bindings_.sourceDown(source) : bindings_.sourceUp(source);
            }
            // The left button alone acts as the pointer as well as a source; right and middle go
            // to the bindings only.
            if (e.button.button == SDL_BUTTON_LEFT) {
                pointer_.push(
                    {down ? PointerEvent::Kind::down : PointerEvent::Kind::up,
                     view({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}), 0});
            }
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                pointer_.push(
                    {PointerEvent::Kind::move,
                     view({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}), 0});
            }
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            bool down = e.type == SDL_FINGERDOWN;
            int id = touchId(e.tfinger.fingerId, down);
            if (id < 0) {
                return true;  // a touch that began before we listened
            }
            // On a 1280 by 720 window a touch at (0.5, 0.5) becomes (640, 360) before the view
            // mapping, so the window size must be kept current.
            Vec2 p = view({e.tfinger.x * windowW_, e.tfinger.y * windowH_});
            auto kind = down                     ? PointerEvent::Kind::down
                        : e.type == SDL_FINGERUP ? PointerEvent::Kind::up
                                                 : PointerEvent::Kind::move;
            pointer_.push({kind, p, id});
            // The id is given up only after the up event carrying it has been pushed.
            if (e.type == SDL_FINGERUP) {
                touches_.erase(e.tfinger.fingerId);
            }
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device SDL puts the device index in this field; for a removed one, the
            // instance id.
            openController(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            closeController(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const char* name = SDL_GameControllerGetStringForButton(
                static_cast<SDL_GameControllerButton>(e.cbutton.button));
            if (name) {
                std::string source = std::string("pad:") + name;
                e.type == SDL_CONTROLLERBUTTONDOWN ? bindings_.sourceDown(source, e.cbutton.which)
                                                   : bindings_.sourceUp(source, e.cbutton.which);
            }
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            // Axis values reach 32767, so a fully pulled trigger gives 1.0. Sticks also arrive
            // here but match neither branch and are swallowed.
            float v = e.caxis.value / 32767.0f;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
                trigger(e.caxis.which, "pad:lefttrigger", v);
            } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
                trigger(e.caxis.which, "pad:righttrigger", v);
            }
            return true;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Key-ups sent while another window has focus never reach us.
                bindings_.releaseAll();
            }
            // Not input, so the caller still gets to treat the window event as its own.
            return false;
        default:
            return false;
    }
}

}  // namespace engine
