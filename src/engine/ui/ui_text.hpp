#pragma once

#include <string>
#include <vector>

#include "engine/ui/text_layout.hpp"
#include "engine/ui/ui_anchor.hpp"
#include "engine/ui/ui_graphic.hpp"

namespace engine {

// A UTF-8 label in the object's rectangle, wrapped at its width. A text that does not fit its
// rectangle is drawn smaller (down to 60 %), so a longer translation stays inside its box. Fonts
// are looked up by name in the font table by the painter, which falls back to the CJK font for
// missing glyphs.
class UIText : public UIGraphic {
    RAGDRIVE_TYPE(UIText, UIGraphic)
public:
    static void reflect(TypeBuilder& t);

    std::string text;
    std::string font = "Default";
    int fontSize = 24;  // canvas units
    UiAnchor alignment = UiAnchor::middleCenter;
    bool wrap = true;
    float lineSpacing = 1.0f;
    // Legibility over the world.
    bool outline = false;
    bool shadow = false;
    Color effectColor{0, 0, 0, 0.75f};

    // The text as drawn: through the interface's translator when one is installed.
    const std::string& shownText() const;

    // Size in canvas units the text needs: its widest line, and all its lines at the rectangle's
    // width from the last layout.
    float preferredWidth() const;
    float preferredHeight() const;

    void draw(Painter& painter, const UiDrawState& state) override;

    // The painter style for a size in pixels.
    TextStyle style(int pixelSize, float alpha) const;

private:
    struct Lines {
        std::string text;
        std::string font;
        int size = 0;
        float maxWidth = -1.0f;
        std::vector<std::string> lines;
        std::vector<Vec2> sizes;
    };
    // Wrapped lines of `shown` (the text as drawn) for a pixel size and width, kept while
    // nothing changes.
    using Measure = std::function<Vec2(std::string_view)>;
    const Lines& lines(const std::string& shown, const Measure& measure, int size,
                       float maxWidth) const;
    float lineHeight(Vec2 measured, int size) const;
    // The block's size for a pixel size at the rectangle's width.
    Vec2 blockSize(const Lines& ls, int size) const;
    Vec2 measure(std::string_view line, const TextStyle& st) const;

    mutable Lines cache_;
    // The pixel size the text was shrunk to for a full size and box.
    struct Fit {
        std::string text;
        std::string font;
        int full = 0;
        Vec2 box;
        int px = 0;
    };
    Fit fit_;
};

}  // namespace engine
