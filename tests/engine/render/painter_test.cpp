/*
 * Exercises drawing in screen space: images and their fills, text, wrapping, and the font lookup.
 * Drawing goes through TestLayer, whose function the renderer calls while a frame is drawn: a test
 * adds the layer, runs a frame and reads the pixels back. Layers are locals registered by address,
 * so they have to be removed before they go out of scope. Rects are in view pixels with y running
 * down, unlike the world's y. The FontCacheTest cases work on a font cache alone and need no
 * engine.
 */
#include <algorithm>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/assets/data_error.hpp"

#include "engine/render/font_cache.hpp"
#include "render_test_support.hpp"

namespace {

using engine::Color;
using engine::FillMethod;
using engine::ImageDraw;
using engine::ScreenRect;
using render_test::RenderFixture;
using render_test::Rgba;

const Rgba kBlack{0, 0, 0, 255};
const Rgba kWhite{255, 255, 255, 255};

// Draws what it is given in screen space, and notes when it ran.
class TestLayer : public engine::ScreenLayer {
public:
    TestLayer(int order, std::function<void(engine::Painter&)> draw)
        : order_(order), draw_(std::move(draw)) {}
    int screenOrder() const override { return order_; }
    void drawScreen(engine::Painter& p) override { draw_(p); }

private:
    int order_;
    std::function<void(engine::Painter&)> draw_;
};

class PainterTest : public RenderFixture {
protected:
    // The layer is gone by the time this returns but the drawn frame stays readable, so callers
    // check pixels afterwards without running another frame.
    void drawOnce(const ImageDraw& d) {
        TestLayer layer(0, [&](engine::Painter& p) { p.drawImage(d); });
        renderer_->addScreenLayer(&layer);
        engine_->frame();
        renderer_->removeScreenLayer(&layer);
    }
    ImageDraw whiteSquare(ScreenRect r) {
        ImageDraw d;
        // ImageDraw holds a plain pointer and no share of ownership, so the sprite has to outlive
        // the draw.
        d.sprite = renderer_->sprites().get("white_square").get();
        d.rect = r;
        return d;
    }
};

TEST_F(PainterTest, LayersDrawAfterTheWorldInTheirOrder) {
    addSquare({0, 0}, {1, 0, 0, 1}, "Foreground", 1000);
    ImageDraw green;
    // With no sprite set, the rect is painted in the flat colour.
    green.rect = {0, 0, kW, kH};
    green.color = {0, 1, 0, 1};
    ImageDraw blue = green;
    blue.color = {0, 0, 1, 1};
    TestLayer top(10, [&](engine::Painter& p) { p.drawImage(blue); });
    TestLayer below(-5, [&](engine::Painter& p) { p.drawImage(green); });
    // Added in the reverse of their order numbers: blue has to cover green because 10 is above -5,
    // whatever the order of adding.
    renderer_->addScreenLayer(&top);
    renderer_->addScreenLayer(&below);
    EXPECT_EQ(frameAndRead(kW / 2, kH / 2), (Rgba{0, 0, 255, 255}));
    // Taking the layers off one at a time uncovers what lies beneath, down to the world's red
    // square, which stays under both layers in spite of its sorting order of 1000.
    renderer_->removeScreenLayer(&top);
    EXPECT_EQ(frameAndRead(kW / 2, kH / 2), (Rgba{0, 255, 0, 255}));
    renderer_->removeScreenLayer(&below);
    EXPECT_EQ(frameAndRead(kW / 2, kH / 2), (Rgba{255, 0, 0, 255}));
}

struct FillCase {
    const char* name;
    FillMethod fill;
    float amount;
    bool fromEnd;
    std::vector<std::pair<int, int>> lit;  // rect-local pixels inside the 40 x 40 rect
    std::vector<std::pair<int, int>> unlit;
};

class FillTest : public PainterTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, CutsTheImage) {
    const FillCase& c = GetParam();
    // Placed away from the view's corner so that a fill computed without the rect's offset would
    // miss: local (3, 20) is view pixel (23, 30).
    ImageDraw d = whiteSquare({20, 10, 40, 40});
    d.fill = c.fill;
    d.fillAmount = c.amount;
    d.fillFromEnd = c.fromEnd;
    drawOnce(d);
    for (auto [x, y] : c.lit) {
        EXPECT_EQ(pixel(20 + x, 10 + y), kWhite) << "at " << x << ", " << y;
    }
    for (auto [x, y] : c.unlit) {
        EXPECT_EQ(pixel(20 + x, 10 + y), kBlack) << "at " << x << ", " << y;
    }
}

