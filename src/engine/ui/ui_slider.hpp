#pragma once

#include <functional>
#include <vector>

#include "engine/ui/ui_binding.hpp"
#include "engine/ui/ui_selectable.hpp"

namespace engine {

class UIRect;

// A value between min and max set by pressing or dragging along it. The fill rectangle
// stretches to the value and the handle sits at it; a change calls the bindings (automatic
// argument: the new value) and the listeners.
class UISlider : public UISelectable {
    RAGDRIVE_TYPE(UISlider, UISelectable)
public:
    enum class Direction { leftToRight, rightToLeft, bottomToTop, topToBottom };
    using Listener = std::function<void(float)>;

    static void reflect(TypeBuilder& t);

    Ref<UIRect> fillRect;
    Ref<UIRect> handleRect;
    Direction direction = Direction::leftToRight;
    std::vector<UIBinding> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);

    float value() const;
    // Clamped to the range (and rounded for whole numbers); notifies when it changes.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t) { setValue(lerp(min_, max_, t)); }
    void addListener(Listener l) { listeners_.push_back(std::move(l)); }
    void removeAllListeners() { listeners_.clear(); }

    // Moves the fill and handle anchors to the value; the layout pass calls it.
    void updateVisuals();

    bool takesDrag() const override { return true; }
    bool takesNamedClick() const override { return false; }

protected:
    void onPointerDown(Vec2 at) override { setFromPointer(at); }
    void onPointerDrag(Vec2 at) override { setFromPointer(at); }

private:
    float fit(float v) const;
    void setFromPointer(Vec2 at);

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    std::vector<Listener> listeners_;
};

}  // namespace engine

RAGDRIVE_ENUM(engine::UISlider::Direction,
              {{"leftToRight", 0}, {"rightToLeft", 1}, {"bottomToTop", 2}, {"topToBottom", 3}})
