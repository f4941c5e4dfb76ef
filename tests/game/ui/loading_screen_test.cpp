/*
 * Loads the real loading scene once and draws it into fake painters of several sizes, then checks
 * where its parts landed. The painter records a rectangle for each image and text drawn; the
 * fixture looks these up by object name or by text, and two small rectangle tests decide whether
 * parts are on screen and apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_test_support.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/ui/fader_test_support.hpp"
#include "game/ui/ui_loading.hpp"

namespace {

using engine::ScreenRect;

// Half a pixel of slack on the right and bottom absorbs rounding; the left and top edges get none.
bool inside(const ScreenRect& r, int w, int h) {
    return r.x >= 0 && r.y >= 0 && r.x + r.w <= w + 0.5f && r.y + r.h <= h + 0.5f;
}

// The comparisons are strict, so rectangles that only touch do not overlap: one from x 0 with
// width 10 and one starting at x 10 fail `b.x < a.x + a.w`, as 10 < 10 is false.
bool overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The shipped loading screen, drawn at the common screen shapes.
class LoadingScreenTest : public fader_test::GameEngineTest {
protected:
    LoadingScreenTest() {
        engine_.scenes().loadScene("Loading");
        frames(2);
    }

    // Where the image of object `name` was drawn.
    ScreenRect imageRect(const uitest::FakePainter& painter, const char* name) {
        engine::GameObject* go = engine_.find(name);
        EXPECT_NE(go, nullptr) << name;
        auto* image = go ? go->getComponent<engine::UIImage>() : nullptr;
        // Drawn images carry no object name, so the match is by sprite pointer and the first hit
        // wins. The object asked for therefore needs a sprite that nothing drawn earlier shares.
        for (auto& d : painter.images) {
            if (image && d.sprite == image->sprite.get()) {
                return d.rect;
            }
        }
        // Records the failure and returns an empty rectangle, so the remaining checks still run.
        ADD_FAILURE() << "no image drawn for " << name;
        return {};
    }
    // Where the first text holding `part` was drawn.
    ScreenRect textRect(const uitest::FakePainter& painter, const std::string& part) {
        for (auto& t : painter.texts) {
            if (t.text.find(part) != std::string::npos) {
                return t.box;
            }
        }
        ADD_FAILURE() << "no text with " << part;
        return {};
    }
};

TEST_F(LoadingScreenTest, EverythingStaysOnScreenAndApartFromFourThreeToTwentyOneNine) {
    ASSERT_EQ(engine_.scenes().activeSceneName(), "Loading");
    ASSERT_NE(engine_.findObjectOfType<game::UILoading>(), nullptr);
    struct Shape {
        int w, h;
    };
    // The widths give 4:3, 16:9 and 21:9 at height 720, and 2560x1080 is about 2.37:1.
    for (Shape s : {Shape{960, 720}, Shape{1280, 720}, Shape{1680, 720}, Shape{2560, 1080}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        uitest::FakePainter painter(s.w, s.h);
        engine::UiSystem::of(engine_).drawScreen(painter);

        ScreenRect sky = imageRect(painter, "Sky");
        EXPECT_LE(sky.x, 0.0f);
        EXPECT_GE(sky.x + sky.w, s.w - 0.5f) << "the sky covers the whole width";
        ScreenRect ground = imageRect(painter, "Ground");
        EXPECT_GE(ground.w, s.w - 0.5f);

        ScreenRect crash = imageRect(painter, "Crash");
        ScreenRect bar = imageRect(painter, "LoadingBar");
        ScreenRect title = imageRect(painter, "Title");
        ScreenRect percent = textRect(painter, "%");
        ScreenRect tip = textRect(painter, "提示");
        // The first entry is spelled out as a pair to give the list its element type; the bare
        // braces after it rely on that.
        for (auto [name, r] : {std::pair{"crash", crash},
                               {"bar", bar},
                               {"title", title},
                               {"tip", tip},
                               {"percent", percent}}) {
            EXPECT_TRUE(inside(r, s.w, s.h)) << name;
        }
        EXPECT_FALSE(overlap(title, crash));
        EXPECT_FALSE(overlap(bar, crash));
        EXPECT_FALSE(overlap(tip, bar));
        EXPECT_FALSE(overlap(percent, bar)) << "the percentage sits beside the bar";
    }
}

}  // namespace
