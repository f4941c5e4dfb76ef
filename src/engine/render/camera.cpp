/*
 * Builds the world-to-pixel mapping afresh on each call from the object's position and the
 * orthographic size; both point conversions use the size last accepted by setViewSize.
 */
#include "engine/render/camera.hpp"

#include <algorithm>

namespace engine {

void Camera::reflect(TypeBuilder& b) {
    b.field("orthographicSize", &Camera::orthographicSize_);
    b.field("backgroundColor", &Camera::backgroundColor_);
}

ViewTransform Camera::view(float width, float height) const {
    ViewTransform v;
    v.center = transform().position().xy();
    v.width = width;
    v.height = height;
    // A zero or negative size would divide by zero or mirror the world.
    float size = std::max(orthographicSize_, 1e-3f);
    // Height alone sets the scale: 720 pixels at size 5 give 72 per unit.
    v.pixelsPerUnit = height / (2.0f * size);
    return v;
}

void Camera::setViewSize(float width, float height) {
    // An empty view keeps the previous size, so aspect() never divides by zero.
    if (width > 0.0f && height > 0.0f) {
        viewWidth_ = width;
        viewHeight_ = height;
    }
}

Vec2 Camera::worldToScreenPoint(Vec3 world) const {
    return view(viewWidth_, viewHeight_).toScreen(world.xy());
}

Vec3 Camera::screenToWorldPoint(Vec2 screen) const {
    Vec2 w = view(viewWidth_, viewHeight_).toWorld(screen);
    return {w.x, w.y, transform().position().z};
}

}  // namespace engine
