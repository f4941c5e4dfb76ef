#include "engine/ui/ui_scroll_rect.hpp"

#include <algorithm>

#include "engine/ui/ui_rect.hpp"

namespace engine {

void UIScrollRect::reflect(TypeBuilder& t) {
    t.field("content", &UIScrollRect::content)
        .field("viewport", &UIScrollRect::viewport)
        .field("horizontal", &UIScrollRect::horizontal)
        .field("vertical", &UIScrollRect::vertical)
        .field("clampToView", &UIScrollRect::clampToView);
}

namespace {

// Where a span of `length` starting at `pos` may go so that it covers the view (or, when
// shorter, starts at the view's start).
float clampSpan(float pos, float length, float viewPos, float viewLength) {
    if (length <= viewLength) {
        return viewPos;
    }
    return std::clamp(pos, viewPos + viewLength - length, viewPos);
}

}  // namespace

void UIScrollRect::dragBy(Vec2 screenDelta, float pixelsPerUnit) {
    UIRect* c = content.get();
    if (!c || pixelsPerUnit <= 0.0f) {
        return;
    }
    Vec2 d{horizontal ? screenDelta.x : 0.0f, vertical ? screenDelta.y : 0.0f};
    const UIRect* view = viewport ? viewport.get() : getComponent<UIRect>();
    if (clampToView && view) {
        const ScreenRect& v = view->screenRect();
        const ScreenRect& cr = c->screenRect();
        if (horizontal) {
            d.x = clampSpan(cr.x + d.x, cr.w, v.x, v.w) - cr.x;
        }
        if (vertical) {
            d.y = clampSpan(cr.y + d.y, cr.h, v.y, v.h) - cr.y;
        }
    }
    // Screen y runs down, canvas y up.
    c->anchoredPosition += Vec2{d.x / pixelsPerUnit, -d.y / pixelsPerUnit};
}

}  // namespace engine
