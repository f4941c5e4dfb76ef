#include "engine/render/direct_blit.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// One row of source over destination, `mod` applied unless `plain`.
void blendRowScalar(uint32_t* d, const uint32_t* s, int n, bool plain, SDL_Color mod) {
    for (int i = 0; i < n; ++i) {
        d[i] = over(plain ? s[i] : modulate(s[i], mod), d[i]);
    }
}

#if defined(__SSE2__)
// x / 255 rounded on every 16-bit lane, for x up to 255 * 255: the same rounding as div255.
inline __m128i div255x8(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Four pixels at a time with exactly the scalar arithmetic: most of a frame's pixels are
// blended here. A premultiplied source never carries out of a channel, so the sum is bytewise.
void blendRow(uint32_t* d, const uint32_t* s, int n, bool plain, SDL_Color mod) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i m255 = _mm_set1_epi32(255);
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xff000000u));
    // Per channel of an unpacked pixel (b, g, r, a): the colour mod, then the alpha mod.
    const __m128i colourMod = _mm_setr_epi16(mod.b, mod.g, mod.r, 255, mod.b, mod.g, mod.r, 255);
    const __m128i alphaMod = _mm_set1_epi16(mod.a);
    auto modulated = [&](__m128i half) {
        return div255x8(_mm_mullo_epi16(div255x8(_mm_mullo_epi16(half, colourMod)), alphaMod));
    };
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i lo = _mm_unpacklo_epi8(src, zero);
        __m128i hi = _mm_unpackhi_epi8(src, zero);
        if (!plain) {
            lo = modulated(lo);
            hi = modulated(hi);
            src = _mm_packus_epi16(lo, hi);
        }
        // Opaque or clear stretches (a picture's inside, the space around it) need no sum.
        const int alphas =
            _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(src, alphaBits), alphaBits));
        if (alphas == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), src);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(src, alphaBits), zero)) == 0xffff) {
            continue;
        }
        // Only now the destination: opaque and clear blocks never read it.
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        // 255 - alpha in both 16-bit halves of each pixel's 32 bits, then per channel.
        __m128i inv = _mm_sub_epi32(m255, _mm_srli_epi32(src, 24));
        inv = _mm_or_si128(inv, _mm_slli_epi32(inv, 16));
        __m128i dlo =
            div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), _mm_unpacklo_epi32(inv, inv)));
        __m128i dhi =
            div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(dst, zero), _mm_unpackhi_epi32(inv, inv)));
        __m128i out = _mm_add_epi8(src, _mm_packus_epi16(dlo, dhi));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
    }
    blendRowScalar(d + i, s + i, n - i, plain, mod);
}
#else
void blendRow(uint32_t* d, const uint32_t* s, int n, bool plain, SDL_Color mod) {
    blendRowScalar(d, s, n, plain, mod);
}
#endif

// The four pixels around a sample and its place between them (0..256 across and down).
struct Taps {
    std::array<uint32_t, 4> p{};  // top left, top right, bottom left, bottom right
    uint32_t wx = 0;
    uint32_t wy = 0;
};

void bilinearScalar(const Taps* t, uint32_t* out, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        out[i] =
            lerp(lerp(t[i].p[0], t[i].p[1], t[i].wx), lerp(t[i].p[2], t[i].p[3], t[i].wx), t[i].wy);
    }
}

#if defined(__SSE2__)
// lerp on four pixels at once: the same sums per channel, which never carry.
inline __m128i lerp4(__m128i a, __m128i b, __m128i w) {
    const __m128i zero = _mm_setzero_si128();
    w = _mm_or_si128(w, _mm_slli_epi32(w, 16));  // the weight in both halves of each pixel
    const __m128i wlo = _mm_unpacklo_epi32(w, w), whi = _mm_unpackhi_epi32(w, w);
    const __m128i full = _mm_set1_epi16(256);
    auto half = [&](__m128i x, __m128i y, __m128i k) {
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(x, _mm_sub_epi16(full, k)), _mm_mullo_epi16(y, k)), 8);
    };
    return _mm_packus_epi16(half(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), wlo),
                            half(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), whi));
}

