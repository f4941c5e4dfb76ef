#pragma once

#include "engine/assets/animation_curve.hpp"
#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class RendererComponent;
class UIImage;
}  // namespace engine

namespace game {

// Drives the alpha of an image's material colour along `fadeCurve`, in game time from when the
// image starts. A world renderer fades its material colour; an interface image, which has no
// material of its own, fades its colour.
class FadeAlpha final : public engine::Component {
    RAGDRIVE_TYPE(FadeAlpha, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    engine::AnimationCurve fadeCurve;  // alpha over seconds

    void awake() override;
    void update() override;

    engine::Ref<engine::RendererComponent> _renderer;
    engine::Ref<engine::UIImage> _image;
    engine::Color _color;
    float _timer = 0.0f;
};

}  // namespace game
