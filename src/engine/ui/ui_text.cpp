/*
 * Draws a text label by choosing a pixel size, breaking the text into lines at that size and
 * painting them as one block placed by the alignment. draw() scales fontSize to pixels, lines()
 * wraps and measures, blockSize() adds up the result, and the size shrinks until the block fits.
 * Two caches carry work between frames: cache_ holds the last wrapped lines, fit_ the last size
 * chosen. The preferred sizes wrap afresh at fontSize and leave both caches alone.
 */
#include "engine/ui/ui_text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {
namespace {

// A factor below a quarter means left, above three quarters right, and anything between, such as
// 0.5, center.
HAlign hAlignOf(UiAnchor a) {
    float f = horizontalFactor(a);
    return f < 0.25f ? HAlign::left : f > 0.75f ? HAlign::right : HAlign::center;
}

}  // namespace

void UIText::reflect(TypeBuilder& t) {
    t.field("text", &UIText::text)
        .field("font", &UIText::font)
        .field("fontSize", &UIText::fontSize)
        .field("alignment", &UIText::alignment)
        .field("wrap", &UIText::wrap)
        .field("lineSpacing", &UIText::lineSpacing)
        .field("outline", &UIText::outline)
        .field("shadow", &UIText::shadow)
        .field("effectColor", &UIText::effectColor);
}

TextStyle UIText::style(int pixelSize, float alpha) const {
    TextStyle s;
    s.font = font;
    s.size = pixelSize;
    s.color = drawColor(alpha);
    s.hAlign = hAlignOf(alignment);
    s.vAlign = VAlign::middle;  // each line sits in a box of its own height
    s.outline = outline;
    s.shadow = shadow;
    s.effectColor = effectColor.clamped();
    // The effect colour fades with the given alpha: 0.75 at alpha 0.5 gives 0.375.
    s.effectColor.a *= std::clamp(alpha, 0.0f, 1.0f);
    return s;
}

const std::string& UIText::shownText() const {
    const UiSystem* ui = engine().module<UiSystem>();
    return ui ? ui->shownText(text) : text;
}

const UIText::Lines& UIText::lines(const std::string& shown, const Measure& measure, int size,
                                   float maxWidth) const {
    // A new cache_ has width -1, which neither 0 nor a real width matches, so the first call fills
    // it. Callers get a reference to cache_ itself, and a call with another key overwrites what
    // they hold.
    if (cache_.size == size && cache_.maxWidth == maxWidth && cache_.text == shown &&
        cache_.font == font) {
        return cache_;
    }
    cache_.text = shown;
    cache_.font = font;
    cache_.size = size;
    cache_.maxWidth = maxWidth;
    cache_.lines =
        wrapText(shown, maxWidth, [&](std::string_view line) { return measure(line).x; });
    cache_.sizes.clear();
    for (const std::string& l : cache_.lines) {
        cache_.sizes.push_back(measure(l));
    }
    return cache_;
}

float UIText::lineHeight(Vec2 measured, int size) const {
    // A line measured with no height takes the size instead: size 24 at spacing 1.5 gives 36.
    float h = measured.y > 0.0f ? measured.y : static_cast<float>(size);
    return h * lineSpacing;
}

Vec2 UIText::measure(std::string_view line, const TextStyle& st) const {
    // Game code asks for sizes at any time: measure without installing anything.
    const UiSystem* ui = engine().module<UiSystem>();
    return ui ? ui->measureText(line, st) : estimateTextSize(line, static_cast<float>(st.size));
}

float UIText::preferredWidth() const {
    TextStyle st = style(fontSize, 1.0f);
    float w = 0.0f;
    // Width 0 means no wrapping, as in draw(), so no measure function is passed.
    for (const std::string& l : wrapText(shownText(), 0.0f, {})) {
        w = std::max(w, measure(l, st).x);
    }
    return w;
}

float UIText::preferredHeight() const {
    TextStyle st = style(fontSize, 1.0f);
    const UIRect* r = getComponent<UIRect>();
    float maxWidth = r ? r->size().x : 0.0f;
    float h = 0.0f;
    auto measure = [&](std::string_view s) { return this->measure(s, st); };
    for (const std::string& l : wrapText(shownText(), wrap ? maxWidth : 0.0f,
                                         [&](std::string_view s) { return measure(s).x; })) {
        h += lineHeight(measure(l), fontSize);
    }
    return h;
}

Vec2 UIText::blockSize(const Lines& ls, int size) const {
    Vec2 block{0.0f, 0.0f};
    for (Vec2 s : ls.sizes) {
        block.x = std::max(block.x, s.x);
        block.y += lineHeight(s, size);
    }
    return block;
}

void UIText::draw(Painter& painter, const UiDrawState& state) {
    const int full =
        static_cast<int>(std::lround(static_cast<float>(fontSize) * state.pixelsPerUnit));
    if (text.empty() || full <= 0) {
        return;
    }
    TextStyle st = style(full, state.alpha);
    if (st.color.a <= 0.0f) {
        return;
    }
    // Shrink in steps until the text fits its width (and, wrapped, its height); a box too small
    // even at 60 % overflows as before. A rectangle of zero size is a label placed by its pivot.
    const bool fitBox = state.rect.w > 0.0f && state.rect.h > 0.0f;
    const int smallest = std::max(1, static_cast<int>(std::lround(full * 0.6f)));
    const Vec2 box{state.rect.w, state.rect.h};
    // Translated once per draw: the lines and the fit below both follow it.
    const std::string& shown = shownText();
    // A fit found earlier for the same text, font, full size and box skips the search.
    const bool known = fit_.full == full && fit_.box.x == box.x && fit_.box.y == box.y &&
                       fit_.text == shown && fit_.font == font;
    int px = known ? fit_.px : full;
    const Lines* ls = nullptr;
    for (;;) {
        // Set before lines(), because the measure callback reads st by reference. The loop breaks
        // before px changes again, so st and ls both match px afterwards.
        st.size = px;
        ls = &lines(
            shown, [&](std::string_view s) { return painter.measureText(s, st); }, px,
            wrap ? state.rect.w : 0.0f);
        if (known || !fitBox || px <= smallest) {
            break;
        }
        Vec2 need = blockSize(*ls, px);
        // One pixel over still counts as fitting; unwrapped text is judged by its width alone.
        if (need.x <= box.x + 1.0f && (!wrap || need.y <= box.y + 1.0f)) {
            break;
        }
        // Truncation lowers px by at least one per pass, so the loop ends. A full size of 36 has a
        // floor of 22 and tries 36, 33, 30, 27, 24 and 22.
        px = std::max(smallest, static_cast<int>(static_cast<float>(px) * 0.92f));
    }
    if (!known) {
        fit_ = Fit{shown, font, full, box, px};
    }
    float block = blockSize(*ls, px).y;
    // A 60-pixel block in a 100-pixel box at factor 0.5 starts 20 pixels in; a block taller than
    // the box gets a negative offset.
    float y = state.rect.y + (state.rect.h - block) * verticalFactor(alignment);
    for (size_t i = 0; i < ls->lines.size(); ++i) {
        float h = lineHeight(ls->sizes[i], px);
        // Blank lines paint nothing but still move y down.
        if (!ls->lines[i].empty()) {
            painter.drawText(ls->lines[i], ScreenRect{state.rect.x, y, state.rect.w, h}, st);
        }
        y += h;
    }
}

}  // namespace engine
