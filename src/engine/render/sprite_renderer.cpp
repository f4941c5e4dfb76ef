#include "engine/render/sprite_renderer.hpp"

#include <cmath>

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
    return {size.x * std::abs(scale.x), size.y * std::abs(scale.y)};
}

void SpriteRenderer::draw(DrawContext& ctx) {
    if (const Sprite* s = sprite_.get()) {
        drawWorldSprite(ctx, *s, screenAxes(transform(), ctx.view),
                        combineTints(color_, materialColor_), flipX_, flipY_);
    }
}

}  // namespace engine