// Amounts are shares of the 40 pixel side. A horizontal 0.25 lights 10 columns: 0..9 from the
// left, so 3 is lit and 15 is not, or 30..39 from the end, so 37 is lit and 25 is not. A vertical
// fill starts at the bottom, so 0.5 lights rows 20..39. Radial from the end runs the other way
// round and starts with the bottom right quadrant. The amount is ignored for none (0 still draws
// the full image), and 3.0 counts as 1.
INSTANTIATE_TEST_SUITE_P(
    Fills, FillTest,
    ::testing::Values(
        FillCase{"None", FillMethod::none, 0.0f, false, {{2, 2}, {37, 37}}, {}},
        FillCase{"HorizontalFromLeft",
                 FillMethod::horizontal,
                 0.25f,
                 false,
                 {{3, 20}},
                 {{15, 20}, {37, 20}}},
        FillCase{"HorizontalFromRight",
                 FillMethod::horizontal,
                 0.25f,
                 true,
                 {{37, 20}},
                 {{3, 20}, {25, 20}}},
        FillCase{"VerticalFromBottom", FillMethod::vertical, 0.5f, false, {{20, 30}}, {{20, 10}}},
        FillCase{"VerticalFromTop", FillMethod::vertical, 0.5f, true, {{20, 10}}, {{20, 30}}},
        FillCase{"EmptyDrawsNothing", FillMethod::horizontal, 0.0f, false, {}, {{2, 20}, {20, 20}}},
        FillCase{"OverfullIsFull", FillMethod::vertical, 3.0f, false, {{20, 2}, {20, 37}}, {}},
        // Clockwise from the bottom: the first quarter is the bottom-left quadrant.
        FillCase{"RadialQuarter",
                 FillMethod::radial360,
                 0.25f,
                 false,
                 {{8, 32}},
                 {{32, 32}, {8, 8}, {32, 8}}},
        FillCase{"RadialQuarterFromEnd",
                 FillMethod::radial360,
                 0.25f,
                 true,
                 {{32, 32}},
                 {{8, 32}, {8, 8}}},
        FillCase{"RadialThreeQuarters",
                 FillMethod::radial360,
                 0.75f,
                 false,
                 {{8, 32}, {8, 8}, {32, 8}},
                 {{32, 32}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PainterTest, PreserveAspectFitsTheSpriteInsideTheRect) {
    ImageDraw d;
    d.sprite = renderer_->sprites().get("two_tone").get();  // 2:1
    d.rect = {0, 0, 40, 40};
    d.preserveAspect = true;
    drawOnce(d);
    // Row 20 is the middle of the fitted picture, clear of the green band in its top fifth (rows
    // 10..13), so only the two halves are compared.
    EXPECT_EQ(pixel(5, 20), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixel(35, 20), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(pixel(20, 5), kBlack);  // 40 x 20 centred: rows 10..29
    EXPECT_EQ(pixel(20, 35), kBlack);
}

TEST_F(PainterTest, ImageTintIsClampedWhenDrawn) {
    ImageDraw d = whiteSquare({0, 0, 20, 20});
    // The channels have to stop at full strength, not wrap: 255 * 255 is 65025, whose low byte is
    // 1, almost black.
    d.color = {255, 255, 255, 100};  // accumulating cooldown colours
    drawOnce(d);
    EXPECT_EQ(pixel(10, 10), kWhite);
}

TEST_F(PainterTest, TextIsMeasuredAndDrawnInItsBox) {
    engine::TextStyle style;
    style.size = 16;
    style.hAlign = engine::HAlign::left;
    style.vAlign = engine::VAlign::top;
    engine::Vec2 one = renderer_->painter().measureText("Gold", style);
    engine::Vec2 two = renderer_->painter().measureText("Gold Gold", style);
    engine::Vec2 lines = renderer_->painter().measureText("Gold\nGold", style);
    EXPECT_GT(one.x, 0.0f);
    EXPECT_GT(two.x, one.x);
    // The width of several lines is that of the widest one, here the same word twice, and the
    // height grows by one line height per line.
    EXPECT_FLOAT_EQ(lines.x, one.x);
    EXPECT_FLOAT_EQ(lines.y, 2 * one.y);

    TestLayer layer(0, [&](engine::Painter& p) {
        // The box is the right half of the view, so a bright pixel left of column 64 means the
        // text ignored its box.
        p.drawText("Gold", {kW / 2.0f, 0, kW / 2.0f, kH}, style);
    });
    renderer_->addScreenLayer(&layer);
    engine_->frame();
    renderer_->removeScreenLayer(&layer);
    engine::SurfacePtr s = renderer_->readPixels();
    int litLeft = 0, litRight = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            (x < kW / 2 ? litLeft : litRight) += p[0] > 128 ? 1 : 0;
        }
    }
    EXPECT_EQ(litLeft, 0);
    // Without this a frame with no text at all would pass the check on the left half.
    EXPECT_GT(litRight, 10);
}

// Rows of the frame with any bright pixel, and the rightmost bright column.
struct Ink {
    // -1 means no bright pixel was found. It would pass an upper limit alone, so the tests also
    // set lower limits.
    int firstRow = -1, lastRow = -1, lastColumn = -1;
};
Ink inkOf(const engine::SurfacePtr& s) {
    Ink ink;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            // Only the red channel is looked at, which is enough for light text on the black
            // background. The surface must not be null.
            const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            if (p[0] > 128) {
                // Rows are visited from the top down: the first hit fixes firstRow, and lastRow
                // keeps moving to the latest.
                ink.firstRow = ink.firstRow < 0 ? y : ink.firstRow;
                ink.lastRow = y;
                ink.lastColumn = std::max(ink.lastColumn, x);
            }
        }
    }
    return ink;
}

