#pragma once

#include "engine/base/math.hpp"
#include "engine/render/draw_context.hpp"

namespace engine {

class Sprite;
class Transform;

// The on-screen axes of a pose: where its local x and y unit vectors (scaled) land, so
// sprites follow rotation, scale and mirroring by negative scale or a half turn about y.
struct ScreenAxes {
    Vec2 origin;  // screen pixels
    Vec2 x;       // pixels per local unit along x
    Vec2 y;       // pixels per local unit along y (screen y down)
};
ScreenAxes screenAxes(const Transform& t, const ViewTransform& view);
// A pose given directly (particles): world position, anticlockwise degrees, scale.
ScreenAxes screenAxes(Vec2 position, float degrees, Vec2 scale, const ViewTransform& view);

// Sprites drawn larger than this many pixels across are skipped.
inline constexpr float kMaxDrawSize = 16384.0f;

// Draws `sprite` with its pivot at the axes' origin. `tint` is clamped here.
void drawWorldSprite(DrawContext& ctx, const Sprite& sprite, const ScreenAxes& axes, Color tint,
                     bool flipX = false, bool flipY = false);

// `dst` with each edge rounded to whole pixels (not each size), so pictures laid edge to edge
// (ground tiles) stay so.
SDL_Rect roundedEdges(const SDL_FRect& dst);

// An upright, unmirrored picture at `dst` (screen pixels) copied at its exact pixel size: the
// one path of SDL's software renderer that builds no temporaries. False when that size has no
// raster yet (see SpriteCache::exact); the caller draws it another way.
bool copyUpright(SDL_Renderer* sdl, SpriteCache& cache, const Sprite& sprite, const SDL_FRect& dst,
                 SDL_Color c);

// Whether a turn of `degrees` moves no corner of a w x h picture by half a pixel: drawn
// upright, it looks the same.
bool nearlyUpright(float degrees, float w, float h);

// Both colours clamped, then multiplied: a renderer's colour times its material colour.
inline Color combineTints(Color a, Color b) {
    Color x = a.clamped();
    Color y = b.clamped();
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}

}  // namespace engine
