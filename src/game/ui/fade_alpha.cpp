/*
 * Reads a starting colour once in awake, then on each update replaces its alpha with the curve's
 * value at the time elapsed and writes the whole colour back.
 */
#include "game/ui/fade_alpha.hpp"

#include "engine/engine.hpp"
#include "engine/render/renderer_component.hpp"
#include "engine/ui/ui_image.hpp"

namespace game {

void FadeAlpha::reflect(engine::TypeBuilder& b) {
    b.field("fadeCurve", &FadeAlpha::fadeCurve);
}

void FadeAlpha::awake() {
    _renderer = getComponent<engine::RendererComponent>();
    _image = getComponent<engine::UIImage>();
    if (engine::RendererComponent* r = _renderer.get()) {
        _color = r->materialColor();
    } else if (engine::UIImage* image = _image.get()) {
        _color = image->color;
    }
}

void FadeAlpha::update() {
    _timer += engine().time().deltaTime();
    _color.a = fadeCurve.evaluate(_timer);
    // The renderer comes first, as in awake. Red, green and blue stay as read there, so changes
    // made elsewhere are overwritten.
    if (engine::RendererComponent* r = _renderer.get()) {
        r->setMaterialColor(_color);
    } else if (engine::UIImage* image = _image.get()) {
        image->color = _color;
    }
}

}  // namespace game
