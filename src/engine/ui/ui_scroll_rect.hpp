#pragma once

#include "engine/scene/component.hpp"

namespace engine {

class UIRect;

// Scrolls a content rect inside a viewport by dragging, kept from running out of the view.
class UIScrollRect : public Component {
    RAGDRIVE_TYPE(UIScrollRect, Component)
public:
    static void reflect(TypeBuilder& t);

    Ref<UIRect> content;
    Ref<UIRect> viewport;  // null: this object's rect
    bool horizontal = false;
    bool vertical = true;
    bool clampToView = true;

    // Moves the content by a pointer movement in screen pixels.
    void dragBy(Vec2 screenDelta, float pixelsPerUnit);
};

// Children outside this object's rect take no pointer and are not drawn.
class UIRectMask : public Component {
    RAGDRIVE_TYPE(UIRectMask, Component)
};

}  // namespace engine
