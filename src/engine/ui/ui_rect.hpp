#pragma once

#include "engine/render/painter.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// Rectangle layout of an interface object relative to its parent's rectangle. Values are in
// canvas units with y up (anchor (0, 0) is the parent's lower-left corner), as interface data is
// authored; the laid-out result is kept in screen pixels (y down) for drawing and hit tests.
// The object's Transform contributes its local scale, about the pivot.
class UIRect : public Component {
    RAGDRIVE_TYPE(UIRect, Component)
public:
    static void reflect(TypeBuilder& t);

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    // Size added to the anchors' span; the whole size when both anchors coincide.
    Vec2 sizeDelta{100.0f, 100.0f};
    // Pivot offset from the anchor reference point.
    Vec2 anchoredPosition{};

    // Fixed size on the axes the anchors do not stretch.
    void setSize(Vec2 size);
    // Stretches over the whole parent.
    void stretch();

    // Last layout, in screen pixels; empty before the first layout.
    const ScreenRect& screenRect() const { return screenRect_; }
    // Last layout, size in canvas units.
    Vec2 size() const { return size_; }
    // Pivot relative to the parent's pivot in canvas units (what a rect transform's local
    // position reads), from the last layout.
    Vec2 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec2 p);

    // Written by the layout pass.
    void setLayout(const ScreenRect& screen, Vec2 size, Vec2 localPosition, Vec2 parentSize);

private:
    ScreenRect screenRect_;
    Vec2 size_{};
    Vec2 localPosition_{};
    Vec2 parentSize_{};
};

}  // namespace engine