// Turned pictures sample every pixel bilinearly: four at a time.
void bilinear(const Taps* t, uint32_t* out, size_t n) {
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        auto column = [&](int k) {
            return _mm_setr_epi32(static_cast<int>(t[i].p[k]), static_cast<int>(t[i + 1].p[k]),
                                  static_cast<int>(t[i + 2].p[k]), static_cast<int>(t[i + 3].p[k]));
        };
        const __m128i wx =
            _mm_setr_epi32(static_cast<int>(t[i].wx), static_cast<int>(t[i + 1].wx),
                           static_cast<int>(t[i + 2].wx), static_cast<int>(t[i + 3].wx));
        const __m128i wy =
            _mm_setr_epi32(static_cast<int>(t[i].wy), static_cast<int>(t[i + 1].wy),
                           static_cast<int>(t[i + 2].wy), static_cast<int>(t[i + 3].wy));
        const __m128i top = lerp4(column(0), column(1), wx);
        const __m128i bottom = lerp4(column(2), column(3), wx);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), lerp4(top, bottom, wy));
    }
    bilinearScalar(t + i, out + i, n - i);
}

// Stretched pictures: a row between two resampled rows, and a source row resampled across
// (`at` and `weight` per target column), four pixels at a time.
void lerpRows(const uint32_t* a, const uint32_t* b, uint32_t w, uint32_t* out, size_t n) {
    size_t i = 0;
    const __m128i wv = _mm_set1_epi32(static_cast<int>(w));
    for (; i + 4 <= n; i += 4) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), lerp4(x, y, wv));
    }
    for (; i < n; ++i) {
        out[i] = lerp(a[i], b[i], w);
    }
}

void lerpAcross(const uint32_t* s, int last, const int* at, const uint32_t* weight, uint32_t* out,
                size_t n) {
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        auto pick = [&](int step) {
            return _mm_setr_epi32(static_cast<int>(s[std::min(at[i] + step, last)]),
                                  static_cast<int>(s[std::min(at[i + 1] + step, last)]),
                                  static_cast<int>(s[std::min(at[i + 2] + step, last)]),
                                  static_cast<int>(s[std::min(at[i + 3] + step, last)]));
        };
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weight + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), lerp4(pick(0), pick(1), w));
    }
    for (; i < n; ++i) {
        out[i] = lerp(s[at[i]], s[std::min(at[i] + 1, last)], weight[i]);
    }
}
#else
void bilinear(const Taps* t, uint32_t* out, size_t n) {
    bilinearScalar(t, out, n);
}

void lerpRows(const uint32_t* a, const uint32_t* b, uint32_t w, uint32_t* out, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        out[i] = lerp(a[i], b[i], w);
    }
}

void lerpAcross(const uint32_t* s, int last, const int* at, const uint32_t* weight, uint32_t* out,
                size_t n) {
    for (size_t i = 0; i < n; ++i) {
        out[i] = lerp(s[at[i]], s[std::min(at[i] + 1, last)], weight[i]);
    }
}
#endif

// The target pixels [x0, x1) x [y0, y1) that a stretched copy of `raster` over `dst` covers
// inside `clip` (edges rounded, so pictures side by side meet); false when there are none or
// the target cannot be written, else the target is left locked.
bool lockStretch(SDL_Surface* target, const SDL_Rect& clip, const Raster& raster,
                 const SDL_FRect& dst, SDL_Color mod, int& x0, int& y0, int& x1, int& y1) {
    if (!target || target->format->format != SDL_PIXELFORMAT_ARGB8888 || mod.a == 0 ||
        raster.pixels.empty() || dst.w <= 0.0f || dst.h <= 0.0f) {
        return false;
    }
    x0 = std::max({static_cast<int>(std::lround(dst.x)), clip.x, 0});
    y0 = std::max({static_cast<int>(std::lround(dst.y)), clip.y, 0});
    x1 = std::min({static_cast<int>(std::lround(dst.x + dst.w)), clip.x + clip.w, target->w});
    y1 = std::min({static_cast<int>(std::lround(dst.y + dst.h)), clip.y + clip.h, target->h});
    return x1 > x0 && y1 > y0 && SDL_LockSurface(target) == 0;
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
    out.uniformRows.resize(static_cast<size_t>(out.h));
    for (int y = 0; y < out.h; ++y) {
        const uint32_t* row = out.pixels.data() + static_cast<size_t>(y) * out.w;
        out.uniformRows[static_cast<size_t>(y)] =
            std::all_of(row, row + out.w, [&](uint32_t p) { return p == row[0]; }) ? 1 : 0;
    }
    measureRowSpans(out);
    return out;
}

