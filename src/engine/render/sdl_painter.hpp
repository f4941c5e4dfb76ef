#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/direct_blit.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/sdl_handles.hpp"

namespace engine {

class SpriteCache;
class TextTextures;

// The screen-space painter over an SDL renderer, sharing the renderer's sprite rasters and
// fonts with the world.
class SdlPainter final : public Painter {
public:
    SdlPainter(SDL_Renderer* sdl, SpriteCache& sprites, TextTextures& texts)
        : sdl_(sdl), sprites_(sprites), texts_(texts) {}

    void setSize(int w, int h) {
        width_ = w;
        height_ = h;
    }
    int width() const override { return width_; }
    int height() const override { return height_; }
    void drawImage(const ImageDraw& image) override;
    void drawText(std::string_view utf8, const ScreenRect& box, const TextStyle& style) override;
    Vec2 measureText(std::string_view utf8, const TextStyle& style) override;

private:
    // Draws `verts` (rect-local pixels) as a triangle fan around verts[0], rotated about the
    // rect centre.
    void drawFan(SDL_Texture* tex, const ScreenRect& r, float degrees, SDL_Color c,
                 const std::vector<Vec2>& local, const std::vector<Vec2>& uv);
    // The lines to draw: the text's own lines, broken to `width` when the style wraps.
    std::vector<std::string> layoutLines(std::string_view utf8, const TextStyle& style,
                                         float width);
    void drawLines(const std::vector<std::string>& lines, const ScreenRect& box,
                   const TextStyle& style, Vec2 offset, Color color);
    // Shadowed or outlined lines on the direct target, each from one raster holding its
    // shadow, outline and face: nine blends a line become one. False (nothing drawn) where a
    // line is not on the direct target or starts left of or above the view.
    bool drawEffectLines(const std::vector<std::string>& lines, const ScreenRect& box,
                         const TextStyle& style, int d);
    const Raster* effectLine(const TextStyle& style, const std::string& line, int d);

    SDL_Renderer* sdl_;
    SpriteCache& sprites_;
    TextTextures& texts_;
    int width_ = 0;
    int height_ = 0;
    static constexpr size_t kMaxLayouts = 256;
    std::map<std::tuple<std::string, int, std::string, int>, std::vector<std::string>> layouts_;
    // Keyed by font, size, line, effect offset, effects and both colours (ARGB).
    using EffectKey = std::tuple<std::string, int, std::string, int, int, uint32_t, uint32_t>;
    std::map<EffectKey, Raster> effects_;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
};

}  // namespace engine
