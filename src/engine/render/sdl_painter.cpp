/*
 * Turns images and styled text into SDL draw calls. An image becomes a scaled copy, a filled
 * rectangle or a triangle fan, depending on its sprite, fill and rotation. Text is split into
 * lines, whose layout is kept between frames, and each line is then aligned in its box. Where the
 * sprite cache offers a direct target surface, line rasters are blended straight onto its pixels,
 * after a flush of SDL's queued commands so that the draw order holds; otherwise textures are
 * copied through the renderer. Shadowed or outlined text first tries one composed raster per line
 * and falls back to a separate pass per offset.
 */
#include "engine/render/sdl_painter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/render/draw_context.hpp"
#include "engine/render/font_cache.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_cache.hpp"
#include "engine/render/text_textures.hpp"
#include "engine/render/world_sprite.hpp"

namespace engine {
namespace {

// Returns at least one piece, and keeps empty ones: "a\n" gives "a" and "". The views point into
// the caller's text, which must outlive them.
std::vector<std::string_view> splitLines(std::string_view s) {
    std::vector<std::string_view> out;
    while (true) {
        size_t nl = s.find('\n');
        out.push_back(s.substr(0, nl));
        if (nl == std::string_view::npos) {
            return out;
        }
        s.remove_prefix(nl + 1);
    }
}

// Pieces a line may break after: a word with its trailing spaces, or one CJK character (those
// break anywhere).
std::vector<std::string_view> breakTokens(std::string_view s) {
    std::vector<std::string_view> out;
    size_t start = 0;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how long a UTF-8 sequence is; a stray continuation byte counts as
        // one byte, so the loop moves on whatever the input.
        size_t len = c < 0x80           ? 1
                     : (c >> 5) == 0x6  ? 2
                     : (c >> 4) == 0xE  ? 3
                     : (c >> 3) == 0x1E ? 4
                                        : 1;
        // A sequence cut off by the end of the text must not carry i past it.
        len = std::min(len, s.size() - i);
        // Three- and four-byte sequences are U+0800 and up: CJK, kana, full-width punctuation.
        bool wide = len >= 3;
        if (wide) {
            // The word collected so far becomes its own token before the wide character does.
            if (i > start) {
                out.push_back(s.substr(start, i - start));
            }
            out.push_back(s.substr(i, len));
            i += len;
            start = i;
            continue;
        }
        i += len;
        // Only the last space of a run ends a token, so "ab  cd" gives "ab  " and "cd".
        if (c == ' ' && (i >= s.size() || s[i] != ' ')) {
            out.push_back(s.substr(start, i - start));
            start = i;
        }
    }
    if (start < s.size()) {
        out.push_back(s.substr(start));
    }
    return out;
}

// The largest rect of the sprite's aspect inside `r`, centred.
ScreenRect fitAspect(const ScreenRect& r, const Sprite& s) {
    // For a square sprite in a 200 x 100 rect, 2 is more than 1, so the width shrinks to 100 and x
    // moves right by 50.
    float aspect = static_cast<float>(s.nativeWidth()) / static_cast<float>(s.nativeHeight());
    ScreenRect out = r;
    if (r.w / r.h > aspect) {
        out.w = r.h * aspect;
        out.x = r.x + (r.w - out.w) * 0.5f;
    } else {
        out.h = r.w / aspect;
        out.y = r.y + (r.h - out.h) * 0.5f;
    }
    return out;
}

// Where a ray from the centre of a w x h rect at `radians` (screen angles) meets its border,
// in rect-local pixels.
Vec2 borderPoint(float w, float h, float radians) {
    float dx = std::cos(radians);
    float dy = std::sin(radians);
    float hw = w * 0.5f;
    float hh = h * 0.5f;
    // kx and ky are the distances along the ray to the vertical and horizontal edges; the shorter
    // one is met first. A nearly parallel ray gets a huge distance instead of a division by zero.
    // At 0 radians in a 200 x 100 rect, kx is 100 and the result is (200, 50).
    float kx = std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e30f;
    float ky = std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e30f;
    // The edge it meets gets its exact coordinate, so neighbouring triangles leave no seam.
    if (kx <= ky) {
        return {dx > 0 ? w : 0.0f, hh + dy * kx};
    }
    return {hw + dx * ky, dy > 0 ? h : 0.0f};
}

}  // namespace

