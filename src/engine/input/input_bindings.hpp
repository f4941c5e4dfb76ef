#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class VirtualButtons;

// Maps device sources ("key:Right", "pad:a", "pad:righttrigger", "mouse:right") to virtual
// buttons. A button stays held while any of its sources is down, so letting go of D while
// Right is still held keeps "gas" held. Keyboard and mouse sources are also raw buttons of
// their own name, which is how game code reads Space or the right mouse button.
class InputBindings {
public:
    explicit InputBindings(VirtualButtons& buttons) : buttons_(buttons) {}

    // The gamepad's share of the game's controls: gas = right trigger, A; Direc = X;
    // Reset = Back; Brake = left trigger, B; Pause and Escape = Start, Android back. Keys are
    // raw buttons only: the game maps them to its controls, as the player bound them.
    void bindDefaults();
    void bind(std::string source, std::string button);
    void clear() { targets_.clear(); }

    // `device` tells apart two gamepads pressing the same source.
    void sourceDown(std::string_view source, int device = 0);
    void sourceUp(std::string_view source, int device = 0);
    bool sourceHeld(std::string_view source, int device = 0) const;
    // Lets go of everything held through the bindings.
    void releaseAll();
    // Lets go of the sources of one device (a gamepad was unplugged).
    void releaseDevice(int device);

private:
    std::vector<std::string> targetsOf(std::string_view source) const;
    void press(const std::string& button);
    void release(const std::string& button);

    VirtualButtons& buttons_;
    std::map<std::string, std::vector<std::string>, std::less<>> targets_;
    // Held sources with the buttons they pressed, so rebinding while held cannot strand one.
    std::map<std::pair<std::string, int>, std::vector<std::string>, std::less<>> down_;
    std::map<std::string, int, std::less<>> holds_;  // button -> sources holding it
};

}  // namespace engine
