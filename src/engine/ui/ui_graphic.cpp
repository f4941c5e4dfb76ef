/*
 * Turns a graphic's stored colour into the one it is drawn with.
 */
#include "engine/ui/ui_graphic.hpp"

namespace engine {

void UIGraphic::reflect(TypeBuilder& t) {
    t.field("color", &UIGraphic::color).field("raycastTarget", &UIGraphic::raycastTarget);
}

Color UIGraphic::drawColor(float groupAlpha) const {
    Color c = color.clamped();
    // A stored alpha of 3 is already 1 here; group 0.5 and renderer 0.5 then give 0.25.
    c.a *= std::clamp(groupAlpha, 0.0f, 1.0f) * std::clamp(rendererAlpha, 0.0f, 1.0f);
    return c;
}

}  // namespace engine
