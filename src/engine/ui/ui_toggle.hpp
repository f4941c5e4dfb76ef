#pragma once

#include <functional>
#include <vector>

#include "engine/ui/ui_binding.hpp"
#include "engine/ui/ui_selectable.hpp"

namespace engine {

class UIGraphic;

// An on/off switch: a click flips it; the check graphic shows while on; a change calls the
// bindings (automatic argument: the new state) and the listeners.
class UIToggle : public UISelectable {
    RAGDRIVE_TYPE(UIToggle, UISelectable)
public:
    using Listener = std::function<void(bool)>;

    static void reflect(TypeBuilder& t);

    Ref<UIGraphic> graphic;
    std::vector<UIBinding> onValueChanged;

    bool isOn() const { return isOn_; }
    // Notifies when the state changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    void addListener(Listener l) { listeners_.push_back(std::move(l)); }
    void removeAllListeners() { listeners_.clear(); }

    void awake() override { showState(); }

protected:
    bool onPointerClick(Vec2) override;

private:
    void showState();

    bool isOn_ = false;
    std::vector<Listener> listeners_;
};

}  // namespace engine
