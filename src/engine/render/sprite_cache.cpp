#include "engine/render/sprite_cache.hpp"

#include <algorithm>

#include "engine/render/sprite.hpp"

namespace engine {
namespace {

// About ten seconds at 60 frames per second.
constexpr uint64_t kUnusedFrames = 600;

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
    SurfacePtr raster = sprite.rasterise(std::get<1>(key), std::get<2>(key));
    ++rasterisations_;
    // A failed raster is kept as null too, so a bad SVG is not rasterised again every frame.
    TexturePtr tex(raster ? SDL_CreateTextureFromSurface(renderer_, raster.get()) : nullptr);
    if (tex) {
        SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
    }
    SDL_Texture* out = tex.get();
    entries_[key] = Entry{sprite.lifeToken(), std::move(tex), frame_};
    return out;
}

void SpriteCache::endFrame() {
    ++frame_;
    std::erase_if(entries_, [&](const auto& kv) {
        return kv.second.life.expired() || frame_ - kv.second.lastUsed > kUnusedFrames;
    });
}

}  // namespace engine
