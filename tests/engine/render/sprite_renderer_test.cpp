/*
 * Checks what ends up on screen for sprites in the world: which one is on top, how colours
 * combine, where the camera puts them and how flips, scale and rotation act about the pivot. The
 * tests place sprites, run a frame and compare single pixels with flat colours, picked a little
 * away from edges so that edge rounding does not matter. The view centre is pixel (64, 36) and a
 * world unit is 36 pixels at the default camera size. World y points up while pixel rows count
 * down, so a point above the centre has a smaller row.
 */
#include <string>
#include <vector>

#include "engine/render/world_text.hpp"
#include "render_test_support.hpp"

namespace {

using engine::Color;
using render_test::RenderFixture;
using render_test::Rgba;

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kYellow{1, 1, 0, 1};

// Cuts off instead of rounding, so it suits only channels of 0 or 1: 0.5 gives 127 here, while the
// renderer draws 128. Alpha is fixed at 255 because the frame is opaque.
Rgba rgba(Color c) {
    return {static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255),
            255};
}

struct Square {
    std::string layer;
    int order;
    Color color;
};

struct OrderCase {
    const char* name;
    std::vector<Square> squares;  // created in this order, all at the same place
    Color expectedOnTop;
};

class DrawOrderTest : public RenderFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrderTest, TopmostSquareWins) {
    for (const Square& s : GetParam().squares) {
        addSquare({0, 0}, s.color, s.layer, s.order);
    }
    // The squares are opaque and cover each other fully, so the centre shows the one drawn last.
    EXPECT_EQ(frameAndRead(kW / 2, kH / 2), rgba(GetParam().expectedOnTop));
}

