#pragma once

#include <string>

#include "engine/render/painter.hpp"
#include "engine/render/renderer_component.hpp"

namespace engine {

// Text drawn in the world at its object's position (rising score texts). A font pixel is
// `characterSize / 100` world units, so size 150 is a line 1.5 units tall.
class WorldText : public RendererComponent {
    RAGDRIVE_TYPE(WorldText, RendererComponent)

public:
    static void reflect(TypeBuilder& b);

    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int s) { fontSize_ = s; }
    const std::string& font() const { return font_; }
    void setFont(std::string f) { font_ = std::move(f); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float characterSize() const { return characterSize_; }
    void setCharacterSize(float s) { characterSize_ = s; }

    void draw(DrawContext& ctx) override;

private:
    std::string text_;
    std::string font_ = "Default";
    int fontSize_ = 100;
    float characterSize_ = 1.0f;
    Color color_{1, 1, 1, 1};
};

}  // namespace engine
