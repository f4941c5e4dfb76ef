/*
 * Keeps a number within a range and links it to the anchors of the fill and handle. Pointer input
 * becomes a fraction along the track, then a value, and passes through setValue, which notifies.
 * In the other direction, layout calls updateVisuals to turn the value back into a fraction and
 * write the anchors, so a changed value shows at the next layout.
 */
#include "engine/ui/ui_slider.hpp"

#include <cmath>

#include "engine/ui/ui_rect.hpp"

namespace engine {

void UISlider::reflect(TypeBuilder& t) {
    t.field("minValue", &UISlider::min_)
        .field("maxValue", &UISlider::max_)
        .field("value", &UISlider::value_)
        .field("wholeNumbers", &UISlider::wholeNumbers_)
        .field("direction", &UISlider::direction)
        .field("fillRect", &UISlider::fillRect)
        .field("handleRect", &UISlider::handleRect)
        .field("onValueChanged", &UISlider::onValueChanged)
        .method("SetValue", &UISlider::setValue);
}

// The limits may be given in either order, so they are sorted first; std::clamp requires low <=
// high.
float UISlider::fit(float v) const {
    float lo = std::min(min_, max_);
    float hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

// Data may hold a value outside the range; it reads as the nearest value inside.
float UISlider::value() const {
    return fit(value_);
}

void UISlider::setRange(float min, float max) {
    min_ = min;
    max_ = max;
    setValue(value_);
}

void UISlider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    setValue(value_);
}

void UISlider::setValue(float v) {
    // The old value is read through fit too, so bringing stored data into range is no change: a
    // stored 5 in a range of 0 to 1 reads as 1, and setting 1 notifies nobody.
    float before = value();
    setValueWithoutNotify(v);
    if (value_ != before) {
        invokeBindings(onValueChanged, value_);
        invokeListeners(listeners_, value_);
    }
}

void UISlider::setValueWithoutNotify(float v) {
    value_ = fit(v);
}

float UISlider::normalizedValue() const {
    // Equal limits would divide by zero, so they give 0. A reversed range still works: from 10 to
    // 0, the value 7 gives -3 / -10 = 0.3.
    return min_ == max_ ? 0.0f : std::clamp((value() - min_) / (max_ - min_), 0.0f, 1.0f);
}

void UISlider::updateVisuals() {
    float t = normalizedValue();
    bool vertical = direction == Direction::bottomToTop || direction == Direction::topToBottom;
    bool reversed = direction == Direction::rightToLeft || direction == Direction::topToBottom;
    int axis = vertical ? 1 : 0;
    auto set = [axis](Vec2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    // One edge of the fill stays at the end where the value starts and the other moves: at 0.3,
    // left to right spans 0 to 0.3 and right to left spans 0.7 to 1.
    if (UIRect* fill = fillRect.get()) {
        fill->anchorMin = {0, 0};
        fill->anchorMax = {1, 1};
        set(reversed ? fill->anchorMin : fill->anchorMax, reversed ? 1.0f - t : t);
    }
    if (UIRect* handle = handleRect.get()) {
        handle->anchorMin = {0, 0};
        handle->anchorMax = {1, 1};
        float at = reversed ? 1.0f - t : t;
        set(handle->anchorMin, at);
        set(handle->anchorMax, at);
    }
}

void UISlider::setFromPointer(Vec2 at) {
    // The track is the handle's (or fill's) parent area, else the slider itself.
    const UIRect* track = getComponent<UIRect>();
    // The handle's parent is tried before the fill's, and the first parent that has a rect wins.
    for (const Ref<UIRect>* part : {&handleRect, &fillRect}) {
        if (UIRect* r = part->get()) {
            if (Transform* p = r->transform().parent()) {
                if (const UIRect* pr = p->gameObject().getComponent<UIRect>()) {
                    track = pr;
                    break;
                }
            }
        }
    }
    if (!track) {
        return;
    }
    const ScreenRect& s = track->screenRect();
    float t = 0.0f;
    switch (direction) {
        case Direction::leftToRight:
            t = s.w > 0 ? (at.x - s.x) / s.w : 0.0f;
            break;
        case Direction::rightToLeft:
            t = s.w > 0 ? 1.0f - (at.x - s.x) / s.w : 0.0f;
            break;
        case Direction::bottomToTop:
            // Screen y grows downwards, so the fraction is flipped for a slider that fills
            // upwards: a pointer 50 pixels below the top of a 200-pixel track gives 0.75.
            t = s.h > 0 ? 1.0f - (at.y - s.y) / s.h : 0.0f;
            break;
        case Direction::topToBottom:
            t = s.h > 0 ? (at.y - s.y) / s.h : 0.0f;
            break;
    }
    // Dragging past either end holds the value at that limit.
    setNormalizedValue(std::clamp(t, 0.0f, 1.0f));
}

}  // namespace engine
