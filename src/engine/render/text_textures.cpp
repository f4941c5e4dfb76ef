/*
 * Keeps rendered lines keyed by font, size and text, so one is rasterised and uploaded only when
 * its key is not held.
 */
#include "engine/render/text_textures.hpp"

#include "engine/render/font_cache.hpp"
#include "engine/render/texture_upload.hpp"

namespace engine {
namespace {

constexpr uint64_t kUnusedFrames = 120;

}  // namespace

TextTextures::Line TextTextures::line(std::string_view font, int size, std::string_view utf8) {
    Key key{std::string(font), size, std::string(utf8)};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Entry e;
        if (SurfacePtr s = fonts_.render(font, size, utf8)) {
            e.texture = uploadTexture(renderer_, s.get());
            if (direct_) {
                e.raster = premultipliedRaster(s.get());
            }
            e.w = s->w;
            e.h = s->h;
        } else {
            // Nothing was rendered: the entry keeps a null texture and zero width, but a height,
            // so a blank line still takes its room.
            int w = 0;
            fonts_.measure(font, size, "", w, e.h);
        }
        it = entries_.emplace(std::move(key), std::move(e)).first;
    }
    it->second.lastUsed = frame_;
    const Entry& e = it->second;
    // The pointers lead into the map's entry; adding other lines does not move it, but endFrame
    // may erase it.
    return {e.texture.get(), e.w, e.h, e.raster.pixels.empty() ? nullptr : &e.raster};
}

void TextTextures::endFrame() {
    ++frame_;
    // A line last used in frame 10 survives while frame_ is at most 130 and goes when it reaches
    // 131.
    std::erase_if(entries_,
                  [&](const auto& kv) { return frame_ - kv.second.lastUsed > kUnusedFrames; });
}

}  // namespace engine
