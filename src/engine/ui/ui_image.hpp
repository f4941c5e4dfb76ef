#pragma once

#include "engine/anim/tintable.hpp"
#include "engine/assets/asset.hpp"
#include "engine/ui/ui_graphic.hpp"

namespace engine {

class Sprite;

// A sprite (or a plain colour when it has none) stretched over the object's rectangle, cut by a
// fill amount for bars, timers and dials. Animator colour and sprite tracks write through
// Tintable.
class UIImage : public UIGraphic, public Tintable {
    RAGDRIVE_TYPE(UIImage, UIGraphic)
public:
    enum class Fill { none, horizontal, vertical, radial360 };

    static void reflect(TypeBuilder& t);

    AssetRef<Sprite> sprite;
    Fill fillMethod = Fill::none;
    float fillAmount = 1.0f;  // 0..1, clamped when drawn
    // Fill from the right, top, or counter-clockwise instead.
    bool fillFromEnd = false;
    bool preserveAspect = false;

    void draw(Painter& painter, const UiDrawState& state) override;

    void setAnimatedColor(Color c) override { color = c; }
    // An unknown name keeps the current sprite and logs a warning.
    void setAnimatedSprite(const std::string& spriteName) override;
};

}  // namespace engine

RAGDRIVE_ENUM(engine::UIImage::Fill,
              {{"none", 0}, {"horizontal", 1}, {"vertical", 2}, {"radial360", 3}})
