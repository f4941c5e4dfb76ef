/*
 * Draws an image by packing its own fields and the pass's draw state into one ImageDraw for the
 * painter, and lets animation swap its sprite by name. The stored colour and fill amount are
 * clamped on the way out and never changed by drawing.
 */
#include "engine/ui/ui_image.hpp"

#include "engine/assets/data_error.hpp"
#include "engine/assets/resources.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/render/sprite.hpp"

namespace engine {
namespace {

FillMethod painterFill(UIImage::Fill f) {
    switch (f) {
        case UIImage::Fill::none:
            return FillMethod::none;
        case UIImage::Fill::horizontal:
            return FillMethod::horizontal;
        case UIImage::Fill::vertical:
            return FillMethod::vertical;
        case UIImage::Fill::radial360:
            return FillMethod::radial360;
    }
    // Reached only by a value outside the enum, which then draws unfilled.
    return FillMethod::none;
}

}  // namespace

void UIImage::reflect(TypeBuilder& t) {
    t.field("sprite", &UIImage::sprite)
        .field("fillMethod", &UIImage::fillMethod)
        .field("fillAmount", &UIImage::fillAmount)
        .field("fillFromEnd", &UIImage::fillFromEnd)
        .field("preserveAspect", &UIImage::preserveAspect);
}

void UIImage::draw(Painter& painter, const UiDrawState& state) {
    ImageDraw d;
    d.sprite = sprite.get();
    d.rect = state.rect;
    d.color = drawColor(state.alpha);
    d.rotationDegrees = state.rotationDegrees;
    d.fill = painterFill(fillMethod);
    d.fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
    d.fillFromEnd = fillFromEnd;
    d.preserveAspect = preserveAspect;
    // Nothing would show, so the painter is not called. The amount counts only when a fill method
    // is set: fillAmount 0 with Fill::none still draws the whole image.
    if (d.color.a <= 0.0f || (d.fill != FillMethod::none && d.fillAmount <= 0.0f)) {
        return;
    }
    painter.drawImage(d);
}

void UIImage::setAnimatedSprite(const std::string& spriteName) {
    // Writing the current name again costs no load.
    if (sprite.get() && sprite.get()->name() == spriteName) {
        return;
    }
    try {
        // The assignment happens only once load() has returned, so a DataError leaves the old
        // sprite in place. Other exceptions pass through to the caller.
        sprite = AssetRef<Sprite>(engine().resources().load<Sprite>(spriteName));
    } catch (const DataError& e) {
        log::warn("sprite track: " + std::string(e.what()));
    }
}

}  // namespace engine
