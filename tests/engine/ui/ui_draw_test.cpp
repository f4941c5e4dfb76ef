/*
 * Checks what the UI hands to the painter: the order of images, their final colours and fill, and
 * the lines of a text. A fake painter collects the draw calls in lists, so no real rendering is
 * needed. Each test builds a small canvas, calls drawScreen() directly and compares the lists. The
 * stored component fields are checked too where drawing must work out a value without writing it
 * back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_text.hpp"
#include "ui_test_support.hpp"

namespace {

using engine::Canvas;
using engine::Engine;
using engine::GameObject;
using engine::UIImage;
using engine::UiSystem;

// Gives every image the same small rectangle, since the tests tell images apart by colour or by
// order. Returns the object so that the caller can hang children on it, switch it off or fetch its
// image.
GameObject& imageAt(Engine& e, GameObject& parent, const char* name, engine::Color c) {
    GameObject& go = e.createObject(name, &parent.transform());
    uitest::placeRect(go, {0, 0}, {10, 10});
    go.addComponent<UIImage>().color = c;
    return go;
}

TEST(UiDraw, CanvasesInSortOrderThenTheTreeInOrder) {
    Engine e;
    Canvas& front = uitest::makeCanvas(e, "front");
    // The front canvas is created first, so drawing in order of creation would put its image
    // before the others.
    front.sortOrder = 2;
    Canvas& back = uitest::makeCanvas(e, "back");
    GameObject& a = imageAt(e, back.gameObject(), "a", {1, 0, 0, 1});
    // Drawn before b although b sits higher in the tree: an object's children follow it directly,
    // ahead of its next sibling.
    imageAt(e, a, "a-child", {0, 1, 0, 1});
    imageAt(e, back.gameObject(), "b", {0, 0, 1, 1});
    imageAt(e, front.gameObject(), "f", {1, 1, 0, 1});
    imageAt(e, back.gameObject(), "hidden", {0, 0, 0, 1}).setActive(false);

    uitest::FakePainter painter;
    UiSystem::of(e).drawScreen(painter);
    // The inactive image is left out, which leaves four of the five.
    ASSERT_EQ(painter.images.size(), 4u);
    EXPECT_EQ(painter.images[0].color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(painter.images[1].color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(painter.images[2].color, (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(painter.images[3].color, (engine::Color{1, 1, 0, 1}));
}

TEST(UiDraw, ColourIsClampedBeforeTheGroupFadesIt) {
    Engine e;
    Canvas& canvas = uitest::makeCanvas(e);
    canvas.gameObject().addComponent<engine::CanvasGroup>().alpha = 0.5f;
    // Game code accumulates alpha far above 1 (a cooldown ring); it is still half faded.
    GameObject& img = imageAt(e, canvas.gameObject(), "ring", {255, 255, 255, 100});
    uitest::FakePainter painter;
    UiSystem::of(e).drawScreen(painter);
    ASSERT_EQ(painter.images.size(), 1u);
    // Fading first would give 100 * 0.5 = 50, which clamps to 1 and hides the fade.
    EXPECT_EQ(painter.images[0].color, (engine::Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(img.getComponent<UIImage>()->color.a, 100.0f) << "stored colour stays unclamped";
}

// The drawn alpha is the colour's own alpha times the group's alpha times the renderer alpha,
// which is first held between 0 and 1. For a renderer alpha of 0.5 the dim gets 0.5 * 0.5 * 0.5 =
// 0.125 and the text 1 * 0.5 * 0.5 = 0.25.
TEST(UiDraw, RendererAlphaFadesOnTopOfTheDesignedColourAndTheGroup) {
    Engine e;
    Canvas& canvas = uitest::makeCanvas(e);
    canvas.gameObject().addComponent<engine::CanvasGroup>().alpha = 0.5f;
    // A half-transparent dim keeps its own alpha; a fade only scales it.
    auto& dim = *imageAt(e, canvas.gameObject(), "dim", {0, 0, 0, 0.5f}).getComponent<UIImage>();
    GameObject& label = e.createObject("label", &canvas.transform());
    uitest::placeRect(label, {0, 0}, {100, 20});
    auto& text = label.addComponent<engine::UIText>();
    text.text = "hi";
    text.color = {1, 1, 1, 1};

    struct Case {
        float rendererAlpha;
        float dimAlpha;
        float textAlpha;
    };
    // 3 must give the same result as 1, and -1 the same as 0.
    for (Case c : {Case{1.0f, 0.25f, 0.5f}, Case{0.5f, 0.125f, 0.25f}, Case{0.0f, 0.0f, 0.0f},
                   Case{3.0f, 0.25f, 0.5f}, Case{-1.0f, 0.0f, 0.0f}}) {
        dim.rendererAlpha = c.rendererAlpha;
        text.rendererAlpha = c.rendererAlpha;
        uitest::FakePainter painter;
        UiSystem::of(e).drawScreen(painter);
        // A fully transparent element may be left out of the draw calls altogether, so an empty
        // list counts as alpha 0.
        float drawnDim = painter.images.empty() ? 0.0f : painter.images[0].color.a;
        float drawnText = painter.texts.empty() ? 0.0f : painter.texts[0].style.color.a;
        EXPECT_FLOAT_EQ(drawnDim, c.dimAlpha) << "renderer alpha " << c.rendererAlpha;
        EXPECT_FLOAT_EQ(drawnText, c.textAlpha) << "renderer alpha " << c.rendererAlpha;
        EXPECT_EQ(dim.color.a, 0.5f) << "the designed colour is left alone";
    }
}

TEST(UiDraw, ImageFillReachesThePainter) {
    Engine e;
    Canvas& canvas = uitest::makeCanvas(e);
    auto& img = *imageAt(e, canvas.gameObject(), "bar", {1, 1, 1, 1}).getComponent<UIImage>();
    img.fillMethod = UIImage::Fill::radial360;
    // Above a full circle on purpose; the painter must receive 1.
    img.fillAmount = 1.7f;
    img.fillFromEnd = true;
    uitest::FakePainter painter;
    UiSystem::of(e).drawScreen(painter);
    ASSERT_EQ(painter.images.size(), 1u);
    EXPECT_EQ(painter.images[0].fill, engine::FillMethod::radial360);
    EXPECT_FLOAT_EQ(painter.images[0].fillAmount, 1.0f);
    EXPECT_TRUE(painter.images[0].fillFromEnd);

    img.fillAmount = 0.0f;
    // The painter keeps adding to its lists, so the image from the first draw has to be removed
    // before the second one is judged.
    painter.images.clear();
    UiSystem::of(e).drawScreen(painter);
    EXPECT_TRUE(painter.images.empty()) << "an empty fill draws nothing";
}

TEST(UiDraw, TextLinesAreAlignedInTheirBoxAtTheCanvasScale) {
    Engine e;
    Canvas& canvas = uitest::makeCanvas(e);
    GameObject& go = e.createObject("label", &canvas.transform());
    uitest::placeRect(go, {0, 0}, {100, 100});
    auto& text = go.addComponent<engine::UIText>();
    text.text = "abc def";  // 70 wide in the fake painter at any size
    text.fontSize = 10;
    text.alignment = engine::UiAnchor::lowerRight;
    text.font = "Alibaba-Bold";
    text.outline = true;

    // The scale also turns the font size of 10 into 20.
    uitest::FakePainter painter(2560, 1440);  // canvas scale 2: the box is 200 px wide
    UiSystem::of(e).drawScreen(painter);
    ASSERT_EQ(painter.texts.size(), 1u);
    EXPECT_EQ(painter.texts[0].text, "abc def");
    EXPECT_EQ(painter.texts[0].style.size, 20);
    EXPECT_EQ(painter.texts[0].style.font, "Alibaba-Bold");
    EXPECT_EQ(painter.texts[0].style.hAlign, engine::HAlign::right);
    EXPECT_TRUE(painter.texts[0].style.outline);
    EXPECT_FLOAT_EQ(painter.texts[0].box.y, 1440.0f - 20.0f) << "one line at the bottom";

    // Needs three lines. The second word does not fit behind the first, so the text breaks at the
    // space, which is dropped. The expected second break agrees with a width of 10 per UTF-8 byte:
    // "qrstuvwxyz " takes 110 and three Chinese characters of three bytes each take 90, exactly
    // 200. One more character would overflow, so the line breaks between two characters with no
    // space there.
    text.text = "abcdefghijklmnop qrstuvwxyz 关卡完成!";
    text.alignment = engine::UiAnchor::upperLeft;
    painter.texts.clear();
    UiSystem::of(e).drawScreen(painter);
    ASSERT_EQ(painter.texts.size(), 3u);
    EXPECT_EQ(painter.texts[0].text, "abcdefghijklmnop");
    EXPECT_EQ(painter.texts[1].text, "qrstuvwxyz 关卡完");
    EXPECT_EQ(painter.texts[2].text, "成!");
    // Aligned to the top, the first line starts at the upper edge of the 200 px high box and the
    // next one 20 px, one line, below it.
    EXPECT_FLOAT_EQ(painter.texts[0].box.y, 1440.0f - 200.0f);
    EXPECT_FLOAT_EQ(painter.texts[1].box.y, 1440.0f - 180.0f);
}

}  // namespace
