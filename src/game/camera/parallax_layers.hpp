#pragma once

#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/base/math.hpp"
#include "engine/render/renderer_component.hpp"
#include "engine/render/sprite.hpp"

namespace game {

// One screen row of a repeating band, in view pixels.
struct BandTile {
    int x = 0;
    int y = 0;  // top
    int w = 0;
    int h = 0;
};

// Where a band's tiles fall in `view`: a strip of `nativeWidth` x `nativeHeight` reference
// pixels (scaled by view height / 720), repeated along x to cover the view, its bottom edge
// on `foot` (view pixels). Whole pixels, each tile starting where the last one ends, so the
// strip has no seam at any zoom or position.
std::vector<BandTile> bandTiles(const engine::ViewTransform& view, engine::Vec2 foot,
                                int nativeWidth, int nativeHeight);

// A far layer of scenery (a range of hills): one strip sprite repeated along x, drawn at a
// constant size on screen (no re-scaling per frame) and moving at `factor` of the ground's
// screen motion. When the camera is at `cameraAnchor`, the strip's bottom edge sits on the world
// point `anchor`. Below that edge `fillBelow` (when not transparent) covers the view down to
// its bottom, so the land never shows sky under it however high the camera climbs.
class ParallaxBand final : public engine::RendererComponent {
    RAGDRIVE_TYPE(ParallaxBand, engine::RendererComponent)

public:
    static void reflect(engine::TypeBuilder& b);

    void draw(engine::DrawContext& ctx) override;
    // The view pixel where the strip's bottom edge starts for `view`.
    engine::Vec2 footOnScreen(const engine::ViewTransform& view) const;

    engine::AssetRef<engine::Sprite> sprite;
    engine::Color color{1, 1, 1, 1};
    engine::Vec2 factor{0.3f, 0.3f};
    engine::Vec2 anchor;
    engine::Vec2 cameraAnchor;
    engine::Color fillBelow{0, 0, 0, 0};
};

// A colour of the sky at a height of the gradient.
struct SkyStop {
    RAGDRIVE_RECORD(SkyStop)
    static void reflect(engine::TypeBuilder& b);

    float height = 0.0f;  // reference pixels above the view's centre (720 px view)
    engine::Color color{1, 1, 1, 1};
};

// The sky behind everything: a vertical gradient over the whole view, drawn as flat rows
// (cheap, seamless at any zoom). It shifts down by `climb` reference pixels per metre the
// camera rises above `cameraHeight`, so the sky deepens as the stickman flies up.
class ParallaxSky final : public engine::RendererComponent {
    RAGDRIVE_TYPE(ParallaxSky, engine::RendererComponent)

public:
    static void reflect(engine::TypeBuilder& b);

    void draw(engine::DrawContext& ctx) override;
    // The colour at gradient height `u` (clamped to the end stops).
    engine::Color colorAt(float u) const;

    std::vector<SkyStop> stops;
    float climb = 10.0f;
    float cameraHeight = 0.0f;
};

}  // namespace game
