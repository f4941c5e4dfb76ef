/*
 * Covers the start screen's sound switch, vehicle and developer actions, and the gold counter,
 * which is watched on the map screen. The sound tests store the flag before opening the scene,
 * then compare the stored value, the button image and the volumes after each press. The counter is
 * tested in parts: the size of one step and the reading of a label need no engine, while a last
 * test lets frames run until the label matches the balance.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/sound_manager.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/core/economy.hpp"
#include "game/core/storage_local.hpp"
#include "game/menus/btn_sound.hpp"
#include "game/menus/menu_test_support.hpp"
#include "game/menus/ui_start_scene.hpp"
#include "game/menus/ui_txt_gold_top_right.hpp"
#include "game/run/game_manager.hpp"

namespace {

class StartScreenTest : public menu_test::MenuTest {
protected:
    engine::SoundManager& sounds() { return *engine_.module<engine::SoundManager>(); }
};

// Adds the parameter through WithParamInterface, because the fixture already derives from the
// googletest base class and TestWithParam would bring in a second copy of it.
class SoundToggleTest : public StartScreenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SoundToggleTest, ToggleShowsAndAppliesTheFlagAndTwiceRestoresIt) {
    const bool first = GetParam();
    game::StorageLocal::instance(engine_)->set_sound(first);
    open("MainGamePlay");
    auto& toggle = *named("BtnSound")->getComponent<game::BtnSound>();
    // Checks the stored flag, the picture and both volumes together, so a press that updates only
    // some of them fails.
    const auto expectState = [&](bool on) {
        EXPECT_EQ(game::StorageLocal::instance(engine_)->_sound(), on);
        EXPECT_EQ(toggle.ImgSound->sprite, on ? toggle.ImgOn : toggle.ImgOFF);
        EXPECT_FLOAT_EQ(sounds().effectsVolume(), on ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(sounds().musicVolume(), on ? 1.0f : 0.0f);
    };
    expectState(first);
    ASSERT_TRUE(click("BtnSound"));
    frames(1);
    expectState(!first);
    ASSERT_TRUE(click("BtnSound"));
    frames(1);
    expectState(first);
}

INSTANTIATE_TEST_SUITE_P(StartingFlag, SoundToggleTest, ::testing::Bool());

TEST_F(StartScreenTest, SoundBackOnUndoesTheRunControllersSilence) {
    game::StorageLocal::instance(engine_)->set_sound(false);
    open("MainGamePlay");
    ASSERT_TRUE(click("BtnSound"));
    frames(2);
    // The master volume is separate from the effects and music volumes checked above. If it stayed
    // at 0, the game would be silent even with those two at 1.
    EXPECT_FLOAT_EQ(sounds().masterVolume(), 1.0f);
}

TEST_F(StartScreenTest, MenuShowsTheTemplateVehicleWithItsStickman) {
    open("MainGamePlay");
    game::GameManager* gm = game::GameManager::InstanceIfExist(engine_);
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(gm->isInMenu());
    ASSERT_TRUE(gm->Car);
    ASSERT_TRUE(gm->Player);
    auto info = gm->carInfo();
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->isChooseTemplate);
}

TEST_F(StartScreenTest, DeveloperPageIsOnlyLoggedHeadless) {
    menu_test::LogCapture log;
    open("MainGamePlay");
    auto& screen = *named("UIStartScene")->getComponent<game::UIStartScene>();
    // The address is set here, so the log check does not depend on what the scene holds.
    screen.moreGameUrl = "https://example.org/dev";
    screen.moregame();
    EXPECT_TRUE(log.contains("https://example.org/dev"));
}

TEST_F(StartScreenTest, DeveloperGoldSetsTheBalance) {
    open("MainGamePlay");
    named("UIStartScene")->getComponent<game::UIStartScene>()->setgold();
    // The action sets the balance instead of adding to it, so the exact amount is expected
    // whatever the player had before.
    EXPECT_EQ(game::Economy::instance(engine_)->money(), 5000000);
}

struct StepCase {
    int shown;
    int target;
    int step;
};

// Needs no engine, since the step is computed from the two amounts alone.
class GoldStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(GoldStepTest, StepIsTwoPercentOfTheGapHalvesToEven) {
    const StepCase& c = GetParam();
    EXPECT_EQ(game::UItxtGoldTopRight::stepFor(c.shown, c.target), c.step);
}

// Two percent of 25 is 0.5 and rounds to 0, of 75 is 1.5 and rounds to 2, and of 125 is 2.5 and
// rounds to 2, each half going to the even number. The step carries no sign: 1000 down to 0 gives
// 20, the same as 0 up to 1000.
INSTANTIATE_TEST_SUITE_P(Gaps, GoldStepTest,
                         ::testing::Values(StepCase{0, 1000, 20}, StepCase{1000, 0, 20},
                                           StepCase{0, 25, 0}, StepCase{0, 75, 2},
                                           StepCase{0, 125, 2}, StepCase{500, 500, 0}));

TEST(GoldLabelTest, ShownAmountDropsSeparators) {
    // Commas and the trailing space are dropped before the number is read, and an empty label
    // counts as 0.
    EXPECT_EQ(game::UItxtGoldTopRight::shownAmount("1,234,567 "), 1234567);
    EXPECT_EQ(game::UItxtGoldTopRight::shownAmount("0"), 0);
    EXPECT_EQ(game::UItxtGoldTopRight::shownAmount(""), 0);
}

class GoldCounterTest : public menu_test::MenuTest, public ::testing::WithParamInterface<int> {};

// The counter ends on the balance for a large change, a decrease, and a change too small for a
// two-percent step.
TEST_P(GoldCounterTest, CountsToTheNewBalance) {
    open("SelectMap");
    game::Economy& economy = *game::Economy::instance(engine_);
    // Fatal, because the test is about a change: the label must already show the old balance
    // before the new one is set.
    ASSERT_EQ(textOf("txtGoldTopRight"), economy.GetMoneyFormated());
    economy.setMoney(economy.money() + GetParam());
    seconds(3.0);
    EXPECT_EQ(textOf("txtGoldTopRight"), economy.GetMoneyFormated());
}

INSTANTIATE_TEST_SUITE_P(Changes, GoldCounterTest, ::testing::Values(1000, -300, 10));

}  // namespace