void measureRowSpans(Raster& raster) {
    raster.rowSpans.assign(static_cast<size_t>(raster.h), {});
    if (raster.pixels.size() != static_cast<size_t>(raster.w) * static_cast<size_t>(raster.h)) {
        raster.rowSpans.clear();
        return;
    }
    for (int y = 0; y < raster.h; ++y) {
        const uint32_t* row = raster.pixels.data() + static_cast<size_t>(y) * raster.w;
        Raster::RowSpan& span = raster.rowSpans[static_cast<size_t>(y)];
        // Premultiplied: a clear pixel is all zero.
        span.first = 0;
        span.end = raster.w;
        while (span.first < span.end && row[span.first] == 0) {
            ++span.first;
        }
        while (span.end > span.first && row[span.end - 1] == 0) {
            --span.end;
        }
        for (int x = span.first; x < span.end;) {
            if (row[x] >> 24 != 0xffu) {
                ++x;
                continue;
            }
            int run = x;
            while (run < span.end && row[run] >> 24 == 0xffu) {
                ++run;
            }
            if (run - x > span.solidEnd - span.solidFirst) {
                span.solidFirst = x;
                span.solidEnd = run;
            }
            x = run;
        }
    }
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
    const bool spans = raster.rowSpans.size() == static_cast<size_t>(raster.h);
    for (int row = y0; row < y1; ++row) {
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                              static_cast<ptrdiff_t>(row) * target->pitch);
        const uint32_t* s =
            raster.pixels.data() + static_cast<size_t>(row - y) * static_cast<size_t>(raster.w);
        if (plain && raster.opaque) {
            std::copy(s + (x0 - x), s + (x1 - x), d + x0);
            continue;
        }
        if (!spans) {
            blendRow(d + x0, s + (x0 - x), x1 - x0, plain, mod);
            continue;
        }
        const Raster::RowSpan& span = raster.rowSpans[static_cast<size_t>(row - y)];
        const int from = std::max(x0, x + span.first);
        const int to = std::min(x1, x + span.end);
        if (to <= from) {
            continue;
        }
        // An opaque pixel drawn plain is its own colour: the solid run is a copy.
        const int solidFrom = plain ? std::clamp(x + span.solidFirst, from, to) : to;
        const int solidTo = plain ? std::clamp(x + span.solidEnd, solidFrom, to) : to;
        blendRow(d + from, s + (from - x), solidFrom - from, plain, mod);
        std::copy(s + (solidFrom - x), s + (solidTo - x), d + solidFrom);
        blendRow(d + solidTo, s + (solidTo - x), to - solidTo, plain, mod);
    }
    SDL_UnlockSurface(target);
}

