/*
 * Draws the scenery behind the game: a strip repeated across the view with an optional fill below
 * it, and a vertical gradient made of flat rows. For the strip, footOnScreen() turns the camera
 * position into a pixel, bandTiles() lays out whole-pixel tiles from it, and draw() turns each
 * tile into sprite axes. For the gradient, draw() maps each pixel row to a height and asks
 * colorAt() for its colour. Both scale through viewScale() and keep nothing between frames.
 */
#include "game/camera/parallax_layers.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/screen_fill.hpp"
#include "engine/render/world_sprite.hpp"

namespace game {

namespace {

// Backdrops are laid out for a 720 px high view and scaled as a whole with it.
constexpr float kReferenceHeight = 720.0f;

// A 1080 px high view gives 1.5. A height of zero or less gives 1, so the result can be divided
// by.
float viewScale(const engine::ViewTransform& view) {
    return view.height > 0.0f ? view.height / kReferenceHeight : 1.0f;
}

}  // namespace

std::vector<BandTile> bandTiles(const engine::ViewTransform& view, engine::Vec2 foot,
                                int nativeWidth, int nativeHeight) {
    std::vector<BandTile> out;
    const float k = viewScale(view);
    // At least 1, because a pitch of 0 would leave the tile loop below without progress and fmod
    // without a valid divisor.
    const int pitch = std::max(1, static_cast<int>(std::lround(nativeWidth * k)));
    const int h = std::max(1, static_cast<int>(std::lround(nativeHeight * k)));
    // Must come before the casts below: converting NaN or infinity to int is undefined.
    if (!std::isfinite(foot.x) || !std::isfinite(foot.y)) {
        return out;
    }
    const int bottom = static_cast<int>(std::floor(foot.y));
    const int top = bottom - h;
    const int width = static_cast<int>(std::ceil(view.width));
    if (top >= static_cast<int>(std::ceil(view.height)) || bottom <= 0) {
        return out;
    }
    // The first tile starts at or left of the view's edge, in phase with the foot.
    const double phase = std::fmod(std::floor(static_cast<double>(foot.x)), pitch);
    // fmod keeps the sign of the foot, so only a positive phase needs moving back. With a pitch of
    // 100, a foot at 130 gives 30 and then -70, while a foot at -130 gives -30 and stays. Either
    // way the first tile reaches the left edge.
    int x = static_cast<int>(phase);
    if (x > 0) {
        x -= pitch;
    }
    for (; x < width; x += pitch) {
        out.push_back({x, top, pitch, h});
    }
    return out;
}

void ParallaxBand::reflect(engine::TypeBuilder& b) {
    b.field("sprite", &ParallaxBand::sprite)
        .field("color", &ParallaxBand::color)
        .field("factor", &ParallaxBand::factor)
        .field("anchor", &ParallaxBand::anchor)
        .field("cameraAnchor", &ParallaxBand::cameraAnchor)
        .field("fillBelow", &ParallaxBand::fillBelow);
}

// With factor 0.3, a camera 10 m right of cameraAnchor moves the world point 7 m right, so on
// screen it slips back by only 3 m. Factor 1 fixes the band to the world and factor 0 to the
// screen.
engine::Vec2 ParallaxBand::footOnScreen(const engine::ViewTransform& view) const {
    const engine::Vec2 cam = view.center;
    const engine::Vec2 d = cam - cameraAnchor;
    // The band's world point follows the camera by (1 - factor), so on screen it moves at
    // `factor` of what the ground does.
    const engine::Vec2 world{anchor.x + d.x * (1.0f - factor.x),
                             anchor.y + d.y * (1.0f - factor.y)};
    return view.toScreen(world);
}

void ParallaxBand::draw(engine::DrawContext& ctx) {
    const engine::Sprite* s = sprite.get();
    if (!s) {
        return;
    }
    const engine::Vec2 foot = footOnScreen(ctx.view);
    const std::vector<BandTile> tiles =
        bandTiles(ctx.view, foot, s->nativeWidth(), s->nativeHeight());
    const engine::Color tint = engine::combineTints(color, materialColor());
    const engine::Vec2 native = s->worldSize();
    const engine::Vec2 pivot = s->pivot();
    for (const BandTile& tile : tiles) {
        // A quarter pixel over the whole size, so the renderer's truncation lands on it.
        const float w = static_cast<float>(tile.w) + 0.25f;
        const float h = static_cast<float>(tile.h) + 0.25f;
        engine::ScreenAxes axes;
        axes.x = {w / native.x, 0.0f};
        // Negative because the sprite's y runs up while screen y runs down.
        axes.y = {0.0f, -h / native.y};
        // Truncation goes toward zero, so the nudge must point away from it: -70.01 becomes -70,
        // but -69.99 would become -69.
        const float nudge = tile.x < 0 ? -0.01f : 0.01f;
        // The origin is where the pivot lands. pivot.y counts from the bottom and tile.y from the
        // top, hence 1 - pivot.y: a pivot of (0.5, 0) lands midway along the tile's bottom edge.
        axes.origin = {static_cast<float>(tile.x) + pivot.x * w + nudge,
                       static_cast<float>(tile.y) + (1.0f - pivot.y) * h + 0.01f};
        engine::drawWorldSprite(ctx, *s, axes, tint);
    }
    if (fillBelow.a <= 0.0f) {
        return;
    }
    const int width = static_cast<int>(std::ceil(ctx.view.width));
    const int rows = static_cast<int>(std::ceil(ctx.view.height));
    // All tiles share one top and height, so the first gives the strip's bottom edge. An empty
    // list does not say on which side the strip left the view; foot.y does, and a strip below the
    // view gets no fill.
    if (!tiles.empty()) {
        const int bottom = tiles.front().y + tiles.front().h;
        engine::fillViewRect(ctx, 0, bottom, width, rows - bottom, fillBelow);
    } else if (foot.y <= 0.0f) {
        engine::fillViewRect(ctx, 0, 0, width, rows, fillBelow);  // all of the view is land
    }
}

void SkyStop::reflect(engine::TypeBuilder& b) {
    b.field("height", &SkyStop::height).field("color", &SkyStop::color);
}

void ParallaxSky::reflect(engine::TypeBuilder& b) {
    b.field("stops", &ParallaxSky::stops)
        .field("climb", &ParallaxSky::climb)
        .field("cameraHeight", &ParallaxSky::cameraHeight);
}

// Expects the stops in rising order of height. Two stops at the same height make a hard edge: the
// first colours up to that height, the second from just above it.
engine::Color ParallaxSky::colorAt(float u) const {
    if (stops.empty()) {
        return {0, 0, 0, 0};
    }
    if (u <= stops.front().height) {
        return stops.front().color;
    }
    for (size_t i = 1; i < stops.size(); ++i) {
        const SkyStop& a = stops[i - 1];
        const SkyStop& b = stops[i];
        if (u <= b.height) {
            const float span = b.height - a.height;
            // For stops at 0 and 100, u = 25 gives t = 0.25, a quarter of the way to the upper
            // colour.
            const float t = span > 0.0f ? (u - a.height) / span : 1.0f;
            return a.color + (b.color - a.color) * t;
        }
    }
    return stops.back().color;
}

void ParallaxSky::draw(engine::DrawContext& ctx) {
    if (stops.empty()) {
        return;
    }
    const float k = viewScale(ctx.view);
    const int rows = static_cast<int>(std::ceil(ctx.view.height));
    const int width = static_cast<int>(std::ceil(ctx.view.width));
    // A camera 5 m above cameraHeight with climb 10 adds 50 to each row's height, so every row
    // takes the colour from 50 reference pixels further up.
    const float shift = (ctx.view.center.y - cameraHeight) * climb;
    const engine::Color tint = materialColor();
    // Rows of one 8-bit colour are filled together: a few dozen fills for the whole sky.
    int start = 0;
    SDL_Color current{};
    // Runs one step past the last row, where `same` is false, so that the final run of rows is
    // filled too.
    for (int row = 0; row <= rows; ++row) {
        SDL_Color c{};
        if (row < rows) {
            // Samples the middle of the row and counts upward from the view's centre: in a 720 px
            // view without shift, row 0 is at 359.5 and row 719 at -359.5.
            const float u = (ctx.view.height * 0.5f - (static_cast<float>(row) + 0.5f)) / k + shift;
            engine::Color col = colorAt(u);
            c = engine::toSdlColor(
                {col.r * tint.r, col.g * tint.g, col.b * tint.b, col.a * tint.a});
        }
        const bool same = row > 0 && row < rows && c.r == current.r && c.g == current.g &&
                          c.b == current.b && c.a == current.a;
        if (row > 0 && !same) {
            engine::fillViewRect(
                ctx, 0, start, width, row - start,
                {current.r / 255.0f, current.g / 255.0f, current.b / 255.0f, current.a / 255.0f});
            start = row;
        }
        current = c;
    }
}

}  // namespace game