void SdlPainter::drawImage(const ImageDraw& d) {
    SDL_Color c = toSdlColor(d.color);
    ScreenRect r = d.rect;
    // The size limit also comes before the rounding to int further down, so an enormous rect never
    // reaches the texture request.
    if (c.a == 0 || r.w <= 0.0f || r.h <= 0.0f || r.w > kMaxDrawSize || r.h > kMaxDrawSize) {
        return;
    }
    SDL_Texture* tex = nullptr;
    if (d.sprite) {
        if (d.preserveAspect) {
            r = fitAspect(r, *d.sprite);
        }
        bool whole = d.fill == FillMethod::none || d.fillAmount >= 1.0f;
        // A complete, almost unrotated sprite can take the upright copy; when that reports false,
        // nothing is finished yet and the texture path below takes over.
        if (whole && nearlyUpright(d.rotationDegrees, r.w, r.h) &&
            copyUpright(sdl_, sprites_, *d.sprite, SDL_FRect{r.x, r.y, r.w, r.h}, c)) {
            return;
        }
        tex = sprites_.texture(*d.sprite, static_cast<int>(std::lround(r.w)),
                               static_cast<int>(std::lround(r.h)));
        if (!tex) {
            return;
        }
        // Colour and alpha mods stay on a texture after a draw, so both are set anew here rather
        // than inherited from the previous user.
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
    }
    float amount = d.fill == FillMethod::none ? 1.0f : std::clamp(d.fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) {
        return;
    }
    float angle = -d.rotationDegrees;  // interface angles turn anticlockwise on screen

    // A full radial fill skips the fan: it falls through to the rectangle code below, where the
    // fractions stay at the whole rect.
    if (d.fill == FillMethod::radial360 && amount < 1.0f) {
        // From the bottom, clockwise; from the end turns the other way.
        constexpr float kPi = std::numbers::pi_v<float>;
        float dir = d.fillFromEnd ? -1.0f : 1.0f;
        // With y pointing down, a quarter turn is the bottom of the rect, and growing angles run
        // clockwise on screen.
        float start = kPi * 0.5f;
        float sweep = 2.0f * kPi * amount;
        // Cuts are angles measured from the start in the direction of the fill. Corners inside the
        // sweep must be cuts too, or a triangle would slice straight across them. For half a
        // square going clockwise the cuts are 0, 45, 135 and 180 degrees, which cover the left
        // half.
        std::vector<float> cuts{0.0f};
        float corners[4] = {std::atan2(r.h, r.w), std::atan2(r.h, -r.w), std::atan2(-r.h, -r.w),
                            std::atan2(-r.h, r.w)};
        for (float corner : corners) {
            // Adding two full turns keeps the value positive, since fmod would otherwise return a
            // negative remainder; the result lies from 0 up to one full turn.
            float t = std::fmod((corner - start) * dir + 4.0f * kPi, 2.0f * kPi);
            if (t > 0.0f && t < sweep) {
                cuts.push_back(t);
            }
        }
        cuts.push_back(sweep);
        std::sort(cuts.begin(), cuts.end());
        // The centre comes first because drawFan uses point 0 as the hub of all its triangles.
        std::vector<Vec2> local{{r.w * 0.5f, r.h * 0.5f}};
        for (float t : cuts) {
            local.push_back(borderPoint(r.w, r.h, start + dir * t));
        }
        std::vector<Vec2> uv;
        for (Vec2 p : local) {
            // Texture coordinates follow the position in the rect, so a partial fill reveals the
            // picture without stretching it.
            uv.push_back({p.x / r.w, p.y / r.h});
        }
        if (tex) {
            // The software renderer ignores a texture's colour mod for geometry: the tint goes
            // on the vertices instead.
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
        }
        drawFan(tex, r, angle, c, local, uv);
        return;
    }

    // Horizontal fills grow from the left and vertical ones from the bottom, unless from the end.
    float x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = 1.0f;  // fractions of the rect, y down
    // At an amount of 0.25 a horizontal fill covers x from 0 to 0.25, or from 0.75 to 1 when it
    // starts from the end; a vertical one covers y from 0.75 to 1, or from 0 to 0.25.
    if (d.fill == FillMethod::horizontal) {
        (d.fillFromEnd ? x0 : x1) = d.fillFromEnd ? 1.0f - amount : amount;
    } else if (d.fill == FillMethod::vertical) {
        (d.fillFromEnd ? y1 : y0) = d.fillFromEnd ? amount : 1.0f - amount;
    }
    SDL_FRect dst{r.x + x0 * r.w, r.y + y0 * r.h, (x1 - x0) * r.w, (y1 - y0) * r.h};
    // The pivot is the middle of the full rect, expressed relative to the filled part, so a
    // partial fill turns with the whole image. For the last quarter of a 100 pixel wide rect, dst
    // starts at 75 and the pivot's x is 50 - 75 = -25.
    SDL_FPoint center{r.x + r.w * 0.5f - dst.x, r.y + r.h * 0.5f - dst.y};
    if (tex) {
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        // The source is cut by the same fractions as the destination, and its size never rounds
        // down to zero.
        SDL_Rect src{static_cast<int>(std::lround(x0 * tw)), static_cast<int>(std::lround(y0 * th)),
                     std::max(1, static_cast<int>(std::lround((x1 - x0) * tw))),
                     std::max(1, static_cast<int>(std::lround((y1 - y0) * th)))};
        if (nearlyUpright(angle, dst.w, dst.h)) {
            SDL_RenderCopyF(sdl_, tex, &src, &dst);  // a scaled copy, no rotation pass
        } else {
            SDL_RenderCopyExF(sdl_, tex, &src, &dst, angle, &center, SDL_FLIP_NONE);
        }
    } else if (std::abs(angle) < 1e-3f) {
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(sdl_, &dst);
    } else {
        // A turned flat colour has no texture to copy, so its four corners go through the fan. The
        // uv list is unused for colour but must still match the points in length.
        std::vector<Vec2> local{{dst.x - r.x, dst.y - r.y},
                                {dst.x - r.x + dst.w, dst.y - r.y},
                                {dst.x - r.x + dst.w, dst.y - r.y + dst.h},
                                {dst.x - r.x, dst.y - r.y + dst.h}};
        drawFan(nullptr, r, angle, c, local, std::vector<Vec2>(4));
    }
}

