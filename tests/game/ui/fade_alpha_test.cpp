/*
 * Checks that a fade component moves the alpha of the sprite material or interface image on its
 * own object along a curve, in game time. The fixture attaches it with a curve falling from 1 to 0
 * over one second; the tests then run frames and compare the alpha and the untouched colour
 * channels.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/ui/fade_alpha.hpp"
#include "game/ui/fader_test_support.hpp"

namespace {

using game::FadeAlpha;

class FadeAlphaTest : public fader_test::GameEngineTest {
protected:
    // Adds the fade with a curve from alpha 1 down to 0 over one second.
    FadeAlpha& fadeOn(engine::GameObject& go) {
        // The object stays inactive until the curve is set, so activation finds it in place.
        go.setActive(false);
        FadeAlpha& fade = go.addComponent<FadeAlpha>();
        fade.fadeCurve = engine::AnimationCurve::linear(0.0f, 1.0f, 1.0f, 0.0f);
        go.setActive(true);
        return fade;
    }
};

TEST_F(FadeAlphaTest, AWorldSpriteFadesItsMaterialAlongTheCurveInGameTime) {
    engine::GameObject& go = engine_.createObject("Glow");
    auto& sprite = go.addComponent<engine::SpriteRenderer>();
    sprite.setMaterialColor({1.0f, 0.5f, 0.25f, 1.0f});
    fadeOn(go);

    seconds(0.5);
    engine::Color c = sprite.materialColor();
    // Half a second along the curve gives 0.5; the tolerance is just under two frames at 60 a
    // second.
    EXPECT_NEAR(c.a, 0.5f, 0.03f);
    EXPECT_EQ(c.r, 1.0f) << "only the alpha follows the curve";
    EXPECT_EQ(c.g, 0.5f);

    engine_.time().setTimeScale(0.0f);
    seconds(1.0);
    EXPECT_NEAR(sprite.materialColor().a, c.a, 1e-6f) << "a paused game holds the fade";

    engine_.time().setTimeScale(1.0f);
    // Brings the game time to about 1.5 s, past the curve's last key at 1 s.
    seconds(1.0);
    EXPECT_EQ(sprite.materialColor().a, 0.0f) << "the curve's end value holds";
}

TEST_F(FadeAlphaTest, AnInterfaceImageFadesItsColour) {
    engine::GameObject& go = engine_.createObject("Flash");
    auto& image = go.addComponent<engine::UIImage>();
    image.color = {0.2f, 0.4f, 0.6f, 1.0f};
    fadeOn(go);
    seconds(0.25);
    EXPECT_NEAR(image.color.a, 0.75f, 0.03f);
    EXPECT_FLOAT_EQ(image.color.b, 0.6f);
}

}  // namespace
