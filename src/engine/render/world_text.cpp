/*
 * Draws text as a block of lines centred on its object, each line a cached texture rasterised near
 * its screen size, then stretched slightly and turned about the object.
 */
#include "engine/render/world_text.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/render/font_cache.hpp"
#include "engine/render/text_textures.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

void WorldText::reflect(TypeBuilder& b) {
    b.field("text", &WorldText::text_);
    b.field("font", &WorldText::font_);
    b.field("fontSize", &WorldText::fontSize_);
    b.field("characterSize", &WorldText::characterSize_);
    b.field("color", &WorldText::color_);
}

void WorldText::draw(DrawContext& ctx) {
    SDL_Color tint = toSdlColor(combineTints(color_, materialColor_));
    if (text_.empty() || tint.a == 0 || fontSize_ <= 0) {
        return;
    }
    ScreenAxes axes = screenAxes(transform(), ctx.view);
    float lineWorld = fontSize_ * characterSize_ / 100.0f;
    // The y axis alone sets the size, so uneven scale does not stretch the letters; the x axis
    // gives only the angle.
    float scale = axes.y.length();
    float px = lineWorld * scale;
    // Also stops a zero or negative characterSize.
    if (px < 1.0f) {
        return;
    }
    // Rasterise at the size on screen so the text stays sharp as the camera zooms.
    int size = std::clamp(static_cast<int>(std::lround(px)), 1, FontCache::kMaxSize);
    // Makes up for the whole-number size: 40.4 pixels rasterise at 40 and k is 1.01. Past kMaxSize
    // it does the rest of the enlarging.
    float k = px / size;
    float angle = std::atan2(axes.x.y, axes.x.x) * kRad2Deg;
    // Lines stack downwards, centred on the object.
    std::vector<std::string_view> lines;
    std::string_view rest = text_;
    // Empty pieces are kept: "a\n\nb" gives three lines, and a trailing newline adds an empty last
    // one.
    while (true) {
        size_t nl = rest.find('\n');
        lines.push_back(rest.substr(0, nl));
        if (nl == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(nl + 1);
    }
    float total = 0.0f;
    std::vector<TextTextures::Line> rendered;
    for (std::string_view l : lines) {
        rendered.push_back(ctx.texts->line(font_, size, l));
        total += rendered.back().h * k;
    }
    float y = -total * 0.5f;
    for (const TextTextures::Line& l : rendered) {
        float w = l.w * k;
        float h = l.h * k;
        if (l.texture) {
            SDL_FRect dst{axes.origin.x - w * 0.5f, axes.origin.y + y, w, h};
            // Relative to dst, this is the object's position, so the lines turn together as one
            // block.
            SDL_FPoint center{w * 0.5f, -y};
            SDL_SetTextureColorMod(l.texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(l.texture, tint.a);
            SDL_RenderCopyExF(ctx.sdl, l.texture, nullptr, &dst, angle, &center, SDL_FLIP_NONE);
        }
        // Advances for lines without a texture too, which keeps blank lines as gaps.
        y += h;
    }
}

}  // namespace engine
