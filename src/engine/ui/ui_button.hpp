#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ui_binding.hpp"
#include "engine/ui/ui_selectable.hpp"

namespace engine {

// A tap target. Click fires on release over the button; press and release fire for hold
// buttons (held to drive). Each event calls its data bindings, then its code listeners.
class UIButton : public UISelectable {
    RAGDRIVE_TYPE(UIButton, UISelectable)
public:
    using Listener = std::function<void()>;

    static void reflect(TypeBuilder& t);

    std::vector<UIBinding> onClick;
    std::vector<UIBinding> onPress;
    std::vector<UIBinding> onRelease;
    // A virtual button ("gas") held while this button is held, for on-screen controls.
    std::string virtualButton;

    void addClickListener(Listener l) { clickListeners_.push_back(std::move(l)); }
    void addPressListener(Listener l) { pressListeners_.push_back(std::move(l)); }
    void addReleaseListener(Listener l) { releaseListeners_.push_back(std::move(l)); }
    // Code listeners only; data bindings stay.
    void removeAllListeners();

    // Fires the click event as if tapped.
    void invokeClick();

protected:
    void onPointerDown(Vec2) override;
    void onPointerUp(Vec2) override;
    bool onPointerClick(Vec2) override;

private:
    std::vector<Listener> clickListeners_;
    std::vector<Listener> pressListeners_;
    std::vector<Listener> releaseListeners_;
};

}  // namespace engine
