/*
 * Keeps the state of each named button and turns changes into per-frame edges. A press or release
 * updates the held state at once, tells the listeners and marks a pending edge; the start of the
 * next frame publishes the pending edges and clears them. Clicks carry no state and go straight to
 * the listeners, then the handler.
 */
#include "engine/input/virtual_buttons.hpp"

namespace engine {

void VirtualButtons::press(std::string_view button) {
    auto it = buttons_.try_emplace(std::string(button)).first;
    // A repeated press makes no second edge and no second notification.
    if (it->second.held) {
        return;
    }
    it->second.held = true;
    it->second.pendingDown = true;
    for (auto& l : listeners_) {
        l({Change::Kind::press, std::string(button)});
    }
}

void VirtualButtons::release(std::string_view button) {
    auto it = buttons_.find(button);
    if (it == buttons_.end() || !it->second.held) {
        return;
    }
    it->second.held = false;
    it->second.pendingUp = true;
    for (auto& l : listeners_) {
        l({Change::Kind::release, std::string(button)});
    }
}

bool VirtualButtons::held(std::string_view button) const {
    auto it = buttons_.find(button);
    return it != buttons_.end() && it->second.held;
}

bool VirtualButtons::downThisFrame(std::string_view button) const {
    auto it = buttons_.find(button);
    return it != buttons_.end() && it->second.down;
}

bool VirtualButtons::upThisFrame(std::string_view button) const {
    auto it = buttons_.find(button);
    return it != buttons_.end() && it->second.up;
}

bool VirtualButtons::click(std::string_view widget) {
    for (auto& l : listeners_) {
        l({Change::Kind::click, std::string(widget)});
    }
    return clickHandler_ && clickHandler_(widget);
}

void VirtualButtons::releaseAll() {
    // Names are copied first because release runs listeners, which may press or release buttons
    // themselves while this loop is under way.
    std::vector<std::string> held;
    for (auto& [name, s] : buttons_) {
        if (s.held) {
            held.push_back(name);
        }
    }
    for (const std::string& name : held) {
        release(name);
    }
}

void VirtualButtons::beginFrame() {
    for (auto& [name, s] : buttons_) {
        // A press and release between two frames publishes both edges together while held is
        // already false, so a quick tap is not lost.
        s.down = s.pendingDown;
        s.up = s.pendingUp;
        s.pendingDown = s.pendingUp = false;
    }
}

}  // namespace engine
