#pragma once

#include "engine/scene/component.hpp"

namespace engine {

// Base of the widgets the pointer operates: buttons, toggles, sliders. The interface system
// finds the nearest one above the graphic the pointer hit and drives it through press, drag,
// release and click.
class UISelectable : public Component {
    RAGDRIVE_TYPE(UISelectable, Component)
public:
    static void reflect(TypeBuilder& t);

    bool interactable = true;
    // Plays the interface's click sound when clicked.
    bool clickSound = true;

    bool pressed() const { return pressed_; }

    // Driven by the interface system, in screen pixels.
    void press(Vec2 at);
    void drag(Vec2 at) { onPointerDrag(at); }
    // Ends a press; the pointer's click, if any, follows.
    void release(Vec2 at);
    // Returns true when the click did something (and so sounds).
    bool click(Vec2 at) { return onPointerClick(at); }

    // Whether a drag on this widget belongs to it rather than to a scroll list around it.
    virtual bool takesDrag() const { return false; }
    // Whether a scripted click by name may press it.
    virtual bool takesNamedClick() const { return true; }

    void onDisable() override;

protected:
    virtual void onPointerDown(Vec2) {}
    virtual void onPointerDrag(Vec2) {}
    virtual void onPointerUp(Vec2) {}
    virtual bool onPointerClick(Vec2) { return false; }

private:
    bool pressed_ = false;
    Vec2 lastPointer_{};
};

}  // namespace engine
