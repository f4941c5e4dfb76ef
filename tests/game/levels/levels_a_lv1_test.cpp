// LV1, the building site, as shipped: its first-visit fly-over under its own build index, and
// its gold crates, which must stay put until the stickman knocks them.
#include <string>

#include <gtest/gtest.h>

#include "engine/camera/pro_camera_2d_cinematics.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/camera/camera_cenimatic_controller.hpp"
#include "game/level/barriers.hpp"
#include "game/run/input_manager.hpp"
#include "game/run/run_test_support.hpp"

namespace {

constexpr const char* kSeenKey = "CameraCenimatic_4";  // LV1 is build index 4

class Lv1Test : public run_test::RunTest {
protected:
    Lv1Test() { markPreviewsSeen(false); }
    void open() {
        engine_.scenes().switchNow("LV1");
        engine_.frame();
        ASSERT_TRUE(engine_.failure().empty()) << engine_.failure();
        ASSERT_NE(game::CameraCenimaticController::InstanceIfExist(engine_), nullptr);
    }
    void until(double t) {
        while (engine_.time().unscaledTimeExact() < t) {
            engine_.frame();
        }
    }
    engine::ProCamera2DCinematics* cine() {
        engine::GameObject* cam = engine_.findWithTag("MainCamera");
        return cam ? cam->getComponent<engine::ProCamera2DCinematics>() : nullptr;
    }
    int seen() { return engine_.prefs().getInt(kSeenKey, 0); }
    bool controlsShown() { return shown("botomButton") && shown("btnHomeSplash"); }
};

TEST_F(Lv1Test, FirstVisitFliesOverItsOwnStopsAndHandsBack) {
    open();
    until(1.0);
    EXPECT_FALSE(shown("botomButton"));
    EXPECT_EQ(seen(), 1);
    // Its fly-over visits the three stops of the site, named in the scene.
    ASSERT_NE(cine(), nullptr);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NE(engine_.find("PreviewStop" + std::to_string(i)), nullptr) << i;
    }
    // 2 s of delay and three stops of 2 s with a 1.5 s return: over at 9.5 s, the skip button
    // faded out soon after.
    until(9.6);
    EXPECT_FALSE(cine()->isPlaying());
    until(10.0);
    EXPECT_TRUE(controlsShown());
    EXPECT_FALSE(shown("BtnSkip"));
    EXPECT_FALSE(game::CameraCenimaticController::holdsControls(engine_));
}

TEST_F(Lv1Test, ASeenSiteOpensWithItsControls) {
    engine_.prefs().setInt(kSeenKey, 1);
    open();
    EXPECT_TRUE(controlsShown());
    until(3.0);
    EXPECT_FALSE(cine()->isPlaying());
}

// Another level's flag does not count as this one's visit.
TEST_F(Lv1Test, LevelZerosFlagDoesNotSkipTheSitesFlyOver) {
    engine_.prefs().setInt("CameraCenimatic_3", 1);
    open();
    until(2.5);
    EXPECT_TRUE(cine()->isPlaying());
    EXPECT_FALSE(shown("botomButton"));
}

TEST_F(Lv1Test, TrialSkipDuringTheDelayRestoresAndStoresNothing) {
    engine_.prefs().setInt("ISFREETRIAL", 1);
    open();
    until(0.45);
    EXPECT_TRUE(shown("BtnSkip"));
    until(0.5);
    gm().SkipPreview();
    until(1.0);
    EXPECT_TRUE(controlsShown());
    EXPECT_FALSE(shown("BtnSkip"));
    until(5.0);
    EXPECT_FALSE(cine()->isPlaying());
    EXPECT_EQ(seen(), 0);
}

// The crates hang from the crane and stand on the scaffolds without scoring while the car
// drives to the wall: every mission must be earned by the throw.
TEST_F(Lv1Test, GoldCratesWaitForTheThrow) {
    engine_.prefs().setInt(kSeenKey, 1);
    open();
    const auto crates = engine_.findObjectsOfType<game::WoodBoxSpecial>();
    EXPECT_GE(crates.size(), 3u);
    until(0.5);
    engine_.input().press(game::InputManager::kGas);
    // Through the crash at the wall and its slow motion, until just before the thrown stickman
    // reaches the first scaffold.
    until(6.6);
    EXPECT_EQ(gm().gameState(), game::GameState::gameplay);
    for (const game::WoodBoxSpecial* crate : crates) {
        EXPECT_FALSE(crate->isGoal) << crate->transform().position().x;
    }
}

}  // namespace