void blendScaled(SDL_Surface* target, const SDL_Rect& clip, const Raster& raster,
                 const SDL_FRect& dst, SDL_Color mod) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!lockStretch(target, clip, raster, dst, mod, x0, y0, x1, y1)) {
        return;
    }
    // The source pixel under each target pixel's centre.
    const float kx = static_cast<float>(raster.w) / dst.w;
    const float ky = static_cast<float>(raster.h) / dst.h;
    auto source = [](float centre, float k, int size) {
        return std::clamp(static_cast<int>(std::floor(centre * k)), 0, size - 1);
    };
    const size_t n = static_cast<size_t>(x1 - x0);
    std::vector<int> columns(n);
    for (size_t i = 0; i < n; ++i) {
        columns[i] =
            source(static_cast<float>(x0) + static_cast<float>(i) + 0.5f - dst.x, kx, raster.w);
    }
    const bool plain = mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;
    std::vector<uint32_t> row(n);
    int rowAt = -1;
    bool rowOpaque = false;
    for (int y = y0; y < y1; ++y) {
        int sy = source(static_cast<float>(y) + 0.5f - dst.y, ky, raster.h);
        if (sy != rowAt) {  // a stretched picture's neighbouring rows share their source
            const uint32_t* s = raster.pixels.data() + static_cast<size_t>(sy) * raster.w;
            uint32_t alpha = 0xff000000u;
            if (static_cast<size_t>(sy) < raster.uniformRows.size() &&
                raster.uniformRows[static_cast<size_t>(sy)]) {
                std::fill(row.begin(), row.end(), s[0]);
                alpha &= s[0];
            } else {
                for (size_t i = 0; i < n; ++i) {
                    row[i] = s[columns[i]];
                    alpha &= row[i];
                }
            }
            rowAt = sy;
            // A picture with soft edges is opaque inside them.
            rowOpaque = alpha == 0xff000000u;
        }
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                              static_cast<ptrdiff_t>(y) * target->pitch);
        if (plain && rowOpaque) {
            std::copy(row.begin(), row.end(), d + x0);
        } else {
            blendRow(d + x0, row.data(), static_cast<int>(n), plain, mod);
        }
    }
    SDL_UnlockSurface(target);
}

