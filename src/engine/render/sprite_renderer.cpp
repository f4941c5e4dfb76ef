/*
 * Draws one sprite at its object's pose, handing drawWorldSprite the pose as screen axes and a
 * single tint, and lets animation swap the sprite by name.
 */
#include "engine/render/sprite_renderer.hpp"

#include <cmath>

#include "engine/assets/data_error.hpp"
#include "engine/assets/resources.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/render/world_sprite.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

void SpriteRenderer::reflect(TypeBuilder& b) {
    b.field("sprite", &SpriteRenderer::sprite_);
    b.field("color", &SpriteRenderer::color_);
    b.field("flipX", &SpriteRenderer::flipX_);
    b.field("flipY", &SpriteRenderer::flipY_);
}

Vec2 SpriteRenderer::worldSize() const {
    const Sprite* s = sprite_.get();
    if (!s) {
        return {};
    }
    Vec3 scale = transform().lossyScale();
    Vec2 size = s->worldSize();
    // Negative scale mirrors the picture but must not give a negative size: a 2 x 1 sprite at
    // scale (-3, 1) measures 6 x 1.
    return {size.x * std::abs(scale.x), size.y * std::abs(scale.y)};
}

void SpriteRenderer::draw(DrawContext& ctx) {
    if (const Sprite* s = sprite_.get()) {
        drawWorldSprite(ctx, *s, screenAxes(transform(), ctx.view),
                        combineTints(color_, materialColor_), flipX_, flipY_);
    }
}

void SpriteRenderer::setAnimatedSprite(const std::string& spriteName) {
    // A name already shown returns before the load, so repeating it costs one string compare.
    if (sprite_.get() && sprite_.get()->name() == spriteName) {
        return;
    }
    try {
        // A throwing load leaves before setSprite runs, so sprite_ is untouched.
        setSprite(engine().resources().load<Sprite>(spriteName));
    } catch (const DataError& e) {
        log::warn("sprite track: " + std::string(e.what()));
    }
}

}  // namespace engine
