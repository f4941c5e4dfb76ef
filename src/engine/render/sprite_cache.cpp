#include "engine/render/sprite_cache.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/sprite.hpp"
#include "engine/render/texture_upload.hpp"

namespace engine {
namespace {

// About ten seconds at 60 frames per second.
constexpr uint64_t kUnusedFrames = 600;
// Exact sizes go stale with every zoom step: two seconds.
constexpr uint64_t kUnusedExactFrames = 120;
// Rasterising stops for the frame once this many pixels were made (one raster at least).
constexpr int kExactPixelsPerFrame = 60000;
// A sprite given a new exact size within this many frames of the last is animating, and gets
// the next one only once its size has held for kSteadyFrames.
constexpr uint64_t kAnimatingFrames = 60;
constexpr uint64_t kSteadyFrames = 30;

// The rasteriser rounds its size up (27 pixels may come out 28 wide, the last column empty):
// cut or pad to the size asked for, so the copy covers exactly its rounded edges.
void fitRaster(Raster& r, int w, int h) {
    if (r.pixels.empty() || (r.w == w && r.h == h)) {
        return;
    }
    std::vector<uint32_t> out(static_cast<size_t>(w) * static_cast<size_t>(h), 0u);
    for (int y = 0; y < std::min(h, r.h); ++y) {
        const uint32_t* from = r.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(r.w);
        std::copy(from, from + std::min(w, r.w), out.data() + static_cast<size_t>(y) * w);
    }
    r = Raster{w, h, std::move(out), false, {}, {}};
    measureRowSpans(r);
}

// The picture inside a raster of `sprite` (the rasteriser keeps the aspect and draws from the
// top left, so part of a raster off the aspect stays empty) stretched to w x h.
SurfacePtr stretchedContent(SDL_Surface* raster, const Sprite& sprite, int w, int h) {
    double nw = sprite.nativeWidth(), nh = sprite.nativeHeight();
    double k = std::min(raster->w / nw, raster->h / nh);
    SDL_Rect content{0, 0, std::clamp(static_cast<int>(std::lround(nw * k)), 1, raster->w),
                     std::clamp(static_cast<int>(std::lround(nh * k)), 1, raster->h)};
    SurfacePtr to(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!to || SDL_SoftStretchLinear(raster, &content, to.get(), nullptr) != 0) {
        return nullptr;
    }
    return to;
}

// `s` stretched to w x h with linear filtering, as SDL's scaled copy would draw it.
SurfacePtr stretchedTo(SDL_Surface* s, int w, int h) {
    if (!s) {
        return nullptr;
    }
    SurfacePtr from(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0));
    SurfacePtr to(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!from || !to || SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) != 0) {
        return nullptr;
    }
    return to;
}

}  // namespace

int SpriteCache::quantise(int pixels) {
    int step = 4;
    while (step < kMaxRaster) {
        if (pixels <= step) {
            return step;
        }
        int between = step + step / 2;
        if (pixels <= between) {
            return between;
        }
        step *= 2;
    }
    return kMaxRaster;
}