void blendSmooth(SDL_Surface* target, const SDL_Rect& clip, const Raster& raster,
                 const SDL_FRect& dst, SDL_Color mod) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!lockStretch(target, clip, raster, dst, mod, x0, y0, x1, y1)) {
        return;
    }
    // The two source pixels around each target pixel's centre, and the second one's weight.
    struct Tap {
        int at;
        uint32_t weight;  // 0..256
    };
    auto tap = [](float centre, float k, int size) {
        float s = std::clamp(centre * k - 0.5f, 0.0f, static_cast<float>(size - 1));
        int at = std::min(static_cast<int>(s), size - 1);
        return Tap{at, static_cast<uint32_t>((s - static_cast<float>(at)) * 256.0f)};
    };
    const float kx = static_cast<float>(raster.w) / dst.w;
    const float ky = static_cast<float>(raster.h) / dst.h;
    const size_t n = static_cast<size_t>(x1 - x0);
    std::vector<int> columns(n);
    std::vector<uint32_t> weights(n);
    for (size_t i = 0; i < n; ++i) {
        const Tap t =
            tap(static_cast<float>(x0) + static_cast<float>(i) + 0.5f - dst.x, kx, raster.w);
        columns[i] = t.at;
        weights[i] = t.weight;
    }
    auto across = [&](int sy, std::vector<uint32_t>& out) {
        lerpAcross(raster.pixels.data() + static_cast<size_t>(sy) * raster.w, raster.w - 1,
                   columns.data(), weights.data(), out.data(), n);
    };
    // Source rows resampled across, kept while the next target row reads them again.
    std::vector<uint32_t> upper(n), lower(n), row(n);
    int upperAt = -1, lowerAt = -1;
    const bool plain = mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;
    for (int y = y0; y < y1; ++y) {
        const Tap t = tap(static_cast<float>(y) + 0.5f - dst.y, ky, raster.h);
        const int below = std::min(t.at + 1, raster.h - 1);
        if (t.at == lowerAt) {
            std::swap(upper, lower);
            std::swap(upperAt, lowerAt);
        }
        if (t.at != upperAt) {
            across(t.at, upper);
            upperAt = t.at;
        }
        if (below != lowerAt) {
            across(below, lower);
            lowerAt = below;
        }
        lerpRows(upper.data(), lower.data(), t.weight, row.data(), n);
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                              static_cast<ptrdiff_t>(y) * target->pitch);
        blendRow(d + x0, row.data(), static_cast<int>(n), plain, mod);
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
    // Where a row of the target samples the raster: the sample moves linearly along the row,
    // so the columns inside it are found per row instead of testing the whole bounding box (a
    // turned picture's corners are half of it). A pixel of margin each side; the test below
    // still decides each pixel.
    const float dxCol = kx * c * (flipX ? -1.0f : 1.0f);
    const float dyCol = -ky * s * (flipY ? -1.0f : 1.0f);
    auto narrow = [](float at0, float step, float hi, float& from, float& to) {
        if (std::abs(step) < 1e-6f) {
            if (at0 <= -1.0f || at0 >= hi) {
                to = from - 1.0f;  // never inside on this row
            }
            return;
        }
        float a = (-1.0f - at0) / step, b = (hi - at0) / step;
        from = std::max(from, std::min(a, b));
        to = std::min(to, std::max(a, b));
    };
    // The raster position (in its pixels, centres at whole numbers) a target pixel samples.
    auto sampleAt = [&](int col, float vy) {
        float vx = static_cast<float>(col) + 0.5f - cx;
        float lx = c * vx + s * vy + pivot.x;
        float ly = -s * vx + c * vy + pivot.y;
        if (flipX) {
            lx = dst.w - lx;
        }
        if (flipY) {
            ly = dst.h - ly;
        }
        return SDL_FPoint{lx * kx - 0.5f, ly * ky - 0.5f};
    };
    std::vector<Taps> taps;
    std::vector<uint32_t> samples;
    for (int row = y0; row < y1; ++row) {
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                              static_cast<ptrdiff_t>(row) * target->pitch);
        float vy = static_cast<float>(row) + 0.5f - cy;
        const SDL_FPoint start = sampleAt(0, vy);
        float from = static_cast<float>(x0), to = static_cast<float>(x1);
        narrow(start.x, dxCol, static_cast<float>(raster.w), from, to);
        narrow(start.y, dyCol, static_cast<float>(raster.h), from, to);
        if (to < from) {
            continue;
        }
        const int first = std::max(x0, static_cast<int>(std::floor(from)) - 1);
        const int last = std::min(x1, static_cast<int>(std::ceil(to)) + 1);
        if (last <= first) {
            continue;
        }
        // Sampled into a row first (clear where the picture is not), then blended like any
        // other row.
        const size_t count = static_cast<size_t>(last - first);
        taps.assign(count, Taps{});
        // The four pixels at (ix, iy) and the weights of the sample between them.
        auto take = [&](int col, int ix, int iy, uint32_t wx, uint32_t wy) {
            Taps& t = taps[static_cast<size_t>(col - first)];
            t.wx = wx;
            t.wy = wy;
            if (ix >= 0 && iy >= 0 && ix + 1 < raster.w && iy + 1 < raster.h) {
                // Inside: the four pixels straight from their rows.
                const uint32_t* top =
                    raster.pixels.data() + static_cast<size_t>(iy) * raster.w + ix;
                const uint32_t* bottom = top + raster.w;
                t.p = {top[0], top[1], bottom[0], bottom[1]};
            } else {
                t.p = {fetch(ix, iy), fetch(ix + 1, iy), fetch(ix, iy + 1), fetch(ix + 1, iy + 1)};
            }
        };
        int col = first;
