#include "engine/render/direct_blit.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// x / 255 rounded, for x up to 255 * 255.
inline uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Every channel of a premultiplied pixel times k / 255.
inline uint32_t scale(uint32_t p, uint32_t k) {
    uint32_t rb = (p & 0x00ff00ffu) * k + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    uint32_t ag = ((p >> 8) & 0x00ff00ffu) * k + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

// Source over destination; the source premultiplied, so no channel can carry into the next.
inline uint32_t over(uint32_t s, uint32_t d) {
    uint32_t a = s >> 24;
    if (a == 255) {
        return s;
    }
    if (a == 0) {
        return d;
    }
    return s + scale(d, 255 - a);
}

// A premultiplied pixel under SDL's colour and alpha mods (which act on the straight colour;
// premultiplying commutes with them).
inline uint32_t modulate(uint32_t p, SDL_Color mod) {
    uint32_t a = div255((p >> 24) * mod.a);
    uint32_t r = div255(div255(((p >> 16) & 0xffu) * mod.r) * mod.a);
    uint32_t g = div255(div255(((p >> 8) & 0xffu) * mod.g) * mod.a);
    uint32_t b = div255(div255((p & 0xffu) * mod.b) * mod.a);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// a + (b - a) * w / 256 on every channel, w in 0..256.
inline uint32_t lerp(uint32_t a, uint32_t b, uint32_t w) {
    uint32_t iw = 256 - w;
    uint32_t rb = (((a & 0x00ff00ffu) * iw + (b & 0x00ff00ffu) * w) >> 8) & 0x00ff00ffu;
    uint32_t ag = (((a >> 8) & 0x00ff00ffu) * iw + ((b >> 8) & 0x00ff00ffu) * w) & 0xff00ff00u;
    return rb | ag;
}

}  // namespace

Raster premultipliedRaster(SDL_Surface* surface) {
    Raster out;
    if (!surface) {
        return out;
    }
    SurfacePtr argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb || SDL_LockSurface(argb.get()) != 0) {
        return out;
    }
    out.w = argb->w;
    out.h = argb->h;
    out.pixels.resize(static_cast<size_t>(out.w) * static_cast<size_t>(out.h));
    uint32_t allAlpha = 0xffu;
    for (int y = 0; y < out.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + static_cast<ptrdiff_t>(y) * argb->pitch);
        uint32_t* dst = out.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(out.w);
        for (int x = 0; x < out.w; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            uint32_t r = div255(((p >> 16) & 0xffu) * a);
            uint32_t g = div255(((p >> 8) & 0xffu) * a);
            uint32_t b = div255((p & 0xffu) * a);
            dst[x] = (a << 24) | (r << 16) | (g << 8) | b;
            allAlpha &= a;
        }
    }
    out.opaque = allAlpha == 0xffu;
    SDL_UnlockSurface(argb.get());
    return out;
}

void blendRaster(SDL_Surface* target, const SDL_Rect& clip, int x, int y, const Raster& raster,
                 SDL_Color mod) {
    if (!target || target->format->format != SDL_PIXELFORMAT_ARGB8888 || mod.a == 0) {
        return;
    }
    int x0 = std::max({x, clip.x, 0});
    int y0 = std::max({y, clip.y, 0});
    int x1 = std::min({x + raster.w, clip.x + clip.w, target->w});
    int y1 = std::min({y + raster.h, clip.y + clip.h, target->h});
    if (x1 <= x0 || y1 <= y0 || SDL_LockSurface(target) != 0) {
        return;
    }
    bool plain = mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;
    for (int row = y0; row < y1; ++row) {
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                              static_cast<ptrdiff_t>(row) * target->pitch);
        const uint32_t* s =
            raster.pixels.data() + static_cast<size_t>(row - y) * static_cast<size_t>(raster.w);
        if (plain && raster.opaque) {
            std::copy(s + (x0 - x), s + (x1 - x), d + x0);
            continue;
        }
        if (plain) {
            for (int col = x0; col < x1; ++col) {
                d[col] = over(s[col - x], d[col]);
            }
            continue;
        }
        for (int col = x0; col < x1; ++col) {
            uint32_t p = s[col - x];
            if ((p >> 24) != 0) {
                d[col] = over(modulate(p, mod), d[col]);
            }
        }
    }
    SDL_UnlockSurface(target);
}

