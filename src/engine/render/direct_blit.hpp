#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/sdl_handles.hpp"

namespace engine {

// A picture as premultiplied ARGB8888 pixels, row after row.
struct Raster {
    int w = 0;
    int h = 0;
    std::vector<uint32_t> pixels;
    bool opaque = false;  // every pixel's alpha 255: copied row by row
    // Per row, whether all its pixels are one colour (a vertical gradient, a band): a stretched
    // copy fills such a row instead of sampling it. Empty when not worked out.
    std::vector<uint8_t> uniformRows;
    // Per row, the columns [first, end) outside which every pixel is clear, and its longest
    // run [solidFirst, solidEnd) of opaque pixels: a picture's empty margins (the sky above a
    // hill line) are skipped unread and its solid inside is copied. Empty when not worked out.
    struct RowSpan {
        int first = 0;
        int end = 0;
        int solidFirst = 0;
        int solidEnd = 0;
    };
    std::vector<RowSpan> rowSpans;
};

// Works out `raster.rowSpans` from its pixels.
void measureRowSpans(Raster& raster);

// `surface` (any format) as a premultiplied raster; empty when it cannot be read.
Raster premultipliedRaster(SDL_Surface* surface);

// Blends `raster` over an ARGB8888 `target` with its top left at (x, y), inside `clip`, its
// colours and alpha first multiplied by `mod` as SDL's colour and alpha mods do. Upright
// copies at their own size are most of a frame's pixels; SDL's software blend takes several
// nanoseconds a pixel for them, this loop about one.
void blendRaster(SDL_Surface* target, const SDL_Rect& clip, int x, int y, const Raster& raster,
                 SDL_Color mod);

// Blends `raster` stretched upright over `dst` (target pixels), nearest pixel as SDL's scaled
// copy samples it; only the part inside `clip` is touched. For pictures far larger than the
// view (the sky, far hills), whose exact-size rasters would cost millions of pixels.
void blendScaled(SDL_Surface* target, const SDL_Rect& clip, const Raster& raster,
                 const SDL_FRect& dst, SDL_Color mod);

// As blendScaled, sampled bilinearly and clamped at the picture's edges as SDL's linear
// stretch does, so pictures side by side meet without a seam. For pictures whose exact-size
// raster is not made yet (a zoom, a pulse).
void blendSmooth(SDL_Surface* target, const SDL_Rect& clip, const Raster& raster,
                 const SDL_FRect& dst, SDL_Color mod);

// Blends `raster` drawn into `dst` (target pixels), turned `degrees` clockwise about `pivot`
// (relative to dst's top left) and mirrored inside dst first when asked, as SDL_RenderCopyEx
// places it; sampled bilinearly. For pictures that turn: SDL's software rotation builds two
// temporary surfaces per copy.
void blendRotated(SDL_Surface* target, const SDL_Rect& clip, const Raster& raster,
                  const SDL_FRect& dst, float degrees, SDL_FPoint pivot, bool flipX, bool flipY,
                  SDL_Color mod);

}  // namespace engine
