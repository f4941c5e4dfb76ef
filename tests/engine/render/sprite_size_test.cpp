// A sprite's size comes from its SVG's start tag instead of a rasterisation; both must agree.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/sprite.hpp"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, with no error raised here.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The loop looks only at the top level of Sprites, and the extension must be exactly ".svg", lower
// case. A missing directory makes the iterator throw, which also fails the test.
TEST(SpriteSizeTest, DeclaredSizeEqualsRasterisedSizeForEveryShippedSprite) {
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(RAGDRIVE_ASSET_DIR) / "Sprites")) {
        if (entry.path().extension() != ".svg") {
            continue;
        }
        std::string svg = readText(entry.path());
        int dw = 0, dh = 0, rw = 0, rh = 0;
        // A sprite whose size cannot be read by either route ends the whole test here, since there
        // would be nothing to compare. A mere mismatch below lets the loop go on, so one run
        // reports every sprite that disagrees.
        ASSERT_TRUE(engine::Sprite::readDeclaredSize(svg, dw, dh)) << entry.path();
        ASSERT_TRUE(engine::Sprite::rasterisedSize(svg, rw, rh)) << entry.path();
        EXPECT_EQ(dw, rw) << entry.path();
        EXPECT_EQ(dh, rh) << entry.path();
        ++checked;
    }
    // Without this, a directory holding no SVGs would pass, because the loop would have compared
    // nothing.
    EXPECT_GT(checked, 0) << "no sprites found under the assets";
}

// The name becomes the suffix of the generated test's name, so it must be unique and use only
// letters, digits and underscores. Rows with read false carry 0, 0 as filler, which is never
// compared.
struct DeclaredCase {
    const char* name;
    const char* svg;
    bool read;  // false: the size is left to the rasteriser
    int w, h;
};

class DeclaredSizeTest : public testing::TestWithParam<DeclaredCase> {};

TEST_P(DeclaredSizeTest, ReadsOnlyWholePixelSizes) {
    const DeclaredCase& c = GetParam();
    // No row expects -1, so a call that returned true without writing both values would fail
    // below.
    int w = -1, h = -1;
    ASSERT_EQ(engine::Sprite::readDeclaredSize(c.svg, w, h), c.read);
    if (c.read) {
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        // Whatever is read must be what the rasteriser gives.
        int rw = 0, rh = 0;
        ASSERT_TRUE(engine::Sprite::rasterisedSize(c.svg, rw, rh));
        EXPECT_EQ(rw, w);
        EXPECT_EQ(rh, h);
    }
}

// Each valid row has a rect whose 5 by 5 differs from the expected size, so taking the child's
// attributes shows up. In the stroke-width row, a search for "width=" that ignored where the
// attribute name begins would yield 3 instead of 40. In the fraction row the height is a whole 4,
// yet the fractional width alone makes the size unread.
INSTANTIATE_TEST_SUITE_P(
    Sprite, DeclaredSizeTest,
    testing::Values(
        DeclaredCase{"plain",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="61">)"
                     R"(<rect width="5" height="5"/></svg>)",
                     true, 30, 61},
        DeclaredCase{"px_and_single_quotes",
                     "<svg xmlns='http://www.w3.org/2000/svg' width='12px' height = '7px'>"
                     "<rect width='5' height='5'/></svg>",
                     true, 12, 7},
        DeclaredCase{"stroke_width_is_not_width",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="3" width="40" )"
                     R"(height="20"><rect width="5" height="5"/></svg>)",
                     true, 40, 20},
        DeclaredCase{"fraction",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="10.5" )"
                     R"(height="4"><rect width="5" height="5"/></svg>)",
                     false, 0, 0},
        DeclaredCase{"other_unit",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="10mm" )"
                     R"(height="4mm"><rect width="5" height="5"/></svg>)",
                     false, 0, 0},
        DeclaredCase{"viewbox_only",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 9">)"
                     R"(<rect width="5" height="5"/></svg>)",
                     false, 0, 0},
        DeclaredCase{
            "width_only_on_a_child",
            R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="5" height="5"/></svg>)", false,
            0, 0},
        DeclaredCase{"no_svg", "<html width=\"3\" height=\"3\"></html>", false, 0, 0}),
    [](const testing::TestParamInfo<DeclaredCase>& info) { return std::string(info.param.name); });

}  // namespace
