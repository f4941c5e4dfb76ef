#include "engine/render/text_textures.hpp"

#include "engine/render/font_cache.hpp"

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
            e.texture.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
            e.w = s->w;
            e.h = s->h;
            if (e.texture) {
                SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(e.texture.get(), SDL_ScaleModeLinear);
            }
        } else {
            int w = 0;
            fonts_.measure(font, size, "", w, e.h);
        }
        it = entries_.emplace(std::move(key), std::move(e)).first;
    }
    it->second.lastUsed = frame_;
    return {it->second.texture.get(), it->second.w, it->second.h};
}

void TextTextures::endFrame() {
    ++frame_;
    std::erase_if(entries_,
                  [&](const auto& kv) { return frame_ - kv.second.lastUsed > kUnusedFrames; });
}

}  // namespace engine
