#include "engine/render/world_sprite.hpp"

#include <cmath>

#include "engine/render/sprite.hpp"
#include "engine/render/sprite_cache.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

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
    if (w < 0.5f || h < 0.5f) {
        return;
    }
    // Off-screen sprites cost a raster and a copy for nothing.
    float reach = w + h;
    if (axes.origin.x + reach < 0 || axes.origin.x - reach > ctx.view.width ||
        axes.origin.y + reach < 0 || axes.origin.y - reach > ctx.view.height) {
        return;
    }
    SDL_Texture* tex = ctx.sprites->texture(sprite, static_cast<int>(std::lround(w)),
                                            static_cast<int>(std::lround(h)));
    if (!tex) {
        return;
    }
    // Flipping mirrors the picture about its pivot: the same as turning that axis around.
    Vec2 ax = flipX ? -axes.x : axes.x;
    Vec2 ay = flipY ? -axes.y : axes.y;
    Vec2 pivot = sprite.pivot();
    // Upright and unmirrored (backgrounds, tiles, most of a level): a plain copy.
    if (std::abs(ax.y) < 1e-3f && std::abs(ay.x) < 1e-3f && ax.x > 0.0f && ay.y < 0.0f) {
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
        SDL_FRect dst{axes.origin.x - pivot.x * w, axes.origin.y - (1.0f - pivot.y) * h, w, h};
        SDL_RenderCopyF(ctx.sdl, tex, nullptr, &dst);
        return;
    }
    // Otherwise two textured triangles: any rotation, mirror or skew, with no rotated copy of
    // the raster made on the way.
    float l = -pivot.x * native.x, r = (1.0f - pivot.x) * native.x;
    float b = -pivot.y * native.y, t = (1.0f - pivot.y) * native.y;
    auto at = [&](float lx, float ly, float u, float v) {
        Vec2 p = axes.origin + ax * lx + ay * ly;
        return SDL_Vertex{{p.x, p.y}, c, {u, v}};
    };
    // The colour is applied by the vertices; the texture's own modulation stays neutral.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    const SDL_Vertex quad[4] = {at(l, t, 0, 0), at(r, t, 1, 0), at(r, b, 1, 1), at(l, b, 0, 1)};
    const int indices[6] = {0, 1, 2, 2, 3, 0};
    SDL_RenderGeometry(ctx.sdl, tex, quad, 4, indices, 6);
}

}  // namespace engine
