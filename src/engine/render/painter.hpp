#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.hpp"

namespace engine {

class Sprite;

// Axis-aligned rectangle in screen pixels, origin top-left, y down.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

struct TextStyle {
    std::string font = "Default";  // a name of the font table; falls back to the CJK font
    int size = 24;                 // pixels at the canvas scale
    Color color{1, 1, 1, 1};
    HAlign hAlign = HAlign::center;
    VAlign vAlign = VAlign::middle;
    bool outline = false;
    bool shadow = false;
    Color effectColor{0, 0, 0, 0.75f};
    // Break lines to fit the box width (at spaces, and between CJK characters).
    bool wrap = false;
};

// How an image is cut by its fill amount: horizontal grows from the left, vertical from the
// bottom, radial360 from the bottom clockwise; `fillFromEnd` starts from the other side
// (radial: turns anticlockwise).
enum class FillMethod { none, horizontal, vertical, radial360 };

struct ImageDraw {
    const Sprite* sprite = nullptr;  // null: a plain rectangle of `color`
    ScreenRect rect;
    Color color{1, 1, 1, 1};  // unclamped; clamped when drawn
    float rotationDegrees = 0.0f;
    FillMethod fill = FillMethod::none;
    float fillAmount = 1.0f;
    bool fillFromEnd = false;
    bool preserveAspect = false;
};

// Screen-space drawing, implemented by the renderer over SDL (window or software surface).
// The interface canvas draws itself through it after the world.
class Painter {
public:
    virtual ~Painter() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void drawImage(const ImageDraw& image) = 0;
    virtual void drawText(std::string_view utf8, const ScreenRect& box, const TextStyle& style) = 0;
    // Size in pixels the text takes on one line.
    virtual Vec2 measureText(std::string_view utf8, const TextStyle& style) = 0;
};

// Something drawn in screen space each frame after the world, lowest order first.
class ScreenLayer {
public:
    virtual ~ScreenLayer() = default;
    virtual int screenOrder() const { return 0; }
    virtual void drawScreen(Painter& painter) = 0;
};

}  // namespace engine
