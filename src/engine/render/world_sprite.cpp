#include "engine/render/world_sprite.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.hpp"
#include "engine/render/sprite_cache.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

namespace {

// An upright picture much larger than the view (the sky, far hills) drawn with only its
// visible part: SDL's software copy scales the whole picture into a temporary first, millions
// of pixels a frame for a sky twice the view's size. Small pictures keep SDL's own path.
constexpr float kLargeArea = 1.0e6f;  // pixels: about a 1280x720 view

bool copyVisiblePart(DrawContext& ctx, SDL_Texture* tex, const SDL_FRect& dst) {
    if (dst.w * dst.h < kLargeArea) {
        return false;
    }
    float x0 = std::max(dst.x, 0.0f), y0 = std::max(dst.y, 0.0f);
    float x1 = std::min(dst.x + dst.w, ctx.view.width);
    float y1 = std::min(dst.y + dst.h, ctx.view.height);
    if (x1 <= x0 || y1 <= y0) {
        return true;  // nothing of it is on screen
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    float kx = static_cast<float>(tw) / dst.w, ky = static_cast<float>(th) / dst.h;
    SDL_Rect to{static_cast<int>(x0), static_cast<int>(y0), 0, 0};
    to.w = static_cast<int>(std::ceil(x1)) - to.x;
    to.h = static_cast<int>(std::ceil(y1)) - to.y;
    SDL_Rect from{static_cast<int>((static_cast<float>(to.x) - dst.x) * kx),
                  static_cast<int>((static_cast<float>(to.y) - dst.y) * ky), 0, 0};
    from.w =
        std::clamp(static_cast<int>(std::lround(static_cast<float>(to.w) * kx)), 1, tw - from.x);
    from.h =
        std::clamp(static_cast<int>(std::lround(static_cast<float>(to.h) * ky)), 1, th - from.y);
    SDL_RenderCopy(ctx.sdl, tex, &from, &to);
    return true;
}

// `dst` (view pixels) on the direct target, once what SDL still holds is drawn under it.
SDL_FRect directRect(DrawContext& ctx, const SDL_FRect& dst) {
    SDL_RenderFlush(ctx.sdl);
    const SDL_Rect& clip = ctx.sprites->directClip();
    return {dst.x + static_cast<float>(clip.x), dst.y + static_cast<float>(clip.y), dst.w, dst.h};
}

}  // namespace

SDL_Rect roundedEdges(const SDL_FRect& dst) {
    SDL_Rect to{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)), 0, 0};
    to.w = static_cast<int>(std::lround(dst.x + dst.w)) - to.x;
    to.h = static_cast<int>(std::lround(dst.y + dst.h)) - to.y;
    return to;
}

bool copyUpright(SDL_Renderer* sdl, SpriteCache& cache, const Sprite& sprite, const SDL_FRect& dst,
                 SDL_Color c) {
    SDL_Rect to = roundedEdges(dst);
    if (SDL_Surface* target = cache.directTarget()) {
        const Raster* raster = cache.exactRaster(sprite, to.w, to.h);
        if (!raster) {
            return false;
        }
        SDL_RenderFlush(sdl);  // what SDL still holds lies under this picture
        const SDL_Rect& clip = cache.directClip();
        blendRaster(target, clip, clip.x + to.x, clip.y + to.y, *raster, c);
        return true;
    }
    SDL_Texture* tex = cache.exact(sprite, to.w, to.h);
    if (!tex) {
        return false;
    }
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    SDL_Rect from{0, 0, to.w, to.h};  // the texture may run a sliver past the size asked for
    SDL_RenderCopy(sdl, tex, &from, &to);
    return true;
}

bool nearlyUpright(float degrees, float w, float h) {
    float reach = 0.5f * std::sqrt(w * w + h * h);  // centre to corner, the longest arm
    return reach * std::abs(degrees) * kDeg2Rad < 0.5f;
}

ScreenAxes screenAxes(const Transform& t, const ViewTransform& view) {
    Vec3 scale = t.lossyScale();
    Vec3 ax = t.transformDirection({scale.x, 0, 0});
    Vec3 ay = t.transformDirection({0, scale.y, 0});
    ScreenAxes a;
    a.origin = view.toScreen(t.position().xy());
    a.x = {ax.x * view.pixelsPerUnit, -ax.y * view.pixelsPerUnit};
    a.y = {ay.x * view.pixelsPerUnit, -ay.y * view.pixelsPerUnit};
    return a;
}

