/*
 * Presses menu buttons and follows them into the loading scene, checking the stored name of the
 * next scene and the log of activated scenes. One parameterised test covers the plain path with a
 * row for each button. The other tests look closer at the map's play button: its effects before
 * the scene changes, a second press, and a press without a map. The change comes some frames after
 * the press, so the tests run frames until the loading scene is active or a limit is reached.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/load_from_resources.hpp"
#include "game/menus/menu_test_support.hpp"
#include "game/menus/ui_btn_map_play.hpp"
#include "game/run/logic_manager.hpp"

namespace {

// One row: the scene to open, the button to press there, and the value "CurrentLevel" must hold
// afterwards.
struct Transition {
    const char* scene;
    const char* button;
    const char* currentLevel;
    // Whether the run controller leaves menu mode ("isInMenu" stored as 0).
    bool leavesMenu;
};

class MenuTransitionTest : public menu_test::MenuTest,
                           public ::testing::WithParamInterface<Transition> {};

// Each menu button writes the scene the loading screen opens next, then opens the loading screen.
TEST_P(MenuTransitionTest, WritesTheNextSceneAndOpensTheLoadingScreen) {
    const Transition& t = GetParam();
    // Starts from a value that no row expects, so a match at the end proves that the press wrote
    // the key.
    engine_.prefs().setString("CurrentLevel", "../../etc");
    open(t.scene);
    ASSERT_TRUE(click(t.button)) << t.button;
    ASSERT_TRUE(reach("Loading"));
    EXPECT_EQ(currentLevel(), t.currentLevel);
    if (t.leavesMenu) {
        // The default of 1 makes a key that was not written fail the check as well.
        EXPECT_EQ(engine_.prefs().getInt("isInMenu", 1), 0);
    }
    const std::vector<std::string>& log = engine_.scenes().activationLog();
    // Must be fatal: with fewer than two entries, the unsigned size() - 2 below would wrap around
    // and index far outside the vector.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], t.scene);
    EXPECT_EQ(log.back(), "Loading");
}

INSTANTIATE_TEST_SUITE_P(Buttons, MenuTransitionTest,
                         ::testing::Values(Transition{"MainGamePlay", "BtnPlay", "SelectMap", true},
                                           Transition{"SelectMap", "BtnMapPlay", "LV0", true},
                                           Transition{"SelectMap", "BtnBack", "MainGamePlay",
                                                      false}));

class MapPlayTest : public menu_test::MenuTest {};

TEST_F(MapPlayTest, PlayEndsAFreeTrialSelectsTheMapAndShowsTheLoadingPanel) {
    // The trial flag is set before the scene opens, so finding it cleared later shows that the
    // press ended the trial.
    engine_.prefs().setInt(game::LogicManager::kFreeTrialKey, 1);
    open("SelectMap");
    ASSERT_FALSE(shown("LoaddingPn"));
    ASSERT_TRUE(click("BtnMapPlay"));
    // The panel covers the screen while the loading screen loads.
    EXPECT_TRUE(shown("LoaddingPn"));
    game::LogicManager* logic = game::LogicManager::instance(engine_);
    ASSERT_NE(logic, nullptr);
    EXPECT_FALSE(logic->isFreeTrial());
    ASSERT_TRUE(logic->CurrrentMap);
    EXPECT_EQ(logic->CurrrentMap->ID, 0);
    ASSERT_TRUE(reach("Loading"));
    EXPECT_EQ(currentLevel(), "LV0");
}

TEST_F(MapPlayTest, LogsWhileLoadingAndPressingAgainStartsNoSecondLoad) {
    menu_test::LogCapture log;
    open("SelectMap");
    ASSERT_TRUE(click("BtnMapPlay"));
    // No frame runs between the two presses, so the second one arrives while the first load is
    // still pending. The button accepts it, but no further load may follow.
    EXPECT_TRUE(click("BtnMapPlay"));
    frames(1);
    EXPECT_TRUE(log.contains("loading..."));
    ASSERT_TRUE(reach("Loading"));
    // A second load would open "Loading" once more.
    frames(30);
    EXPECT_EQ(engine_.scenes().activationLog(), (std::vector<std::string>{"SelectMap", "Loading"}));
}

TEST_F(MapPlayTest, WithoutAMapNothingIsLoaded) {
    // Stores a value other than the "LV0" that a normal press writes, so a stray write would show.
    engine_.prefs().setString("CurrentLevel", "SelectMap");
    open("SelectMap");
    auto& play = *named("BtnMapPlay")->getComponent<game::UIBtnMapPlay>();
    play.MapInfo = {};
    // Calls the handler directly, after the map was taken away, so the test depends on the
    // handler's own check for an empty map.
    play.Pressed();
    frames(30);
    EXPECT_EQ(engine_.scenes().activeSceneName(), "SelectMap");
    EXPECT_EQ(currentLevel(), "SelectMap");
}

}  // namespace
