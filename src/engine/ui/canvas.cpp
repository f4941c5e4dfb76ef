/*
 * Works out how many pixels one canvas unit covers, and keeps the canvas registered with the
 * UiSystem while it is enabled.
 */
#include "engine/ui/canvas.hpp"

#include <cmath>

#include "engine/ui/ui_system.hpp"

namespace engine {

void Canvas::reflect(TypeBuilder& t) {
    t.field("scaleMode", &Canvas::scaleMode)
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("scaleFactor", &Canvas::scaleFactor)
        .field("sortOrder", &Canvas::sortOrder);
}

float Canvas::scaleFor(Vec2 screen) const {
    if (scaleMode == ScaleMode::constantPixelSize || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) {
        // A degenerate screen or reference size also lands here, which keeps zero and negative
        // ratios out of the logarithms.
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    }
    // Blending the logarithms keeps a 2x wider and 2x shorter screen at scale 1 for match 0.5.
    float w = std::log2(screen.x / referenceResolution.x);
    float h = std::log2(screen.y / referenceResolution.y);
    // A 2560x360 screen over 1280x720 gives w = 1 and h = -1; match 0.5 blends them to 0, and 2^0
    // is 1.
    return std::exp2(lerp(w, h, matchWidthOrHeight));
}

void Canvas::onEnable() {
    UiSystem::of(engine()).addCanvas(*this);
}

void Canvas::onDisable() {
    if (UiSystem* ui = engine().module<UiSystem>()) {
        ui->removeCanvas(*this);
    }
}

}  // namespace engine