#if defined(__SSE2__)
        // Four columns' sample positions at a time, by the same float operations as sampleAt.
        {
            const __m128 half = _mm_set1_ps(0.5f), minusOne = _mm_set1_ps(-1.0f);
            const __m128 rw = _mm_set1_ps(static_cast<float>(raster.w));
            const __m128 rh = _mm_set1_ps(static_cast<float>(raster.h));
            const __m128 cxv = _mm_set1_ps(cx), cv = _mm_set1_ps(c), negS = _mm_set1_ps(-s);
            const __m128 sVy = _mm_set1_ps(s * vy), cVy = _mm_set1_ps(c * vy);
            const __m128 px = _mm_set1_ps(pivot.x), py = _mm_set1_ps(pivot.y);
            const __m128 dw = _mm_set1_ps(dst.w), dh = _mm_set1_ps(dst.h);
            const __m128 kxv = _mm_set1_ps(kx), kyv = _mm_set1_ps(ky), k256 = _mm_set1_ps(256.0f);
            auto floorOf = [](__m128 v) {
                __m128i i = _mm_cvttps_epi32(v);
                return _mm_add_epi32(i, _mm_castps_si128(_mm_cmpgt_ps(_mm_cvtepi32_ps(i), v)));
            };
            alignas(16) int ixs[4], iys[4], wxs[4], wys[4];
            for (; col + 4 <= last; col += 4) {
                const __m128i cols = _mm_add_epi32(_mm_set1_epi32(col), _mm_setr_epi32(0, 1, 2, 3));
                const __m128 vx = _mm_sub_ps(_mm_add_ps(_mm_cvtepi32_ps(cols), half), cxv);
                __m128 lx = _mm_add_ps(_mm_add_ps(_mm_mul_ps(cv, vx), sVy), px);
                __m128 ly = _mm_add_ps(_mm_add_ps(_mm_mul_ps(negS, vx), cVy), py);
                if (flipX) {
                    lx = _mm_sub_ps(dw, lx);
                }
                if (flipY) {
                    ly = _mm_sub_ps(dh, ly);
                }
                const __m128 sx = _mm_sub_ps(_mm_mul_ps(lx, kxv), half);
                const __m128 sy = _mm_sub_ps(_mm_mul_ps(ly, kyv), half);
                const __m128 inside =
                    _mm_and_ps(_mm_and_ps(_mm_cmpgt_ps(sx, minusOne), _mm_cmpgt_ps(sy, minusOne)),
                               _mm_and_ps(_mm_cmplt_ps(sx, rw), _mm_cmplt_ps(sy, rh)));
                const int lanes = _mm_movemask_ps(inside);
                if (lanes == 0) {
                    continue;  // all four stay clear
                }
                const __m128i ix = floorOf(sx), iy = floorOf(sy);
                _mm_store_si128(reinterpret_cast<__m128i*>(ixs), ix);
                _mm_store_si128(reinterpret_cast<__m128i*>(iys), iy);
                _mm_store_si128(
                    reinterpret_cast<__m128i*>(wxs),
                    _mm_cvttps_epi32(_mm_mul_ps(_mm_sub_ps(sx, _mm_cvtepi32_ps(ix)), k256)));
                _mm_store_si128(
                    reinterpret_cast<__m128i*>(wys),
                    _mm_cvttps_epi32(_mm_mul_ps(_mm_sub_ps(sy, _mm_cvtepi32_ps(iy)), k256)));
                for (int k = 0; k < 4; ++k) {
                    if (lanes & (1 << k)) {
                        take(col + k, ixs[k], iys[k], static_cast<uint32_t>(wxs[k]),
                             static_cast<uint32_t>(wys[k]));
                    }
                }
            }
        }
#endif
        for (; col < last; ++col) {
            const SDL_FPoint at = sampleAt(col, vy);
            const float sx = at.x, sy = at.y;
            if (sx <= -1.0f || sy <= -1.0f || sx >= static_cast<float>(raster.w) ||
                sy >= static_cast<float>(raster.h)) {
                continue;  // stays clear
            }
            // floor, for the range left (above -1).
            int ix = static_cast<int>(sx), iy = static_cast<int>(sy);
            ix -= static_cast<float>(ix) > sx ? 1 : 0;
            iy -= static_cast<float>(iy) > sy ? 1 : 0;
            take(col, ix, iy, static_cast<uint32_t>((sx - static_cast<float>(ix)) * 256.0f),
                 static_cast<uint32_t>((sy - static_cast<float>(iy)) * 256.0f));
        }
        samples.resize(count);
        bilinear(taps.data(), samples.data(), count);
        blendRow(d + first, samples.data(), last - first, plain, mod);
    }
    SDL_UnlockSurface(target);
}

}  // namespace engine
