// Quitting from the start screen: the quit button and Escape ask first.
#include <gtest/gtest.h>

#include "engine/scene/transform.hpp"
#include "game/menus/menu_test_support.hpp"

namespace {

class QuitTest : public menu_test::MenuTest {
protected:
    void SetUp() override {
        open("MainGamePlay");
        // The consent panel of a first launch covers the screen until it is answered.
        if (engine::GameObject* consent = named("PrivacyPanel");
            consent && consent->activeInHierarchy()) {
            ASSERT_TRUE(click("YesButon"));
            frames(1);
        }
        // So does the daily calendar while a reward waits.
        if (engine::GameObject* calendar = named("DailyCalendar");
            calendar && calendar->activeInHierarchy()) {
            ASSERT_TRUE(click("BtnCloseDaily"));
            frames(1);
        }
    }
    bool asking() {
        engine::GameObject* panel = named("QuitPanel");
        return panel && panel->activeInHierarchy();
    }
    void tapKey(const char* key) {
        engine_.input().press(key);
        frames(1);
        engine_.input().release(key);
        frames(1);
    }
    // Whether a pointer on `name`'s centre lands on the quit panel instead.
    bool coveredByThePanel(const std::string& name) {
        auto& ui = engine::UiSystem::of(engine_);
        ui.layout();
        for (float y = 4; y < 720; y += 8) {
            for (float x = 4; x < 1280; x += 8) {
                engine::GameObject* hit = ui.raycast({x, y});
                if (hit && hit->name() == name) {
                    return false;
                }
            }
        }
        return true;
    }
};

TEST_F(QuitTest, EscapeAsksAndEscapeAgainCancels) {
    EXPECT_FALSE(asking());
    tapKey("key:Escape");
    EXPECT_TRUE(asking());
    EXPECT_FALSE(engine_.quitRequested());
    tapKey("key:Escape");
    EXPECT_FALSE(asking());
    EXPECT_FALSE(engine_.quitRequested());
}

TEST_F(QuitTest, TheQuitButtonAsksAndOnlyTheAnswerQuits) {
    ASSERT_TRUE(click("BtnQuit"));
    frames(1);
    EXPECT_TRUE(asking());
    EXPECT_TRUE(coveredByThePanel("BtnPlay"));
    ASSERT_TRUE(click("BtnQuitNo"));
    frames(1);
    EXPECT_FALSE(asking());
    EXPECT_FALSE(engine_.quitRequested());
    EXPECT_FALSE(coveredByThePanel("BtnPlay"));

    ASSERT_TRUE(click("BtnQuit"));
    ASSERT_TRUE(click("BtnQuitYes"));
    EXPECT_TRUE(engine_.quitRequested());
    EXPECT_TRUE(engine_.failure().empty());
}

TEST_F(QuitTest, EscapeInALevelDoesNotAskToQuit) {
    open("LV0");
    tapKey("key:Escape");
    EXPECT_EQ(named("QuitPanel"), nullptr);
    EXPECT_FALSE(engine_.quitRequested());
}

}  // namespace