ScreenAxes screenAxes(Vec2 position, float degrees, Vec2 scale, const ViewTransform& view) {
    float c = std::cos(degrees * kDeg2Rad);
    float s = std::sin(degrees * kDeg2Rad);
    ScreenAxes a;
    a.origin = view.toScreen(position);
    a.x = Vec2{c, -s} * (scale.x * view.pixelsPerUnit);
    a.y = Vec2{-s, -c} * (scale.y * view.pixelsPerUnit);
    return a;
}

void drawWorldSprite(DrawContext& ctx, const Sprite& sprite, const ScreenAxes& axes, Color tint,
                     bool flipX, bool flipY) {
    SDL_Color c = toSdlColor(tint);
    if (c.a == 0) {
        return;
    }
    Vec2 native = sprite.worldSize();
    float w = native.x * axes.x.length();
    float h = native.y * axes.y.length();
    // SDL's software rotation scales the whole picture first: a sprite thousands of screens
    // wide (a runaway scale) would ask for gigabytes.
    if (w < 0.5f || h < 0.5f || w > kMaxDrawSize || h > kMaxDrawSize) {
        return;
    }
    // Off-screen sprites cost a raster and a copy for nothing.
    float reach = w + h;
    if (axes.origin.x + reach < 0 || axes.origin.x - reach > ctx.view.width ||
        axes.origin.y + reach < 0 || axes.origin.y - reach > ctx.view.height) {
        return;
    }
    // Rotation from the x axis; a y axis on the wrong side of it is a mirror.
    float angle = std::atan2(axes.x.y, axes.x.x) * kRad2Deg;
    bool mirrored = Vec2::cross(axes.x, axes.y) > 0.0f;  // screen y is down: upright is negative
    bool fy = flipY != mirrored;
    bool upright = !flipX && !fy && nearlyUpright(angle, w, h);
    if (upright && w * h < kLargeArea) {
        Vec2 pivot = sprite.pivot();
        SDL_FRect at{axes.origin.x - pivot.x * w, axes.origin.y - (1.0f - pivot.y) * h, w, h};
        if (copyUpright(ctx.sdl, *ctx.sprites, sprite, at, c)) {
            return;
        }
    }
    // Flipping mirrors the picture about its pivot, so the pivot stays on the object.
    Vec2 pivot = sprite.pivot();
    float px = (flipX ? 1.0f - pivot.x : pivot.x) * w;
    float py = (fy ? pivot.y : 1.0f - pivot.y) * h;
    SDL_FRect dst{axes.origin.x - px, axes.origin.y - py, w, h};
    SDL_FPoint center{px, py};
    if (SDL_Surface* target = ctx.sprites->directTarget();
        target && !upright && w * h < kLargeArea) {
        if (const Raster* raster = ctx.sprites->exactRaster(
                sprite, static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)))) {
            const SDL_Rect& clip = ctx.sprites->directClip();
            blendRotated(target, clip, *raster, directRect(ctx, dst), angle, center, flipX, fy, c);
            return;
        }
    }
    // No exact-size raster (yet): the quantised one, stretched. Far larger than the view (the
    // sky, far hills) only the visible part by nearest pixel: SDL's linear stretch of it took
    // milliseconds a frame, and these pictures are smooth and seldom magnified by more than a
    // fifth. Others bilinearly, as SDL's copy would but without its temporary surfaces: a zoom
    // asks a new size of every sprite each frame.
    if (SDL_Surface* target = ctx.sprites->directTarget()) {
        if (const Raster* raster = ctx.sprites->scaledRaster(
                sprite, static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)))) {
            const SDL_Rect& clip = ctx.sprites->directClip();
            const SDL_FRect at = directRect(ctx, dst);
            if (!upright) {
                blendRotated(target, clip, *raster, at, angle, center, flipX, fy, c);
            } else if (w * h >= kLargeArea) {
                blendScaled(target, clip, *raster, at, c);
            } else {
                blendSmooth(target, clip, *raster, at, c);
            }
            return;
        }
    }
    SDL_Texture* tex = ctx.sprites->texture(sprite, static_cast<int>(std::lround(w)),
                                            static_cast<int>(std::lround(h)));
    if (!tex) {
        return;
    }
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    if (upright) {
        SDL_Rect to = roundedEdges(dst);
        if (!copyVisiblePart(ctx, tex, dst) && to.w > 0 && to.h > 0) {
            SDL_RenderCopy(ctx.sdl, tex, nullptr, &to);  // scaled, no rotation pass
        }
        return;
    }
    SDL_RenderCopyExF(ctx.sdl, tex, nullptr, &dst, angle, &center,
                      static_cast<SDL_RendererFlip>(flip));
}

}  // namespace engine
