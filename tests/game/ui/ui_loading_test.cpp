/*
 * Runs the loading component in a real engine, frame by frame, and checks when it lets the chosen
 * scene open. A test stores a level name, loads the Loading scene and then reads the bar, the load
 * operation and the active scene name between frames. The name has to be stored before the scene
 * loads, which openLoading takes care of, and the component lasts only until the next scene takes
 * over.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_manager.hpp"
#include "game/core/storage_local.hpp"
#include "game/ui/fader_test_support.hpp"
#include "game/ui/ui_loading.hpp"

namespace {

using game::UILoading;

// A "Loading" scene with only the loading component, and empty scenes for it to open.
class LoadingTest : public fader_test::GameEngineTest {
protected:
    LoadingTest() {
        engine_.scenes().registerScene("Loading", [](engine::Engine& e) {
            e.createObject("Loading").addComponent<UILoading>();
        });
        for (const char* name : {"MainGamePlay", "SelectMap", "LV0", "LV1"}) {
            engine_.scenes().registerScene(name, [](engine::Engine&) {});
        }
    }

    // A failed ASSERT returns from this helper only, so the calling test carries on after it.
    void openLoading(const std::string& currentLevel) {
        game::StorageLocal::instance(engine_)->setCurrentLevel(currentLevel);
        engine_.scenes().loadScene("Loading");
        frames(1);
        ASSERT_EQ(engine_.scenes().activeSceneName(), "Loading");
    }

    // Opens it and runs the frame in which it starts.
    void startLoading(const std::string& currentLevel) {
        openLoading(currentLevel);
        frames(1);
        ASSERT_NE(loading(), nullptr);
        ASSERT_NE(loading()->operation(), nullptr);
    }

    // Looked up again on each call, since the component goes away with its scene and a kept
    // pointer would dangle.
    UILoading* loading() { return engine_.findObjectOfType<UILoading>(); }
    const std::string& active() { return engine_.scenes().activeSceneName(); }
};

TEST_F(LoadingTest, AQuickLoadStillFillsTheBarOverHalfASecond) {
    openLoading("LV1");
    double start = engine_.time().timeExact();
    float last = 0.0f;
    // The 3 second cap ends the loop if the scene never opens; checking the name first keeps
    // loading() from being used after the switch.
    while (active() == "Loading" && engine_.time().timeExact() - start < 3.0) {
        float bar = loading()->barValue();
        double elapsed = engine_.time().timeExact() - start;
        EXPECT_GE(bar, last) << "the bar never goes back";
        if (elapsed < 0.5 - 1e-6) {
            EXPECT_LT(bar, 1.0f) << "full after only " << elapsed << " s";
        }
        // Keeps the value seen before the frame that may switch scenes, so the final check proves
        // a full bar was reached first.
        last = bar;
        frames(1);
    }
    EXPECT_EQ(active(), "LV1");
    double took = engine_.time().timeExact() - start;
    EXPECT_GE(took, 0.5);
    EXPECT_LT(took, 0.6) << "a ready load is activated as soon as the bar is full";
    EXPECT_EQ(last, 1.0f);
}

TEST_F(LoadingTest, ASlowLoadHoldsTheBarAndTheSceneBack) {
    startLoading("LV1");
    // The load is stuck at a third of the way for well past the bar's half second.
    for (int i = 0; i < 90; ++i) {
        // Written again before every frame, because the load would otherwise move on by itself and
        // finish.
        loading()->operation()->progress = 0.3f;
        frames(1);
        ASSERT_EQ(active(), "Loading") << "activated before the load was ready";
        EXPECT_LE(loading()->barValue(), 0.3f / 0.9f + 1e-5f) << "the bar ran ahead of the load";
    }
    EXPECT_NEAR(loading()->barValue(), 0.3f / 0.9f, 1e-5f);
    EXPECT_TRUE(loading()->isLoading);
    seconds(0.2);
    EXPECT_EQ(active(), "LV1") << "the load finished; the bar was already due";
}

TEST_F(LoadingTest, AFrozenClockLeftBehindIsReset) {
    engine_.time().setTimeScale(0.0f);
    startLoading("LV1");
    EXPECT_EQ(engine_.time().timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine_.time().fixedDeltaTime(), 0.02f);
    seconds(1.0);
    EXPECT_EQ(active(), "LV1");
}

TEST_F(LoadingTest, OpensEveryScreenItServes) {
    for (const char* name : {"MainGamePlay", "SelectMap", "LV0", "LV1"}) {
        SCOPED_TRACE(name);
        startLoading(name);
        EXPECT_EQ(loading()->NameLevel, name);
        seconds(1.0);
        EXPECT_EQ(active(), name);
    }
}

TEST_F(LoadingTest, ATamperedLevelNameFallsBackToTheFirstLevelAndSaysWhy) {
    // Not in the build list, a path, itself, and a scene made in code but not in the build.
    engine_.scenes().registerScene("Debug", [](engine::Engine&) {});
    // The last name differs from LV1 only in case, so matching has to be case-sensitive.
    for (const char* name : {"../../etc", "NoSuchLevel", "Loading", "", "Debug", "lv1"}) {
        SCOPED_TRACE(name);
        // Opened before the load to catch its message, and anew in each pass so an earlier message
        // can't satisfy the check.
        fader_test::LogCapture log;
        startLoading(name);
        EXPECT_TRUE(log.contains(std::string("\"") + name + "\" is not a scene"));
        EXPECT_EQ(loading()->NameLevel, UILoading::kFallbackScene);
        seconds(1.0);
        EXPECT_EQ(active(), "LV0");
    }
}

}  // namespace
