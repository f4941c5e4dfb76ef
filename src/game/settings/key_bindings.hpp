#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"

namespace game::settings {

// The rebindable controls. Each has one keyboard key (an SDL key name, stored under
// "key-" + its name) and a virtual button that on-screen controls, gamepads and scripts press.
enum class Action { gas, aim, brake, reset, pause };
inline constexpr std::array<Action, 5> kActions{Action::gas, Action::aim, Action::brake,
                                                Action::reset, Action::pause};

struct ActionInfo {
    const char* name;        // "gas"; the store key is "key-gas"
    const char* button;      // the virtual button that also drives it
    const char* defaultKey;  // SDL key name
    const char* labelKey;    // its caption in the text table
    // A second key (WASD) that also drives the control while it keeps its default key and no
    // other control took the second one; empty when none.
    const char* alternateKey;
};
const ActionInfo& info(Action a);
std::string storeKey(Action a);

// Keys a control may be bound to: letters, digits, arrows and the usual keys around them.
const std::vector<std::string>& bindableKeys();
bool isBindable(std::string_view key);

// The bound keys, read from the store once per engine and kept in step with `rebind`.
class KeyBindings final : public engine::EngineModule {
public:
    // A stored key that is not bindable, or already taken by an earlier control, falls back to
    // the default with a log line naming the key.
    static KeyBindings& of(engine::Engine& engine);
    explicit KeyBindings(engine::Engine& engine);

    const std::string& key(Action a) const { return keys_[static_cast<size_t>(a)]; }
    // Binds `key` to `a` and stores it; the control that held the key takes `a`'s old one, so
    // no key drives two controls. False (nothing changed) for a key that is not bindable.
    bool rebind(Action a, const std::string& key);
    void restoreDefaults();

    // The control's state from its key and its virtual button together: held while either is,
    // and one press edge when the second joins the first.
    bool held(Action a) const;
    bool down(Action a) const;
    bool up(Action a) const;

    // Set while the settings screen is open: its key buttons take the keys, the run must not.
    // `closedAtFrame` keeps the key that closed it from acting again behind it that frame.
    bool heldBySettings = false;
    int64_t closedAtFrame = -1;

private:
    void store(Action a);
    // The virtual buttons that drive each control; made again whenever a key changes, since
    // the controls are read several times a frame.
    void refreshSources();
    const std::vector<std::string>& sources(Action a) const {
        return sources_[static_cast<size_t>(a)];
    }

    engine::Engine& engine_;
    std::array<std::string, 5> keys_;
    std::array<std::vector<std::string>, 5> sources_;
};

// Shorthands for the game's readers.
bool actionHeld(engine::Engine& engine, Action a);
bool actionDown(engine::Engine& engine, Action a);
bool actionUp(engine::Engine& engine, Action a);

}  // namespace game::settings
