#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/render/direct_blit.hpp"
#include "engine/render/sdl_handles.hpp"

namespace engine {

class FontCache;

// Rendered lines of text as white textures of one SDL renderer, tinted when drawn. Counters
// and timers change their text often, so lines unused for a moment are dropped.
class TextTextures {
public:
    TextTextures(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}

    struct Line {
        SDL_Texture* texture = nullptr;  // null for an empty line
        int w = 0;
        int h = 0;
        const Raster* raster = nullptr;  // with a direct target (see setDirect)
    };
    Line line(std::string_view font, int size, std::string_view utf8);
    FontCache& fonts() { return fonts_; }

    // Lines made from now on also keep a premultiplied raster, for drawing with blendRaster.
    void setDirect(bool direct) { direct_ = direct; }

    void endFrame();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        TexturePtr texture;
        int w = 0;
        int h = 0;
        uint64_t lastUsed = 0;
        Raster raster;
    };
    using Key = std::tuple<std::string, int, std::string>;

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::map<Key, Entry, std::less<>> entries_;
    uint64_t frame_ = 0;
    bool direct_ = false;
};

}  // namespace engine
