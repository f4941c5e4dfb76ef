// LV0's run screen as shipped: at 4:3, 16:9 and 21:9 every control stays on the screen and no
// two controls cover each other.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/run/run_test_support.hpp"

namespace {

// Measures the laid-out rects of the level's real widgets, looked up by object name, and compares
// them within groups that share the screen.
class RunScreenLayoutTest : public run_test::RunTest {
protected:
    // Inactive objects are found too, which the test needs in order to open the hidden overlays.
    // Destroyed ones are skipped, and the first match wins if a name occurs twice.
    engine::GameObject* named(const std::string& name) {
        for (const auto& o : engine_.objects()) {
            if (o->alive() && o->name() == name) {
                return o.get();
            }
        }
        return nullptr;
    }
    // A function that returns a value cannot use the ASSERT macros, so a missing object or rect is
    // recorded as a failure and an empty rect is returned to let the test go on.
    engine::ScreenRect rectOf(const std::string& name) {
        engine::GameObject* o = named(name);
        EXPECT_NE(o, nullptr) << name;
        auto* r = o ? o->getComponent<engine::UIRect>() : nullptr;
        EXPECT_NE(r, nullptr) << name;
        return r ? r->screenRect() : engine::ScreenRect{};
    }
    // The comparisons are strict, so rects that only touch do not overlap: one spanning 0 to 100
    // and another starting at 100 are apart.
    static bool overlap(const engine::ScreenRect& a, const engine::ScreenRect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
    // Every rect inside the screen, none over another.
    void expectApart(const std::vector<std::string>& names, engine::Vec2 screen) {
        std::vector<engine::ScreenRect> rects;
        for (const std::string& n : names) {
            const engine::ScreenRect r = rectOf(n);
            EXPECT_GE(r.x, 0.0f) << n << " at " << screen.x;
            EXPECT_GE(r.y, 0.0f) << n << " at " << screen.x;
            // Half a pixel of slack allows for rounding in the scaled layout. On a 1280 wide
            // screen a right edge at 1280.4 passes and one at 1280.6 fails.
            EXPECT_LE(r.x + r.w, screen.x + 0.5f) << n << " at " << screen.x;
            EXPECT_LE(r.y + r.h, screen.y + 0.5f) << n << " at " << screen.x;
            rects.push_back(r);
        }
        for (size_t i = 0; i < rects.size(); ++i) {
            // Starting at i + 1 compares each pair once and no rect with itself; eight names give
            // 28 pairs.
            for (size_t j = i + 1; j < rects.size(); ++j) {
                EXPECT_FALSE(overlap(rects[i], rects[j]))
                    << names[i] << " covers " << names[j] << " at " << screen.x;
            }
        }
    }
};

TEST_F(RunScreenLayoutTest, ControlsStayOnScreenAndApartFromFourThirdsToUltraWide) {
    engine_.scenes().loadScene("LV0");
    frames(2);
    ASSERT_TRUE(engine_.failure().empty()) << engine_.failure();
    auto* ui = engine_.module<engine::UiSystem>();
    ASSERT_NE(ui, nullptr);
    // The overlays are laid out while hidden too; open them so their rects are current.
    for (const char* panel : {"PauseSplash", "FixWallSplash"}) {
        ASSERT_NE(named(panel), nullptr) << panel;
        named(panel)->setActive(true);
    }
    for (engine::Vec2 screen :
         {engine::Vec2{960, 720}, engine::Vec2{1280, 720}, engine::Vec2{1680, 720}}) {
        ui->setScreenSize(screen);
        // The layout must run after the size change, or the rects read below could still belong to
        // the previous screen.
        ui->layout();
        expectApart({"BtnPause", "BtnRestart", "BtnHomeMap", "BtnSound", "GoldPanel", "BtnFixWall",
                     "BtnAim", "BtnRun"},
                    screen);
        // Each overlay is checked only against itself, since an open overlay may lie over the run
        // controls.
        expectApart({"BtnResume", "BtnPauseRestart", "BtnPauseHome"}, screen);
        expectApart({"SliderRamp", "ToggleWall", "BtnFixWallDone", "BtnCloseFixWall"}, screen);
    }
}

}  // namespace