struct WrapCase {
    const char* name;
    const char* text;
    // Measured to set the box width, so it has to be the exact unit that should end up on a line.
    const char* piece;  // the text is this piece three times over
};

class WrapTest : public PainterTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapTest, BreaksLinesToTheBoxWidth) {
    engine::TextStyle style;
    style.size = 12;
    style.hAlign = engine::HAlign::left;
    style.vAlign = engine::VAlign::top;
    style.wrap = true;
    engine::Vec2 piece = renderer_->painter().measureText(GetParam().piece, style);
    // Room for one piece and a few spare pixels but not for two, which forces a break after each
    // piece. The Chinese text has no spaces, so there the break has to fall between characters.
    float width = piece.x + 3.0f;
    TestLayer layer(0, [&](engine::Painter& p) {
        p.drawText(GetParam().text, {0, 0, width, kH}, style);
    });
    renderer_->addScreenLayer(&layer);
    engine_->frame();
    Ink ink = inkOf(renderer_->readPixels());
    EXPECT_LE(ink.lastColumn, static_cast<int>(width));
    // With line height h, the third line covers rows from 2h up to 3h, so its ink has to end
    // between the two; two lines or four would fall outside.
    EXPECT_GT(ink.lastRow, static_cast<int>(2 * piece.y));  // three lines
    EXPECT_LT(ink.lastRow, static_cast<int>(3 * piece.y));

    // The layer's function holds style by reference, so this change reaches the second frame
    // without adding the layer again.
    style.wrap = false;  // one long line, cut by nothing
    engine_->frame();
    ink = inkOf(renderer_->readPixels());
    EXPECT_LT(ink.lastRow, static_cast<int>(piece.y));
    EXPECT_GT(ink.lastColumn, static_cast<int>(2 * piece.x));
    renderer_->removeScreenLayer(&layer);
}

