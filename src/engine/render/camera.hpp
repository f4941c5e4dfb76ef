#pragma once

#include "engine/base/math.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// Orthographic world camera. The renderer draws through the camera tagged "MainCamera" (else
// the first active one). The view is centred on the object's x and y; z is kept for game code.
class Camera : public Component {
    RAGDRIVE_TYPE(Camera, Component)

public:
    static void reflect(TypeBuilder& b);

    // Half the view height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float s) { orthographicSize_ = s; }
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color c) { backgroundColor_ = c; }

    // View width over height, as last drawn (16:9 before the first frame).
    float aspect() const { return viewWidth_ / viewHeight_; }
    // The view this camera gives on a screen of `width` x `height` pixels.
    ViewTransform view(float width, float height) const;
    void setViewSize(float width, float height);

    // Screen pixels (origin top-left) of the last drawn view, and back; z is the camera's.
    Vec2 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec2 screen) const;

private:
    float orthographicSize_ = 5.0f;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
    float viewWidth_ = 1280.0f;
    float viewHeight_ = 720.0f;
};

}  // namespace engine
