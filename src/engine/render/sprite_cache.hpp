#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "engine/render/direct_blit.hpp"
#include "engine/render/sdl_handles.hpp"

namespace engine {

class Sprite;

// Rasters of sprites as textures of one SDL renderer, one per sprite and quantised size, so a
// sprite drawn at slowly changing sizes (a zooming camera) rasterises only a few times.
class SpriteCache {
public:
    explicit SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Sizes snap up to 2^n or 1.5 x 2^n pixels, between 4 and kMaxRaster.
    static int quantise(int pixels);
    static constexpr int kMaxRaster = 2048;

    // A texture of `sprite` for drawing at about w x h pixels; null when it cannot be made.
    SDL_Texture* texture(const Sprite& sprite, int w, int h);

    // A texture of exactly w x h pixels, to be copied without scaling. Null while the size is
    // new (a zooming camera asks for another size every frame, and a raster per frame would
    // cost more than the scaled copy it saves), once this frame's rasters are spent, or when
    // it cannot be made, or when w x h is off the picture's aspect by more than rounding:
    // callers draw the quantised texture then. The texture may run a sliver past w x h: copy
    // its top left w x h.
    SDL_Texture* exact(const Sprite& sprite, int w, int h);
    static constexpr int kExactRastersPerFrame = 4;
    // Exact rasters on a direct target may be larger than textures (a sky over the view).
    static constexpr int kMaxDirect = 4096;

    // Drawing straight into a software target: exact sizes are kept as rasters for
    // blendRaster instead of textures, and copies land inside `clip` (the viewport).
    void setDirectTarget(SDL_Surface* target, const SDL_Rect& clip) {
        direct_ = target;
        directClip_ = clip;
    }
    SDL_Surface* directTarget() const { return direct_; }
    const SDL_Rect& directClip() const { return directClip_; }
    // As exact, for a direct target.
    const Raster* exactRaster(const Sprite& sprite, int w, int h);
    // The quantised raster for about w x h pixels, premultiplied, for a direct target's scaled
    // copies; null when it cannot be made.
    const Raster* scaledRaster(const Sprite& sprite, int w, int h);

    // Once per frame: drops rasters of sprites that are gone and those unused for a while.
    void endFrame();
    void clear() {
        entries_.clear();
        exact_.clear();
        asked_.clear();
        lastExact_.clear();
    }

    size_t size() const { return entries_.size(); }
    size_t exactSize() const { return exact_.size(); }  // exact rasters and textures held
    // How many times an SVG was rasterised (for tests and benchmarks).
    uint64_t rasterisations() const { return rasterisations_; }

private:
    struct Entry {
        std::weak_ptr<const char> life;
        TexturePtr texture;
        uint64_t lastUsed = 0;
        Raster raster;       // exact sizes on a direct target; quantised ones once scaled
        SurfacePtr surface;  // quantised sizes on a direct target: the raster, ARGB8888
    };
    using Key = std::tuple<const Sprite*, int, int>;

    TexturePtr rasterise(const Sprite& sprite, int w, int h);
    Entry* exactEntry(const Sprite& sprite, int w, int h);

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    std::map<Key, Entry> exact_;
    struct Asked {
        uint64_t first = 0;  // first of the frames running that asked for this size
        uint64_t last = 0;
    };
    std::map<Key, Asked> asked_;  // exact sizes not rasterised yet
    struct Made {
        uint64_t frame = 0;
        int w = 0;
        int h = 0;
    };
    std::map<const Sprite*, Made> lastExact_;  // each sprite's last exact raster
    int exactThisFrame_ = 0;
    int exactPixelsThisFrame_ = 0;
    SDL_Surface* direct_ = nullptr;
    SDL_Rect directClip_{};
    uint64_t frame_ = 1;  // 0 marks "never" in Asked
    uint64_t rasterisations_ = 0;
};

}  // namespace engine
