/*
 * Maps each control to one keyboard key and turns that key, the control's virtual button and
 * sometimes a second key into a single held, down or up answer. The constructor loads the keys
 * from the preference store; rebind and restoreDefaults change and store them. Each of these ends
 * in refreshSources, which builds the lists of button names that the state queries read, so a key
 * changed without it would have no effect on input.
 */
#include "game/settings/key_bindings.hpp"

#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/base/log.hpp"
#include "engine/input/virtual_buttons.hpp"
#include "engine/storage/pref_store.hpp"

namespace game::settings {
namespace {

// Rows must stay in the order of the Action enum, because info() uses the enum value as the index.
constexpr ActionInfo kInfo[] = {
    {"gas", "gas", "Right", "controls_gas", "D"},
    {"aim", "Direc", "Up", "controls_aim", "W"},
    {"brake", "Brake", "Space", "controls_brake", ""},
    {"reset", "Reset", "R", "controls_reset", ""},
    {"pause", "Pause", "Escape", "controls_pause", ""},
};

std::vector<std::string> makeBindable() {
    std::vector<std::string> keys;
    // Counting through the characters relies on the letters being contiguous, as they are in
    // ASCII.
    for (char c = 'A'; c <= 'Z'; ++c) {
        keys.emplace_back(1, c);
    }
    for (char c = '0'; c <= '9'; ++c) {
        keys.emplace_back(1, c);
    }
    for (const char* k :
         {"Left",        "Right",    "Up",        "Down",       "Space",       "Return",
          "Escape",      "Tab",      "Backspace", "Left Shift", "Right Shift", "Left Ctrl",
          "Right Ctrl",  "Left Alt", "Right Alt", "Insert",     "Delete",      "Home",
          "End",         "PageUp",   "PageDown",  ",",          ".",           "/",
          ";",           "'",        "[",         "]",          "-",           "=",
          "`",           "\\",       "Keypad 0",  "Keypad 1",   "Keypad 2",    "Keypad 3",
          "Keypad 4",    "Keypad 5", "Keypad 6",  "Keypad 7",   "Keypad 8",    "Keypad 9",
          "Keypad Enter"}) {
        keys.emplace_back(k);
    }
    return keys;
}

}  // namespace

const ActionInfo& info(Action a) {
    return kInfo[static_cast<size_t>(a)];
}

std::string storeKey(Action a) {
    return std::string("key-") + info(a).name;
}

// Built on the first call and then shared, so the returned reference stays good for the rest of
// the program.
const std::vector<std::string>& bindableKeys() {
    static const std::vector<std::string> keys = makeBindable();
    return keys;
}

bool isBindable(std::string_view key) {
    const auto& keys = bindableKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The first call makes the module and so reads the store; later calls return the same object.
KeyBindings& KeyBindings::of(engine::Engine& engine) {
    if (auto* live = engine.module<KeyBindings>()) {
        return *live;
    }
    auto made = std::make_unique<KeyBindings>(engine);
    KeyBindings& ref = *made;
    engine.addModule(std::move(made));
    return ref;
}

KeyBindings::KeyBindings(engine::Engine& engine) : engine_(engine) {
    engine::PrefStore& prefs = engine.prefs();
    for (Action a : kActions) {
        std::string& key = keys_[static_cast<size_t>(a)];
        // The default goes in first, so each path below that does not accept a stored key leaves a
        // usable one.
        key = info(a).defaultKey;
        if (!prefs.hasKey(storeKey(a))) {
            continue;
        }
        std::string stored = prefs.getString(storeKey(a), key);
        // Only the controls before this one are searched, since the later ones have not been
        // loaded yet. If gas holds "Right" and aim was also stored as "Right", aim is the one that
        // goes back to "Up".
        auto taken = std::find(keys_.begin(), keys_.begin() + static_cast<long>(a), stored);
        if (!isBindable(stored)) {
            engine::log::warn("settings: " + storeKey(a) + " '" + stored +
                              "' is not a key a control can use; using " + key);
        } else if (taken != keys_.begin() + static_cast<long>(a)) {
            engine::log::warn("settings: " + storeKey(a) + " '" + stored +
                              "' already drives another control; using " + key);
        } else {
            key = stored;
        }
    }
    refreshSources();
}

bool KeyBindings::rebind(Action a, const std::string& key) {
    if (!isBindable(key)) {
        return false;
    }
    // The old key is kept for the swap. With gas on "Right" and aim on "Up", binding gas to "Up"
    // gives aim "Right", and both are stored.
    std::string old = keys_[static_cast<size_t>(a)];
    for (Action other : kActions) {
        if (other != a && keys_[static_cast<size_t>(other)] == key) {
            keys_[static_cast<size_t>(other)] = old;
            store(other);
        }
    }
    keys_[static_cast<size_t>(a)] = key;
    store(a);
    // Needed for all controls, not just the two swapped: a new key may take or free another
    // control's second key.
    refreshSources();
    return true;
}

void KeyBindings::restoreDefaults() {
    for (Action a : kActions) {
        keys_[static_cast<size_t>(a)] = info(a).defaultKey;
        store(a);
    }
    refreshSources();
}

void KeyBindings::store(Action a) {
    engine_.prefs().setString(storeKey(a), keys_[static_cast<size_t>(a)]);
}

// Runs once all the keys are settled, because whether a second key is free depends on every
// control's binding.
void KeyBindings::refreshSources() {
    for (Action a : kActions) {
        std::vector<std::string> out{info(a).button, engine::VirtualButtons::keyButton(key(a))};
        const std::string_view second = info(a).alternateKey;
        // Gas on its default "Right" also answers to "D". Binding gas elsewhere, or giving "D" to
        // any control, removes that second key.
        if (!second.empty() && key(a) == info(a).defaultKey &&
            std::find(keys_.begin(), keys_.end(), second) == keys_.end()) {
            out.push_back(engine::VirtualButtons::keyButton(second));
        }
        sources_[static_cast<size_t>(a)] = std::move(out);
    }
}

bool KeyBindings::held(Action a) const {
    const engine::VirtualButtons& input = engine_.input();
    const auto& s = sources(a);
    return std::any_of(s.begin(), s.end(), [&](const std::string& b) { return input.held(b); });
}

namespace {

// Held before this frame's changes: a source that went down this frame was not, one that went
// up was.
bool heldBefore(const engine::VirtualButtons& input, const std::string& b) {
    // A tap that goes down and up within one frame is no longer held and has both edges, so it
    // counts as not held before.
    return input.held(b) ? !input.downThisFrame(b)
                         : input.upThisFrame(b) && !input.downThisFrame(b);
}

}  // namespace

// Pressing the on-screen button while the key is already held gives an edge, but `before` is true,
// so no second press is reported.
bool KeyBindings::down(Action a) const {
    const engine::VirtualButtons& input = engine_.input();
    const auto& s = sources(a);
    bool pressed = std::any_of(s.begin(), s.end(),
                               [&](const std::string& b) { return input.downThisFrame(b); });
    bool before =
        std::any_of(s.begin(), s.end(), [&](const std::string& b) { return heldBefore(input, b); });
    return pressed && !before;
}

// Letting go of one source while another is still held is not a release. A tap within one frame
// reports both down and up.
bool KeyBindings::up(Action a) const {
    const engine::VirtualButtons& input = engine_.input();
    const auto& s = sources(a);
    bool released =
        std::any_of(s.begin(), s.end(), [&](const std::string& b) { return input.upThisFrame(b); });
    return released && !held(a);
}

bool actionHeld(engine::Engine& engine, Action a) {
    return KeyBindings::of(engine).held(a);
}
bool actionDown(engine::Engine& engine, Action a) {
    return KeyBindings::of(engine).down(a);
}
bool actionUp(engine::Engine& engine, Action a) {
    return KeyBindings::of(engine).up(a);
}

}  // namespace game::settings