INSTANTIATE_TEST_SUITE_P(Text, WrapTest,
                         ::testing::Values(WrapCase{"Words", "Gold Gold Gold", "Gold"},
                                           WrapCase{"Chinese", "关卡完成关卡完成关卡完成",
                                                    "关卡完成"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FontCacheTest, FallsBackToTheCjkFontForMissingGlyphs) {
    // The Latin font comes from the system, not from the test data, so a machine without it skips
    // the test.
    if (!std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) {
        GTEST_SKIP() << "fonts-dejavu-core is not installed";
    }
    engine::FontCache fonts;
    fonts.loadTable(render_test::dataDir());
    TTF_Font* latin = fonts.fontFor("Default", 20, "Goal");
    // Same name and size as above: the text alone decides whether the fallback is needed.
    TTF_Font* chinese = fonts.fontFor("Default", 20, "关卡完成!");
    TTF_Font* unknown = fonts.fontFor("NoSuchFont", 20, "Goal");
    ASSERT_NE(latin, nullptr);
    ASSERT_NE(chinese, nullptr);
    EXPECT_NE(latin, chinese);
    EXPECT_TRUE(TTF_GlyphIsProvided32(chinese, 0x5173));  // 关
    EXPECT_EQ(unknown, chinese);                          // unknown names use the fallback
    // Asking twice gives the same pointer, so the font is opened once and kept by the cache;
    // callers here do not close it.
    EXPECT_EQ(fonts.fontFor("Alibaba-Bold", 20, "Goal"), fonts.fontFor("Alibaba-Bold", 20, "Goal"));
    EXPECT_NE(fonts.fontFor("Alibaba-Bold", 20, "Goal"), latin);
}

TEST(FontCacheTest, BadTableIsADataError) {
    auto dir = std::filesystem::temp_directory_path() / "ragdrive_font_table_test";
    std::filesystem::create_directories(dir / "Fonts");
    { std::ofstream(dir / "Fonts" / "fonts.json") << R"({"format":1,"fonts":{"Default":3}})"; }
    // The writing stream died with its block above, so the file is flushed and closed before it is
    // read.
    engine::FontCache fonts;
    // A check that does not end the test on failure, so the directory is still removed.
    EXPECT_THROW(fonts.loadTable(dir), engine::DataError);
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// Tints must reach every fill path, the radial one (drawn as geometry) included.
TEST_F(PainterTest, FilledImagesKeepTheirTint) {
    for (FillMethod fill : {FillMethod::none, FillMethod::horizontal, FillMethod::radial360}) {
        ImageDraw d = whiteSquare({20, 10, 40, 40});
        d.color = {1, 0, 0, 1};
        d.fill = fill;
        d.fillAmount = 0.9f;
        drawOnce(d);
        // Local (5, 35) is inside all three fills: the horizontal one covers columns 0..35, and
        // the radial one starts in this bottom left quadrant.
        EXPECT_EQ(pixel(20 + 5, 10 + 35), (Rgba{255, 0, 0, 255})) << static_cast<int>(fill);
    }
}

}  // namespace

namespace {

// Outlined and shadowed text is drawn from one raster per line once it is clear of the view's
// top left corner, and layer by layer at the corner: both give the same picture, one shifted.
TEST_F(PainterTest, OutlinedTextLooksTheSameDrawnWholeOrLayerByLayer) {
    engine::TextStyle style;
    style.size = 20;
    style.hAlign = engine::HAlign::left;
    style.vAlign = engine::VAlign::top;
    style.color = {1.0f, 0.85f, 0.2f, 1.0f};
    style.outline = true;
    style.shadow = true;
    style.effectColor = {0.1f, 0.1f, 0.3f, 0.8f};
    auto drawAt = [&](float x, float y) {
        // The 80 x 40 box fits the view at both positions (up to 100 x 50 when shifted), so
        // neither picture is cut at the right or bottom.
        TestLayer layer(0, [&](engine::Painter& p) { p.drawText("Go!", {x, y, 80, 40}, style); });
        renderer_->addScreenLayer(&layer);
        engine_->frame();
        renderer_->removeScreenLayer(&layer);
        return renderer_->readPixels();
    };
    engine::SurfacePtr corner = drawAt(0.0f, 0.0f);    // layer by layer
    engine::SurfacePtr inside = drawAt(20.0f, 10.0f);  // whole
    auto px = [](const engine::SurfacePtr& s, int x, int y) {
        return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    };
    int inked = 0;
    // The limits keep the shifted read inside the frame. Ink left of or above the box is not
    // compared, as at the corner it falls outside the view.
    for (int y = 0; y + 10 < kH; ++y) {
        for (int x = 0; x + 20 < kW; ++x) {
            const Uint8* a = px(corner, x, y);
            const Uint8* b = px(inside, x + 20, y + 10);
            for (int c = 0; c < 3; ++c) {
                // Blending layers one by one or as a single raster may round differently, hence a
                // few steps of tolerance. The first mismatch ends the test instead of reporting
                // thousands of pixels.
                ASSERT_NEAR(a[c], b[c], 3) << x << ", " << y;
            }
            inked += a[0] > 40 ? 1 : 0;
        }
    }
    // Two empty frames would also match each other.
    EXPECT_GT(inked, 50) << "the text was drawn";
}

}  // namespace
