// A label too long for its box is drawn smaller, down to 60 %; the interface's translator
// decides what is drawn while the label keeps its text.
#include <gtest/gtest.h>

#include "engine/ui/ui_text.hpp"
#include "ui_test_support.hpp"

namespace {

using namespace engine;

// Text as wide as half its size per byte, so a smaller size is narrower.
class ScalingPainter : public uitest::FakePainter {
public:
    Vec2 measureText(std::string_view utf8, const TextStyle& style) override {
        return {0.5f * static_cast<float>(style.size) * static_cast<float>(utf8.size()),
                static_cast<float>(style.size)};
    }
};

struct FitCase {
    const char* text;
    Vec2 box;
    bool wrap;
    int size;  // drawn pixel size
};

TEST(UiTextFit, ATooLongTextShrinksToItsBoxButNotBelowSixtyPercent) {
    const FitCase cases[] = {
        {"abcdefghij", {200, 40}, false, 40},        // 200 wide at 40: fits
        {"abcdefghij", {160, 40}, false, 30},        // shrinks in steps until it fits
        {"abcdefghij", {50, 40}, false, 24},         // never below 60 %
        {"abcdefghij", {0, 0}, false, 40},           // a box without a size is left alone
        {"abcde abcde abcde", {110, 80}, true, 27},  // wrapped: until the lines fit the height
    };
    for (const FitCase& c : cases) {
        Engine e;
        Canvas& canvas = uitest::makeCanvas(e);
        GameObject& go = e.createObject("label", &canvas.transform());
        uitest::placeRect(go, {0, 0}, c.box);
        auto& label = go.addComponent<UIText>();
        label.text = c.text;
        label.fontSize = 40;
        label.wrap = c.wrap;
        ScalingPainter painter;
        UiSystem::of(e).drawScreen(painter);
        ASSERT_FALSE(painter.texts.empty()) << c.text;
        EXPECT_EQ(painter.texts[0].style.size, c.size) << c.text << " in " << c.box.x;
        // Drawn again, the same size comes out.
        painter.texts.clear();
        UiSystem::of(e).drawScreen(painter);
        EXPECT_EQ(painter.texts[0].style.size, c.size);
    }
}

TEST(UiTextFit, TheTranslatorChoosesWhatIsDrawn) {
    Engine e;
    Canvas& canvas = uitest::makeCanvas(e);
    GameObject& go = e.createObject("label", &canvas.transform());
    uitest::placeRect(go, {0, 0}, {400, 40});
    auto& label = go.addComponent<UIText>();
    label.text = "zh";
    const std::string shown = "English";
    UiSystem::of(e).setTextTranslator(
        [&](const std::string& t) -> const std::string& { return t == "zh" ? shown : t; });
    uitest::FakePainter painter;
    UiSystem::of(e).drawScreen(painter);
    ASSERT_EQ(painter.texts.size(), 1u);
    EXPECT_EQ(painter.texts[0].text, "English");
    EXPECT_EQ(label.text, "zh");
}

}  // namespace
