#pragma once

#include <memory>

#include "engine/anim/tintable.hpp"
#include "engine/assets/asset.hpp"
#include "engine/render/renderer_component.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

// Draws a sprite at its object's pose, pivot on the object's position. Animator colour and
// sprite tracks write through Tintable.
class SpriteRenderer : public RendererComponent, public Tintable {
    RAGDRIVE_TYPE(SpriteRenderer, RendererComponent)

public:
    static void reflect(TypeBuilder& b);

    const Sprite* sprite() const { return sprite_.get(); }
    const AssetRef<Sprite>& spriteRef() const { return sprite_; }
    void setSprite(std::shared_ptr<const Sprite> s) { sprite_ = AssetRef<Sprite>(std::move(s)); }

    // Stored as given (game code writes 255 or accumulates alpha); clamped only when drawn.
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void setFlipX(bool f) { flipX_ = f; }
    void setFlipY(bool f) { flipY_ = f; }

    // World-space size of the drawn sprite (scale included), zero without a sprite.
    Vec2 worldSize() const;

    void draw(DrawContext& ctx) override;

    void setAnimatedColor(Color c) override { color_ = c; }
    // An unknown name keeps the current sprite and logs a warning.
    void setAnimatedSprite(const std::string& spriteName) override;

private:
    AssetRef<Sprite> sprite_;
    Color color_{1, 1, 1, 1};
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