// Points are local to r and turn about its middle; positive degrees go clockwise on screen. The
// caller supplies one uv for each point, in the same order.
void SdlPainter::drawFan(SDL_Texture* tex, const ScreenRect& r, float degrees, SDL_Color c,
                         const std::vector<Vec2>& local, const std::vector<Vec2>& uv) {
    if (local.size() < 3) {
        return;
    }
    float rad = degrees * kDeg2Rad;
    float cs = std::cos(rad);
    float sn = std::sin(rad);
    Vec2 mid{r.w * 0.5f, r.h * 0.5f};
    // The vertex and index buffers are members so that their storage is reused from one call to
    // the next.
    verts_.clear();
    for (size_t i = 0; i < local.size(); ++i) {
        Vec2 p = local[i] - mid;
        Vec2 q{r.x + mid.x + p.x * cs - p.y * sn, r.y + mid.y + p.x * sn + p.y * cs};
        // SDL refuses the whole call over a uv a rounding error outside 0..1.
        SDL_FPoint t{std::clamp(uv[i].x, 0.0f, 1.0f), std::clamp(uv[i].y, 0.0f, 1.0f)};
        verts_.push_back(SDL_Vertex{{q.x, q.y}, c, t});
    }
    indices_.clear();
    // Each triangle joins point 0 to two neighbouring points: four points give (0, 1, 2) and (0,
    // 2, 3).
    for (int i = 1; i + 1 < static_cast<int>(local.size()); ++i) {
        indices_.insert(indices_.end(), {0, i, i + 1});
    }
    SDL_RenderGeometry(sdl_, tex, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

std::vector<std::string> SdlPainter::layoutLines(std::string_view utf8, const TextStyle& style,
                                                 float width) {
    std::vector<std::string> out;
    for (std::string_view para : splitLines(utf8)) {
        if (!style.wrap || width <= 0.0f) {
            out.emplace_back(para);
            continue;
        }
        // Trailing spaces do not count towards the width, so a word is not pushed to the next line
        // merely because of the space after it.
        auto fits = [&](const std::string& s) {
            int w = 0, h = 0;
            std::string_view trimmed = s;
            while (!trimmed.empty() && trimmed.back() == ' ') {
                trimmed.remove_suffix(1);
            }
            texts_.fonts().measure(style.font, style.size, trimmed, w, h);
            return static_cast<float>(w) <= width;
        };
        auto pushTrimmed = [&](std::string s) {
            while (!s.empty() && s.back() == ' ') {
                s.pop_back();
            }
            out.push_back(std::move(s));
        };
        std::string line;
        for (std::string_view token : breakTokens(para)) {
            std::string candidate = line + std::string(token);
            // An empty line accepts any token, even one that is too wide: a long word overflows on
            // its own line instead of being split.
            if (line.empty() || fits(candidate)) {
                line = std::move(candidate);
                continue;
            }
            pushTrimmed(std::move(line));
            // Spaces at the point of a wrap are dropped, so the new line starts flush. If only
            // "ab" fits, "ab cd" becomes "ab" and "cd".
            size_t lead = token.find_first_not_of(' ');
            line = lead == std::string_view::npos ? std::string() : std::string(token.substr(lead));
        }
        // The last line is pushed even when empty, which keeps blank lines of the text in the
        // layout.
        pushTrimmed(std::move(line));
    }
    return out;
}

void SdlPainter::drawLines(const std::vector<std::string>& text, const ScreenRect& box,
                           const TextStyle& style, Vec2 offset, Color color) {
    SDL_Color c = toSdlColor(color);
    if (c.a == 0) {
        return;
    }
    // All lines are fetched before any is drawn, because middle and bottom alignment need the
    // total height.
    std::vector<TextTextures::Line> lines;
    float total = 0.0f;
    for (const std::string& l : text) {
        lines.push_back(texts_.line(style.font, style.size, l));
        total += static_cast<float>(lines.back().h);
    }
    float y = box.y;
    if (style.vAlign == VAlign::middle) {
        y += (box.h - total) * 0.5f;
    } else if (style.vAlign == VAlign::bottom) {
        y += box.h - total;
    }
    for (const TextTextures::Line& l : lines) {
        float x = box.x;
        if (style.hAlign == HAlign::center) {
            x += (box.w - l.w) * 0.5f;
        } else if (style.hAlign == HAlign::right) {
            x += box.w - l.w;
        }
        SDL_Surface* target = sprites_.directTarget();
        if (l.raster && target) {
            // Draw commands still queued in SDL must reach the surface first, or they would later
            // land on top of this text.
            SDL_RenderFlush(sdl_);
            const SDL_Rect& clip = sprites_.directClip();
            // Text positions are relative to the view, while the surface is addressed from its own
            // corner, hence the clip origin is added.
            blendRaster(target, clip, clip.x + static_cast<int>(std::lround(x + offset.x)),
                        clip.y + static_cast<int>(std::lround(y + offset.y)), *l.raster, c);
        } else if (l.texture) {
            // Whole pixels keep glyphs sharp.
            SDL_Rect dst{static_cast<int>(std::lround(x + offset.x)),
                         static_cast<int>(std::lround(y + offset.y)), l.w, l.h};
            SDL_SetTextureColorMod(l.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(l.texture, c.a);
            SDL_RenderCopy(sdl_, l.texture, nullptr, &dst);
        }
        y += static_cast<float>(l.h);
    }
}

void SdlPainter::drawText(std::string_view utf8, const ScreenRect& box, const TextStyle& style) {
    if (utf8.empty() || style.size <= 0) {
        return;
    }
    // Wrapping measures the text piece by piece: keep the result for the frames that follow.
    auto key = std::make_tuple(style.font, style.size, std::string(utf8),
                               style.wrap ? static_cast<int>(box.w) : -1);
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        if (layouts_.size() >= kMaxLayouts) {
            layouts_.clear();
        }
        it = layouts_.emplace(key, layoutLines(utf8, style, box.w)).first;
    }
    const std::vector<std::string>& lines = it->second;
    // The effect distance grows with the text size but is at least one pixel: size 12 gives 1 and
    // size 48 gives 2.
    float d = std::max(1.0f, std::round(style.size / 20.0f));
    // A false result means nothing has been drawn, so the passes below can start from scratch,
    // from back to front: shadow, outline, then face.
    if ((style.shadow || style.outline) &&
        drawEffectLines(lines, box, style, static_cast<int>(d))) {
        return;
    }
    if (style.shadow) {
        drawLines(lines, box, style, {d, d}, style.effectColor);
    }
    if (style.outline) {
        const Vec2 around[8] = {{-d, -d}, {0, -d}, {d, -d}, {-d, 0},
                                {d, 0},   {-d, d}, {0, d},  {d, d}};
        for (Vec2 o : around) {
            drawLines(lines, box, style, o, style.effectColor);
        }
    }
    drawLines(lines, box, style, {}, style.color);
}

namespace {

uint32_t argb(SDL_Color c) {
    // Packs a colour into one number for the cache key, alpha in the top byte: opaque red becomes
    // 0xFFFF0000.
    return (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

}  // namespace

// Composes shadow, outline and face of one line into a single raster with the colours baked in, or
// finds it in the cache. Returns null when the line has no raster or the canvas cannot be made.
const Raster* SdlPainter::effectLine(const TextStyle& style, const std::string& line, int d) {
    const SDL_Color face = toSdlColor(style.color);
    const SDL_Color effect = toSdlColor(style.effectColor);
    // Everything that changes the pixels belongs in the key; shadow and outline are bits 1 and 2,
    // so the four combinations stay apart.
    EffectKey key{
        style.font, style.size,  line, d, (style.shadow ? 1 : 0) | (style.outline ? 2 : 0),
        argb(face), argb(effect)};
    if (auto it = effects_.find(key); it != effects_.end()) {
        return &it->second;
    }
    TextTextures::Line l = texts_.line(style.font, style.size, line);
    if (!l.raster) {
        return nullptr;
    }
    // The face at (d, d); the outline around it and the shadow down and right, d away.
    SurfacePtr canvas(
        SDL_CreateRGBSurfaceWithFormat(0, l.w + 2 * d, l.h + 2 * d, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas) {
        return nullptr;
    }
    SDL_FillRect(canvas.get(), nullptr, 0);
    const SDL_Rect all{0, 0, canvas->w, canvas->h};
    if (style.shadow) {
        blendRaster(canvas.get(), all, 2 * d, 2 * d, *l.raster, effect);
    }
    if (style.outline) {
        // Steps of d visit -d, 0 and d, which makes eight copies around the skipped centre. d must
        // be at least 1, or the loops would never advance.
        for (int oy = -d; oy <= d; oy += d) {
            for (int ox = -d; ox <= d; ox += d) {
                if (ox != 0 || oy != 0) {
                    blendRaster(canvas.get(), all, d + ox, d + oy, *l.raster, effect);
                }
            }
        }
    }
    blendRaster(canvas.get(), all, d, d, *l.raster, face);
    if (effects_.size() >= kMaxLayouts) {
        effects_.clear();  // counters and timers make new lines all the time
    }
    Raster out;
    out.w = canvas->w;
    out.h = canvas->h;
    const auto* px = static_cast<const uint32_t*>(canvas->pixels);
    for (int y = 0; y < out.h; ++y) {
        // A surface row may be longer than its visible pixels, so rows are found by pitch (in
        // bytes, four per pixel) and copied without the padding.
        const uint32_t* row = px + static_cast<size_t>(y) * (canvas->pitch / 4);
        out.pixels.insert(out.pixels.end(), row, row + out.w);
    }
    measureRowSpans(out);
    return &(effects_[key] = std::move(out));
}

// Draws all lines from composed rasters, or returns false before touching the target so that the
// caller can use separate passes.
bool SdlPainter::drawEffectLines(const std::vector<std::string>& text, const ScreenRect& box,
                                 const TextStyle& style, int d) {
    SDL_Surface* target = sprites_.directTarget();
    // With an invisible face the effects may still show; the separate passes handle that case.
    if (!target || toSdlColor(style.color).a == 0) {
        return false;
    }
    struct Placed {
        const Raster* raster;
        float x, y;
    };
    std::vector<Placed> placed;
    float total = 0.0f;
    for (const std::string& l : text) {
        const TextTextures::Line line = texts_.line(style.font, style.size, l);
        // Until the alignment loop below, x holds the line's width and y its offset from the top
        // of the text block.
        placed.push_back(
            {line.raster ? effectLine(style, l, d) : nullptr, static_cast<float>(line.w), total});
        // One line that cannot be composed sends the whole text to the fallback, so the two
        // methods are not mixed.
        if (line.raster && !placed.back().raster) {
            return false;
        }
        total += static_cast<float>(line.h);
    }
    float top = box.y;
    if (style.vAlign == VAlign::middle) {
        top += (box.h - total) * 0.5f;
    } else if (style.vAlign == VAlign::bottom) {
        top += box.h - total;
    }
    for (Placed& p : placed) {
        const float w = p.x;
        p.x = box.x;
        if (style.hAlign == HAlign::center) {
            p.x += (box.w - w) * 0.5f;
        } else if (style.hAlign == HAlign::right) {
            p.x += box.w - w;
        }
        p.y += top;
        // Whole-pixel offsets round with the line only on this side of the origin.
        if (p.raster && (p.x < static_cast<float>(d) || p.y < static_cast<float>(d))) {
            // lround rounds halves away from zero: for x = 0.5 and d = 1, lround(0.5) - 1 is 0,
            // but lround(-0.5) is -1. Near the origin the separate passes therefore take over.
            return false;
        }
    }
    SDL_RenderFlush(sdl_);
    const SDL_Rect& clip = sprites_.directClip();
    for (const Placed& p : placed) {
        if (p.raster) {
            // The face sits at (d, d) inside the raster, so the raster starts d earlier. White
            // leaves the baked colours as they are.
            blendRaster(target, clip, clip.x + static_cast<int>(std::lround(p.x)) - d,
                        clip.y + static_cast<int>(std::lround(p.y)) - d, *p.raster,
                        SDL_Color{255, 255, 255, 255});
        }
    }
    return true;
}

// Breaks only at newlines and ignores style.wrap: the width is that of the widest line, the height
// the sum of all lines.
Vec2 SdlPainter::measureText(std::string_view utf8, const TextStyle& style) {
    Vec2 size;
    for (std::string_view l : splitLines(utf8)) {
        TextTextures::Line line = texts_.line(style.font, style.size, l);
        size.x = std::max(size.x, static_cast<float>(line.w));
        size.y += static_cast<float>(line.h);
    }
    return size;
}

}  // namespace engine
