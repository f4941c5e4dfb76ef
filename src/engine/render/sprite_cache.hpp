#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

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

    // Once per frame: drops rasters of sprites that are gone and those unused for a while.
    void endFrame();
    void clear() { entries_.clear(); }

    size_t size() const { return entries_.size(); }
    // How many times an SVG was rasterised (for tests and benchmarks).
    uint64_t rasterisations() const { return rasterisations_; }

private:
    struct Entry {
        std::weak_ptr<const char> life;
        TexturePtr texture;
        uint64_t lastUsed = 0;
    };
    using Key = std::tuple<const Sprite*, int, int>;

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    uint64_t frame_ = 0;
    uint64_t rasterisations_ = 0;
};

}  // namespace engine
