/*
 * Converts between the sizes and positions callers ask for and the anchor-relative fields that
 * layout reads, using figures saved by the last layout.
 */
#include "engine/ui/ui_rect.hpp"

namespace engine {

void UIRect::reflect(TypeBuilder& t) {
    t.field("anchorMin", &UIRect::anchorMin)
        .field("anchorMax", &UIRect::anchorMax)
        .field("pivot", &UIRect::pivot)
        .field("sizeDelta", &UIRect::sizeDelta)
        .field("anchoredPosition", &UIRect::anchoredPosition);
}

void UIRect::setSize(Vec2 size) {
    Vec2 span = anchorMax - anchorMin;
    // Layout adds the anchors' span back: full-width anchors in a 400-wide parent and a size of
    // 300 store -100.
    sizeDelta = size - Vec2{span.x * parentSize_.x, span.y * parentSize_.y};
    size_ = size;
}

void UIRect::setLocalPosition(Vec2 p) {
    anchoredPosition += p - localPosition_;
    // Updating the cached position too lets a second call before the next layout measure from
    // here.
    localPosition_ = p;
}

void UIRect::setLayout(const ScreenRect& screen, Vec2 size, Vec2 localPosition, Vec2 parentSize) {
    screenRect_ = screen;
    size_ = size;
    localPosition_ = localPosition;
    parentSize_ = parentSize;
}

void UIRect::stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {};
    anchoredPosition = {};
}

}  // namespace engine
