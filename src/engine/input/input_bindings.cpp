/*
 * Turns presses of named device sources into presses of virtual buttons. A source going down is
 * resolved to its targets, which are remembered in down_ until it goes up; holds_ counts how many
 * sources hold each button, so the button itself changes only on the first press and the last
 * release. Both tables must move together, which is why the bulk releases go through sourceUp().
 */
#include "engine/input/input_bindings.hpp"

#include <algorithm>

#include "engine/input/virtual_buttons.hpp"

namespace engine {

void InputBindings::bindDefaults() {
    const std::pair<const char*, const char*> defaults[] = {
        {"pad:righttrigger", "gas"},
        {"pad:a", "gas"},
        {"pad:x", "Direc"},
        {"pad:back", "Reset"},
        {"pad:lefttrigger", "Brake"},
        {"pad:b", "Brake"},
        // Start pauses a run and is the menus' back key.
        {"pad:start", "Pause"},
        {"pad:start", "key:Escape"},
        // Android's back button likewise.
        {"key:AC Back", "Pause"},
        {"key:AC Back", "key:Escape"},
    };
    // A source may appear several times: Start presses both Pause and Escape.
    for (auto [source, button] : defaults) {
        bind(source, button);
    }
}

void InputBindings::bind(std::string source, std::string button) {
    auto& list = targets_[std::move(source)];
    if (std::find(list.begin(), list.end(), button) == list.end()) {
        list.push_back(std::move(button));
    }
}

// Keys and mouse buttons also act under their own names, while pad sources work only through
// bindings. By default "key:AC Back" gives itself, then Pause, then "key:Escape".
std::vector<std::string> InputBindings::targetsOf(std::string_view source) const {
    std::vector<std::string> out;
    if (source.starts_with("key:") || source.starts_with("mouse:")) {
        out.emplace_back(source);
    }
    if (auto it = targets_.find(source); it != targets_.end()) {
        for (const std::string& t : it->second) {
            if (std::find(out.begin(), out.end(), t) == out.end()) {
                out.push_back(t);
            }
        }
    }
    return out;
}

void InputBindings::press(const std::string& button) {
    // With the right trigger and A both down, "gas" stands at 2; letting one go leaves 1 and the
    // button stays pressed.
    if (holds_[button]++ == 0) {
        buttons_.press(button);
    }
}

void InputBindings::release(const std::string& button) {
    auto it = holds_.find(button);
    // A release without a matching press is ignored, so the count cannot go below zero.
    if (it == holds_.end() || it->second == 0) {
        return;
    }
    if (--it->second == 0) {
        holds_.erase(it);
        buttons_.release(button);
    }
}

void InputBindings::sourceDown(std::string_view source, int device) {
    auto [it, added] = down_.try_emplace(std::make_pair(std::string(source), device));
    if (!added) {
        return;  // key repeat or a second report of the same press
    }
    // The targets are stored as they are at the press. If bindings change while the source is
    // held, its release still lets go of exactly what it pressed.
    it->second = targetsOf(source);
    for (const std::string& t : it->second) {
        press(t);
    }
}

void InputBindings::sourceUp(std::string_view source, int device) {
    auto it = down_.find(std::make_pair(std::string(source), device));
    if (it == down_.end()) {
        return;
    }
    // Taken out before the entry is erased, which would destroy the list the loop needs.
    std::vector<std::string> pressed = std::move(it->second);
    down_.erase(it);
    for (const std::string& t : pressed) {
        release(t);
    }
}

bool InputBindings::sourceHeld(std::string_view source, int device) const {
    return down_.contains(std::make_pair(std::string(source), device));
}

void InputBindings::releaseAll() {
    // The keys are copied first because sourceUp() erases from down_, which would invalidate the
    // iteration.
    std::vector<std::pair<std::string, int>> held;
    for (const auto& [key, targets] : down_) {
        held.push_back(key);
    }
    for (const auto& [source, device] : held) {
        sourceUp(source, device);
    }
}

// Only this device's sources are let go; a button also held from another device stays down through
// its count.
void InputBindings::releaseDevice(int device) {
    std::vector<std::string> held;
    for (const auto& [key, targets] : down_) {
        if (key.second == device) {
            held.push_back(key.first);
        }
    }
    for (const std::string& source : held) {
        sourceUp(source, device);
    }
}

}  // namespace engine