// Sorting goes by layer, then by order within the layer, then by creation, later on top. In the
// last case the unknown layer counts as Default, so the squares are drawn as Background 9, Default
// 0 (green), Default 1 (red), and red wins; were the unknown layer placed above Default, green
// would.
INSTANTIATE_TEST_SUITE_P(
    Sorting, DrawOrderTest,
    ::testing::Values(
        OrderCase{"LayerBeatsOrder", {{"Foreground", -100, kRed}, {"Default", 100, kGreen}}, kRed},
        OrderCase{
            "LayerListOrderNotCreation", {{"Player", 0, kRed}, {"Background", 0, kGreen}}, kRed},
        OrderCase{"OrderWithinLayer", {{"Default", 3, kRed}, {"Default", 2, kGreen}}, kRed},
        OrderCase{"NegativeOrderBelow", {{"Default", 0, kRed}, {"Default", -1, kGreen}}, kRed},
        OrderCase{"CreationBreaksTies",
                  {{"Default", 5, kRed}, {"Default", 5, kGreen}, {"Default", 5, kBlue}},
                  kBlue},
        OrderCase{"UnknownLayerIsDefault",
                  {{"Default", 1, kRed}, {"NoSuchLayer", 0, kGreen}, {"Background", 9, kYellow}},
                  kRed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderFixture, DisabledAndInactiveRenderersAreNotDrawn) {
    addSquare({0, 0}, kRed);
    auto& top = addSquare({0, 0}, kGreen, "Default", 1);
    EXPECT_EQ(frameAndRead(kW / 2, kH / 2), rgba(kGreen));
    top.setEnabled(false);
    EXPECT_EQ(frameAndRead(kW / 2, kH / 2), rgba(kRed));
    // Switched on again so that the next check depends on the inactive object alone.
    top.setEnabled(true);
    top.gameObject().setActive(false);
    EXPECT_EQ(frameAndRead(kW / 2, kH / 2), rgba(kRed));
}

TEST_F(RenderFixture, TintIsStoredUnclampedAndClampedWhenDrawn) {
    auto& sr = addSquare({0, 0}, {255, 255, 255, 1});
    EXPECT_EQ(sr.color(), (Color{255, 255, 255, 1}));
    EXPECT_EQ(frameAndRead(kW / 2, kH / 2), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(sr.color(), (Color{255, 255, 255, 1}));  // drawing does not write it back

    // Channels are clamped one by one: 2 becomes 1, -3 becomes 0, and 0.5 * 255 = 127.5 is drawn
    // as 128.
    sr.setColor({2.0f, 0.5f, -3.0f, 7.0f});
    EXPECT_EQ(frameAndRead(kW / 2, kH / 2), (Rgba{255, 128, 0, 255}));

    // Negative alpha (a fade that overshot) draws nothing rather than wrapping around.
    sr.setColor({1, 1, 1, -0.5f});
    EXPECT_EQ(frameAndRead(kW / 2, kH / 2), (Rgba{0, 0, 0, 255}));
}

TEST_F(RenderFixture, MaterialColourMultipliesTheClampedColour) {
    auto& sr = addSquare({0, 0}, {255, 0.5f, 255, 1});
    // Channel by channel: red is 255 clamped to 1, times 1; green is 0.5 times 1, drawn as 128;
    // blue is 1 times 0. The sprite's own colour is left alone, so a fade can run on the material.
    sr.setMaterialColor({1, 1, 0, 1});
    EXPECT_EQ(frameAndRead(kW / 2, kH / 2), (Rgba{255, 128, 0, 255}));
    sr.setMaterialColor({1, 1, 1, 0});  // a fade at its end
    EXPECT_EQ(frameAndRead(kW / 2, kH / 2), (Rgba{0, 0, 0, 255}));
}

TEST_F(RenderFixture, FramesCanSkipDrawing) {
    auto& sr = addSquare({0, 0}, kRed);
    EXPECT_EQ(frameAndRead(kW / 2, kH / 2), rgba(kRed));
    // The engine still runs its frames; only the picture stops changing, so the new colour waits
    // until drawing is back on.
    renderer_->setDrawing(false);
    sr.setColor(kGreen);
    EXPECT_EQ(frameAndRead(kW / 2, kH / 2), rgba(kRed));  // the last drawn frame stays
    renderer_->setDrawing(true);
    EXPECT_EQ(frameAndRead(kW / 2, kH / 2), rgba(kGreen));
}

TEST_F(RenderFixture, SquareCoversItsWorldSize) {
    // One world unit is kH / 2 = 36 pixels: the square spans x 46..81 around the centre 64.
    addSquare({0, 0}, kRed);
    engine_->frame();
    // Columns 48 and 80 are just inside the square, 44 and 84 just outside, so a size wrong by a
    // few pixels fails.
    EXPECT_EQ(pixel(kW / 2 - 16, kH / 2), rgba(kRed));
    EXPECT_EQ(pixel(kW / 2 + 16, kH / 2), rgba(kRed));
    EXPECT_EQ(pixel(kW / 2 - 20, kH / 2), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixel(kW / 2 + 20, kH / 2), (Rgba{0, 0, 0, 255}));
}

TEST_F(RenderFixture, CameraMovesTheView) {
    addSquare({1.0f, 0}, kRed);
    camera_->transform().setPosition({1.0f, 0, -10});
    EXPECT_EQ(frameAndRead(kW / 2, kH / 2), rgba(kRed));
    camera_->setOrthographicSize(2.0f);  // 18 pixels a unit now: the square is 18 wide
    engine_->frame();
    EXPECT_EQ(pixel(kW / 2 + 7, kH / 2), rgba(kRed));
    EXPECT_EQ(pixel(kW / 2 + 12, kH / 2), (Rgba{0, 0, 0, 255}));
    // One unit right of and above the camera at 18 pixels a unit: x grows by 18 and y shrinks by
    // 18.
    engine::Vec2 s = camera_->worldToScreenPoint({2.0f, 1.0f, 0});
    EXPECT_FLOAT_EQ(s.x, kW / 2 + 18.0f);
    EXPECT_FLOAT_EQ(s.y, kH / 2 - 18.0f);
    engine::Vec3 w = camera_->screenToWorldPoint(s);
    EXPECT_FLOAT_EQ(w.x, 2.0f);
    EXPECT_FLOAT_EQ(w.y, 1.0f);
    // A screen point has no depth, so the camera's own z comes back, not the 0 that went in.
    EXPECT_FLOAT_EQ(w.z, -10.0f);
}

TEST_F(RenderFixture, TaggedCameraIsMain) {
    engine::GameObject& other = engine_->createObject("Other Camera");
    auto& otherCam = other.addComponent<engine::Camera>();
    // Created later but untagged: the tagged camera still draws.
    EXPECT_EQ(renderer_->mainCamera(), camera_);
    // With the tagged camera inactive, the search falls back to an active one without the tag.
    camera_->gameObject().setActive(false);
    EXPECT_EQ(renderer_->mainCamera(), &otherCam);
}

// two_tone: 2 x 1 units, red left half, blue right half, a green band along the top; pivot at
// the middle of its left edge.
class FlipTest : public RenderFixture {
protected:
    // Sits at the view centre, so the pivot is at (64, 36) and the probes below are offsets from
    // it. They read the last frame, so one has to be run after a change.
    engine::SpriteRenderer& addTwoTone() {
        engine::GameObject& o = engine_->createObject("TwoTone");
        auto& sr = o.addComponent<engine::SpriteRenderer>();
        sr.setSprite(renderer_->sprites().get("two_tone"));
        return sr;
    }
    // 0.5 and 1.5 units right and left of the pivot.
    Rgba nearRight() { return pixel(kW / 2 + 18, kH / 2); }
    Rgba farRight() { return pixel(kW / 2 + 54, kH / 2); }
    Rgba nearLeft() { return pixel(kW / 2 - 18, kH / 2); }
    Rgba farLeft() { return pixel(kW / 2 - 54, kH / 2); }
    // In the top and bottom fifth of the picture, left of the pivot.
    Rgba topLeft() { return pixel(kW / 2 - 18, kH / 2 - 15); }
    // The picture is 36 pixels high, rows 18..53, and the band about 7: 15 pixels from the middle
    // lands inside that fifth, at row 21 or 51.
    Rgba bottomLeft() { return pixel(kW / 2 - 18, kH / 2 + 15); }
};

TEST_F(FlipTest, PivotStaysOnTheObject) {
    addTwoTone();
    engine_->frame();
    EXPECT_EQ(nearRight(), rgba(kRed));
    EXPECT_EQ(farRight(), rgba(kBlue));
    // The pivot is the left edge, so nothing may be drawn to its left; a picture centred on the
    // object would reach this pixel.
    EXPECT_EQ(nearLeft(), (Rgba{0, 0, 0, 255}));
}

TEST_F(FlipTest, FlipXMirrorsAboutThePivot) {
    auto& sr = addTwoTone();
    sr.setFlipX(true);
    engine_->frame();
    // Red stays next to the pivot and blue stays far: the picture swings over to the left instead
    // of swapping its halves in place.
    EXPECT_EQ(nearLeft(), rgba(kRed));
    EXPECT_EQ(farLeft(), rgba(kBlue));
    EXPECT_EQ(topLeft(), rgba(kGreen));
    EXPECT_EQ(nearRight(), (Rgba{0, 0, 0, 255}));
    sr.setFlipY(true);
    engine_->frame();
    EXPECT_EQ(bottomLeft(), rgba(kGreen));
    // The band has moved to the bottom, so the red half shows where it was.
    EXPECT_EQ(topLeft(), rgba(kRed));
}

TEST_F(FlipTest, NegativeScaleAndHalfTurnMirrorLikeFlip) {
    auto& sr = addTwoTone();
    sr.transform().setLocalScale({-1, 1, 1});
    engine_->frame();
    EXPECT_EQ(nearLeft(), rgba(kRed));
    EXPECT_EQ(farLeft(), rgba(kBlue));
    EXPECT_EQ(topLeft(), rgba(kGreen));  // a mirror, not a half turn in the plane

    // Undone before the turn, as two mirrors at once would cancel out.
    sr.transform().setLocalScale({1, 1, 1});
    // A half turn about the vertical axis shows the picture from behind, which on screen is the
    // same as flipX.
    sr.transform().setLocalEulerAngles({0, 180, 0});
    engine_->frame();
    EXPECT_EQ(nearLeft(), rgba(kRed));
    EXPECT_EQ(farLeft(), rgba(kBlue));
    EXPECT_EQ(topLeft(), rgba(kGreen));
}

TEST_F(FlipTest, RotationTurnsAnticlockwiseAboutThePivot) {
    auto& sr = addTwoTone();
    sr.transform().setLocalEulerAngles({0, 0, 90});
    engine_->frame();
    // Pointing up now: red just above the pivot, nothing to its right.
    EXPECT_EQ(pixel(kW / 2, kH / 2 - 18), rgba(kRed));
    EXPECT_EQ(nearRight(), (Rgba{0, 0, 0, 255}));
}

TEST_F(RenderFixture, WorldTextDrawsCjkWithTheFallbackFont) {
    engine::GameObject& o = engine_->createObject("Label");
    auto& text = o.addComponent<engine::WorldText>();
    text.setText("关卡完成!");
    text.setFontSize(50);  // half a unit: 18 pixels
    engine_->frame();
    engine::SurfacePtr s = renderer_->readPixels();
    ASSERT_TRUE(s);
    int lit = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            lit += p[0] > 128 ? 1 : 0;
        }
    }
    // Far fewer pixels than five glyphs of this size cover, but more than a frame without text
    // would have.
    EXPECT_GT(lit, 40);
}

}  // namespace
