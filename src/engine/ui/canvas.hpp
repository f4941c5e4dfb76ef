#pragma once

#include "engine/scene/component.hpp"

namespace engine {

// Root of an interface tree drawn in screen space over the world. Its children are laid out
// against the whole screen, measured in canvas units: with scale-with-screen the canvas keeps
// its reference resolution and one unit becomes `scale()` pixels.
class Canvas : public Component {
    RAGDRIVE_TYPE(Canvas, Component)
public:
    enum class ScaleMode { constantPixelSize, scaleWithScreenSize };

    static void reflect(TypeBuilder& t);

    ScaleMode scaleMode = ScaleMode::scaleWithScreenSize;
    Vec2 referenceResolution{1280.0f, 720.0f};
    // 0 follows the screen width, 1 the height, between blends them (logarithmically).
    float matchWidthOrHeight = 0.5f;
    // Pixels per unit with a constant pixel size.
    float scaleFactor = 1.0f;
    // Higher draws later, on top, and is hit first.
    int sortOrder = 0;

    // Pixels per canvas unit on a screen of this size.
    float scaleFor(Vec2 screen) const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine

RAGDRIVE_ENUM(engine::Canvas::ScaleMode, {{"constantPixelSize", 0}, {"scaleWithScreenSize", 1}})
