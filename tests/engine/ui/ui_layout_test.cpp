/*
 * Builds small widget trees, runs a layout pass and compares the resulting screen rectangles with
 * numbers worked out by hand; the text tests do the same for line breaks and preferred sizes.
 * Fields are set first and take effect in the next layout() or drawScreen(), so results are read
 * after one of these. Positions go in with y up from the parent's lower-left, while screenRect()
 * comes out in pixels with y down from the top. The layout() calls count on a 1280x720 screen, and
 * drawScreen() uses the painter's size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text_layout.hpp"
#include "engine/ui/ui_layout_group.hpp"
#include "engine/ui/ui_text.hpp"
#include "ui_test_support.hpp"

namespace {

using engine::Canvas;
using engine::Engine;
using engine::GameObject;
using engine::ScreenRect;
using engine::UIRect;
using engine::UiSystem;
using engine::Vec2;

// Compares side by side with a small tolerance, as scaling and anchor fractions leave rounding in
// the floats. The label tells which row of a table failed.
void expectRect(const ScreenRect& got, const ScreenRect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.w, want.w, 1e-3f) << what;
    EXPECT_NEAR(got.h, want.h, 1e-3f) << what;
}

struct RectCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    float scale;
    ScreenRect want;  // on a 1280x720 screen, y down
};

// The size is the anchors' span of the parent plus sizeDelta, and anchoredPosition moves the pivot
// away from the anchor point. Stretched with insets: 1280 - 20 = 1260 wide and 720 - 40 = 680
// high, centred at (10, 20). Lower-left offset: the top edge is at 20 + 50 = 70 from below, so y
// is 720 - 70 = 650.
TEST(UiLayout, RectFromAnchorsPivotSizeAndScale) {
    const RectCase cases[] = {
        {"centred",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {100, 100},
         {0, 0},
         1,
         {590, 310, 100, 100}},
        {"lower-left offset", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, 1, {10, 650, 100, 50}},
        {"upper-right inset",
         {1, 1},
         {1, 1},
         {1, 1},
         {200, 100},
         {-10, -10},
         1,
         {1070, 10, 200, 100}},
        {"stretched with insets",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {-20, -40},
         {0, 0},
         1,
         {10, 20, 1260, 680}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 80}, {0, 0}, 1, {0, 0, 1280, 80}},
        {"scaled about centre",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {100, 100},
         {0, 0},
         2,
         {540, 260, 200, 200}},
        {"scaled about corner",
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 100},
         {0, 0},
         2,
         {640, 160, 200, 200}},
        {"mirrored", {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, {0, 0}, -1, {540, 360, 100, 100}},
    };
    for (const RectCase& c : cases) {
        Engine e;
        Canvas& canvas = uitest::makeCanvas(e);
        GameObject& go = e.createObject("r", &canvas.transform());
        UIRect& r = go.addComponent<UIRect>();
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.sizeDelta = c.sizeDelta;
        r.anchoredPosition = c.anchoredPosition;
        // Scale is part of the transform and grows the rect about its pivot. With a corner pivot
        // at the screen centre and scale 2 the rect reaches 200 right and up, so y is 360 - 200 =
        // 160. At -1 it flips to the left and down, yet the expected width and height stay
        // positive.
        go.transform().setLocalScale({c.scale, c.scale, 1});
        UiSystem::of(e).layout();
        expectRect(r.screenRect(), c.want, c.name);
    }
}

TEST(UiLayout, ChildLaysOutInItsParentsScaledRect) {
    Engine e;
    Canvas& canvas = uitest::makeCanvas(e);
    GameObject& parent = e.createObject("parent", &canvas.transform());
    uitest::placeRect(parent, {0, 0}, {400, 200});
    GameObject& child = e.createObject("child", &parent.transform());
    UIRect& r = child.addComponent<UIRect>();
    // The child fills the upper right quarter of its parent: from (200, 100) to (400, 200) in
    // canvas units, hence a screen y of 720 - 200 = 520.
    r.anchorMin = {0.5f, 0.5f};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    UiSystem::of(e).layout();
    expectRect(r.screenRect(), {200, 520, 200, 100}, "unscaled parent");
    EXPECT_NEAR(r.size().x, 200.0f, 1e-3f);

    // The parent's pivot is its lower-left corner, so it shrinks towards the screen's corner and
    // takes the child along: offset and size both halve, and y becomes 720 - 100 = 620.
    parent.transform().setLocalScale({0.5f, 0.5f, 1});
    UiSystem::of(e).layout();
    expectRect(r.screenRect(), {100, 620, 100, 50}, "parent at half scale");
}

TEST(UiLayout, CanvasScalesWithTheScreen) {
    struct Case {
        Canvas::ScaleMode mode;
        // Weighs width against height: 0 follows the width, 1 the height, and between them the
        // factors mix as powers. At 2560x720 the width factor is 2 and the height factor 1, so 0.5
        // gives the square root of 2 and not 1.5.
        float match;
        Vec2 screen;
        float want;
    };
    const Case cases[] = {
        {Canvas::ScaleMode::scaleWithScreenSize, 0.5f, {1280, 720}, 1.0f},
        {Canvas::ScaleMode::scaleWithScreenSize, 0.5f, {2560, 1440}, 2.0f},
        {Canvas::ScaleMode::scaleWithScreenSize, 0.5f, {640, 360}, 0.5f},
        {Canvas::ScaleMode::scaleWithScreenSize, 0.5f, {2560, 720}, std::sqrt(2.0f)},
        {Canvas::ScaleMode::scaleWithScreenSize, 0.0f, {2560, 720}, 2.0f},
        {Canvas::ScaleMode::scaleWithScreenSize, 1.0f, {2560, 720}, 1.0f},
        {Canvas::ScaleMode::constantPixelSize, 0.5f, {2560, 1440}, 1.5f},
    };
    for (const Case& c : cases) {
        Engine e;
        Canvas& canvas = uitest::makeCanvas(e);
        canvas.scaleMode = c.mode;
        canvas.matchWidthOrHeight = c.match;
        // Set in all rows, so a screen-scaled row that wrongly used it would be off by it. In
        // constantPixelSize it is the whole answer, whatever the screen.
        canvas.scaleFactor = 1.5f;
        EXPECT_NEAR(canvas.scaleFor(c.screen), c.want, 1e-4f) << c.screen.x << "x" << c.screen.y;
    }
}

TEST(UiLayout, RectsFollowTheCanvasScale) {
    Engine e;
    Canvas& canvas = uitest::makeCanvas(e);
    GameObject& go = e.createObject("r", &canvas.transform());
    UIRect& r = uitest::placeRect(go, {10, 20}, {100, 50});
    // Twice the size on both axes gives scale 2. The rect's top is (20 + 50) * 2 = 140 above the
    // bottom edge, so y is 1440 - 140 = 1300.
    uitest::FakePainter painter(2560, 1440);
    UiSystem::of(e).drawScreen(painter);
    expectRect(r.screenRect(), {20, 1300, 200, 100}, "twice the reference size");
}

TEST(UiLayout, VerticalListStacksActiveChildrenAndFitsItsContent) {
    Engine e;
    Canvas& canvas = uitest::makeCanvas(e);
    GameObject& list = e.createObject("list", &canvas.transform());
    UIRect& lr = list.addComponent<UIRect>();
    lr.anchorMin = lr.anchorMax = {0, 1};
    lr.pivot = {0, 1};
    // The height of 10 is just a start value that fitContent has to replace.
    lr.sizeDelta = {300, 10};
    auto& group = list.addComponent<engine::UILayoutGroup>();
    group.spacing = 5;
    group.paddingTop = 10;
    group.paddingBottom = 20;
    group.paddingLeft = 8;
    // Widens the rows from 50 to the list's inner width, 300 - 8 = 292, and leaves their heights
    // alone.
    group.expandChildren = true;
    group.fitContent = true;
    std::vector<UIRect*> rows;
    for (int i = 0; i < 3; ++i) {
        GameObject& row = e.createObject("row" + std::to_string(i), &list.transform());
        UIRect& rr = row.addComponent<UIRect>();
        rr.sizeDelta = {50, 40.0f + 10.0f * i};
        rows.push_back(&rr);
    }
    GameObject& hidden = e.createObject("hidden", &list.transform());
    // Tall enough to be noticed: if it were counted, the list would grow by 1000 and one more
    // spacing.
    hidden.addComponent<UIRect>().sizeDelta = {50, 1000};
    hidden.setActive(false);
    UiSystem::of(e).layout();
    // The group writes sizes and positions that the next pass reads again, so an error that adds
    // up would show here.
    UiSystem::of(e).layout();  // a second pass must not drift

    expectRect(rows[0]->screenRect(), {8, 10, 292, 40}, "first row under the top padding");
    // 10 padding + 40 for the first row + 5 spacing = 55; the third row follows at 55 + 50 + 5 =
    // 110.
    expectRect(rows[1]->screenRect(), {8, 55, 292, 50}, "second after spacing");
    expectRect(rows[2]->screenRect(), {8, 110, 292, 60}, "third");
    EXPECT_NEAR(lr.size().y, 10 + 40 + 5 + 50 + 5 + 60 + 20, 1e-3f);
}

TEST(UiLayout, GridFillsRowsOfCells) {
    Engine e;
    Canvas& canvas = uitest::makeCanvas(e);
    GameObject& grid = e.createObject("grid", &canvas.transform());
    uitest::placeRect(grid, {0, 420}, {330, 300});  // top-left at the screen's top-left
    auto& group = grid.addComponent<engine::UILayoutGroup>();
    group.direction = engine::UILayoutGroup::Direction::grid;
    // Three cells and two gaps need 320 of the 330 width, and a fourth would need 430. The third
    // starts at 2 * (100 + 10) = 220, the second row at 80 + 5 = 85.
    group.cellSize = {100, 80};
    group.cellSpacing = {10, 5};
    std::vector<UIRect*> cells;
    for (int i = 0; i < 4; ++i) {
        cells.push_back(&e.createObject("c", &grid.transform()).addComponent<UIRect>());
    }
    UiSystem::of(e).layout();
    expectRect(cells[0]->screenRect(), {0, 0, 100, 80}, "first cell");
    expectRect(cells[2]->screenRect(), {220, 0, 100, 80}, "three fit in a row");
    expectRect(cells[3]->screenRect(), {0, 85, 100, 80}, "fourth wraps");
}

TEST(UiLayout, SetSizeAndLocalPositionKeepTheAnchors) {
    Engine e;
    Canvas& canvas = uitest::makeCanvas(e);
    GameObject& go = e.createObject("r", &canvas.transform());
    UIRect& r = go.addComponent<UIRect>();
    r.anchorMin = {0, 0};
    // The anchors span half the screen, so the width is 640 with a zero sizeDelta. To reach 60
    // with the anchors kept, setSize has to make up for that span: 60 - 640 = -580.
    r.anchorMax = {0.5f, 0};
    r.sizeDelta = {0, 100};
    UiSystem::of(e).layout();
    EXPECT_NEAR(r.size().x, 640.0f, 1e-3f);
    r.setSize({60, 30});
    UiSystem::of(e).layout();
    EXPECT_NEAR(r.size().x, 60.0f, 1e-3f);
    EXPECT_NEAR(r.size().y, 30.0f, 1e-3f);

    // A local position is relative to the parent's pivot (the screen centre here).
    r.setLocalPosition({100, -50});
    UiSystem::of(e).layout();
    EXPECT_NEAR(r.localPosition().x, 100.0f, 1e-3f);
    EXPECT_NEAR(r.screenRect().x + r.screenRect().w * 0.5f, 740.0f, 1e-3f);
    EXPECT_NEAR(r.screenRect().y + r.screenRect().h * 0.5f, 410.0f, 1e-3f);
}

TEST(UiText, WrapsAtSpacesBetweenWideCharactersAndAtNewlines) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> want;
    };
    // One unit per byte: a Chinese character (3 bytes) is 3 wide.
    const Case cases[] = {
        {"hello world", 100, {"hello world"}},
        {"hello world", 8, {"hello", "world"}},
        {"a bb ccc dddd", 6, {"a bb", "ccc", "dddd"}},
        {"one\ntwo three", 0, {"one", "two three"}},
        {"关卡完成!", 9, {"关卡完", "成!"}},
        {"abcdefgh", 3, {"abc", "def", "gh"}},
        {"", 10, {""}},
    };
    // The space at a break is dropped, a word wider than the line is cut between characters, and
    // width 0 sets no limit, so only newlines break. An empty text still gives one empty line.
    for (const Case& c : cases) {
        auto lines = engine::wrapText(
            c.text, c.width, [](std::string_view s) { return static_cast<float>(s.size()); });
        EXPECT_EQ(lines, c.want) << c.text << " at " << c.width;
    }
}

TEST(UiText, PreferredHeightCountsWrappedLines) {
    Engine e;
    Canvas& canvas = uitest::makeCanvas(e);
    GameObject& go = e.createObject("label", &canvas.transform());
    uitest::placeRect(go, {0, 0}, {60, 10});
    auto& text = go.addComponent<engine::UIText>();
    text.fontSize = 20;
    text.text = "aaa bbb ccc";
    // layout() has no painter to measure with, so the system needs its own measure. At 10 per byte
    // "aaa bbb" is 70 wide and exceeds the box's 60, which puts each word on its own line.
    UiSystem::of(e).setTextMeasure([](std::string_view s, const engine::TextStyle& st) {
        return Vec2{10.0f * s.size(), static_cast<float>(st.size)};
    });
    UiSystem::of(e).layout();
    EXPECT_FLOAT_EQ(text.preferredHeight(), 60.0f);  // three lines of 20
    // The width is that of the unwrapped text, 11 bytes * 10, even while wrap is on.
    EXPECT_FLOAT_EQ(text.preferredWidth(), 110.0f);
    text.wrap = false;
    EXPECT_FLOAT_EQ(text.preferredHeight(), 20.0f);
}

}  // namespace