SDL_Texture* SpriteCache::texture(const Sprite& sprite, int w, int h) {
    Key key{&sprite, quantise(std::max(w, 1)), quantise(std::max(h, 1))};
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        if (it->second.life.lock() == sprite.lifeToken()) {
            it->second.lastUsed = frame_;
            return it->second.texture.get();
        }
        entries_.erase(it);  // an older sprite that lived at the same address
    }
    // A failed raster is kept as null too, so a bad SVG is not rasterised again every frame.
    SurfacePtr raster = sprite.rasterise(std::get<1>(key), std::get<2>(key));
    ++rasterisations_;
    Entry e{sprite.lifeToken(), uploadTexture(renderer_, raster.get()), frame_, {}, {}};
    if (direct_ && raster) {
        // Kept in the target's format: exact sizes are cut from it (see exactEntry).
        e.surface.reset(SDL_ConvertSurfaceFormat(raster.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    SDL_Texture* out = e.texture.get();
    entries_[key] = std::move(e);
    return out;
}

const Raster* SpriteCache::scaledRaster(const Sprite& sprite, int w, int h) {
    if (!direct_ || !texture(sprite, w, h)) {
        return nullptr;
    }
    Entry& e = entries_.at(Key{&sprite, quantise(std::max(w, 1)), quantise(std::max(h, 1))});
    if (e.raster.pixels.empty() && e.surface) {
        e.raster = premultipliedRaster(e.surface.get());
    }
    return e.raster.pixels.empty() ? nullptr : &e.raster;
}

SDL_Texture* SpriteCache::exact(const Sprite& sprite, int w, int h) {
    Entry* e = exactEntry(sprite, w, h);
    return e ? e->texture.get() : nullptr;
}

const Raster* SpriteCache::exactRaster(const Sprite& sprite, int w, int h) {
    Entry* e = exactEntry(sprite, w, h);
    return e && !e->raster.pixels.empty() ? &e->raster : nullptr;
}

SpriteCache::Entry* SpriteCache::exactEntry(const Sprite& sprite, int w, int h) {
    int largest = direct_ ? kMaxDirect : kMaxRaster;
    if (w < 1 || h < 1 || w > largest || h > largest) {
        return nullptr;
    }
    // The rasteriser keeps the picture's aspect: a size off it by more than rounding (a
    // stretched sprite) is stretched once into the raster, or for a texture left to the
    // scaled copy.
    double nw = sprite.nativeWidth(), nh = sprite.nativeHeight();
    if (nw <= 0 || nh <= 0) {
        return nullptr;
    }
    double k = std::max(w / nw, h / nh);
    bool stretched = nw * k - w > 1.5 || nh * k - h > 1.5;
    if (stretched && (!direct_ || nw * k > kMaxDirect || nh * k > kMaxDirect)) {
        return nullptr;
    }
    Key key{&sprite, w, h};
    auto it = exact_.find(key);
    if (it != exact_.end()) {
        if (it->second.life.lock() == sprite.lifeToken()) {
            it->second.lastUsed = frame_;
            return &it->second;
        }
        exact_.erase(it);
    }
    // Worth a raster once the size has held for a frame; a sprite that got another size
    // lately is animating (a pulse, a zoom) and must hold its size for longer.
    Asked& asked = asked_[key];
    if (asked.last + 1 < frame_ || asked.last == 0) {
        asked.first = frame_;
    }
    asked.last = frame_;
    // A pixel either way is rounding (tiles at a fractional size), not animation.
    auto made = lastExact_.find(&sprite);
    bool animating = made != lastExact_.end() && frame_ - made->second.frame < kAnimatingFrames &&
                     (std::abs(made->second.w - w) > 1 || std::abs(made->second.h - h) > 1);
    if (frame_ - asked.first < (animating ? kSteadyFrames : 1) ||
        exactThisFrame_ >= kExactRastersPerFrame ||
        (exactThisFrame_ > 0 && exactPixelsThisFrame_ + w * h > kExactPixelsPerFrame)) {
        return nullptr;
    }
    ++exactThisFrame_;
    exactPixelsThisFrame_ += w * h;
    asked_.erase(key);
    lastExact_[&sprite] = Made{frame_, w, h};
    Entry e{sprite.lifeToken(), nullptr, frame_, {}, {}};
    // Covering w x h at least; the sliver past it (under a pixel and a half) is cut.
    int rw = std::max(w, static_cast<int>(std::ceil(nw * k - 1e-3)));
    int rh = std::max(h, static_cast<int>(std::ceil(nh * k - 1e-3)));
    if (direct_) {
        // From the quantised raster drawn so far when there is one: resampling it takes a
        // fraction of an SVG raster's time (a 1000 x 200 ramp: milliseconds, a frame's spike)
        // and looks as the scaled copy did.
        SurfacePtr raster;
        auto q = entries_.find(Key{&sprite, quantise(w), quantise(h)});
        if (q != entries_.end() && q->second.surface &&
            q->second.life.lock() == sprite.lifeToken()) {
            raster = stretchedContent(q->second.surface.get(), sprite, w, h);
        }
        if (!raster) {
            raster = sprite.rasterise(rw, rh);
            ++rasterisations_;
            if (stretched) {
                raster = stretchedTo(raster.get(), w, h);
            }
        }
        e.raster = premultipliedRaster(raster.get());
        fitRaster(e.raster, w, h);
    } else {
        e.texture = rasterise(sprite, rw, rh);
    }
    return &(exact_[key] = std::move(e));
}

TexturePtr SpriteCache::rasterise(const Sprite& sprite, int w, int h) {
    SurfacePtr raster = sprite.rasterise(w, h);
    ++rasterisations_;
    return uploadTexture(renderer_, raster.get());
}

void SpriteCache::endFrame() {
    ++frame_;
    exactThisFrame_ = 0;
    exactPixelsThisFrame_ = 0;
    std::erase_if(entries_, [&](const auto& kv) {
        return kv.second.life.expired() || frame_ - kv.second.lastUsed > kUnusedFrames;
    });
    std::erase_if(exact_, [&](const auto& kv) {
        return kv.second.life.expired() || frame_ - kv.second.lastUsed > kUnusedExactFrames;
    });
    std::erase_if(asked_, [&](const auto& kv) { return frame_ - kv.second.last > 1; });
    std::erase_if(lastExact_,
                  [&](const auto& kv) { return frame_ - kv.second.frame >= kAnimatingFrames; });
}

}  // namespace engine