void blendRotated(SDL_Surface* target, const SDL_Rect& clip, const Raster& raster,
                  const SDL_FRect& dst, float degrees, SDL_FPoint pivot, bool flipX, bool flipY,
                  SDL_Color mod) {
    if (!target || target->format->format != SDL_PIXELFORMAT_ARGB8888 || mod.a == 0 ||
        raster.pixels.empty() || dst.w <= 0.0f || dst.h <= 0.0f) {
        return;
    }
    float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(rad), s = std::sin(rad);
    float cx = dst.x + pivot.x, cy = dst.y + pivot.y;
    // The turned rect's bounds, inside the clip and the target.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (SDL_FPoint q : {SDL_FPoint{0, 0}, {dst.w, 0}, {dst.w, dst.h}, {0, dst.h}}) {
        float vx = q.x - pivot.x, vy = q.y - pivot.y;
        float px = cx + c * vx - s * vy, py = cy + s * vx + c * vy;
        minX = std::min(minX, px);
        maxX = std::max(maxX, px);
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
    }
    int x0 = std::max({static_cast<int>(std::floor(minX)), clip.x, 0});
    int y0 = std::max({static_cast<int>(std::floor(minY)), clip.y, 0});
    int x1 = std::min({static_cast<int>(std::ceil(maxX)), clip.x + clip.w, target->w});
    int y1 = std::min({static_cast<int>(std::ceil(maxY)), clip.y + clip.h, target->h});
    if (x1 <= x0 || y1 <= y0 || SDL_LockSurface(target) != 0) {
        return;
    }
    bool plain = mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;
    // Screen to raster: turn back, mirror, scale to the raster's pixels; sample at centres.
    float kx = static_cast<float>(raster.w) / dst.w, ky = static_cast<float>(raster.h) / dst.h;
    auto fetch = [&](int x, int y) -> uint32_t {
        if (x < 0 || y < 0 || x >= raster.w || y >= raster.h) {
            return 0u;
        }
        return raster.pixels[static_cast<size_t>(y) * static_cast<size_t>(raster.w) +
                             static_cast<size_t>(x)];
    };
    for (int row = y0; row < y1; ++row) {
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                              static_cast<ptrdiff_t>(row) * target->pitch);
        float vy = static_cast<float>(row) + 0.5f - cy;
        for (int col = x0; col < x1; ++col) {
            float vx = static_cast<float>(col) + 0.5f - cx;
            float lx = c * vx + s * vy + pivot.x;
            float ly = -s * vx + c * vy + pivot.y;
            if (flipX) {
                lx = dst.w - lx;
            }
            if (flipY) {
                ly = dst.h - ly;
            }
            float sx = lx * kx - 0.5f, sy = ly * ky - 0.5f;
            if (sx <= -1.0f || sy <= -1.0f || sx >= static_cast<float>(raster.w) ||
                sy >= static_cast<float>(raster.h)) {
                continue;
            }
            int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
            auto wx = static_cast<uint32_t>((sx - static_cast<float>(ix)) * 256.0f);
            auto wy = static_cast<uint32_t>((sy - static_cast<float>(iy)) * 256.0f);
            uint32_t p = lerp(lerp(fetch(ix, iy), fetch(ix + 1, iy), wx),
                              lerp(fetch(ix, iy + 1), fetch(ix + 1, iy + 1), wx), wy);
            if ((p >> 24) == 0) {
                continue;
            }
            d[col] = over(plain ? p : modulate(p, mod), d[col]);
        }
    }
    SDL_UnlockSurface(target);
}

}  // namespace engine
