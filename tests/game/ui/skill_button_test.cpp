/*
 * Checks the special skill button's cool-down, first on a bare engine and then in a level. The
 * bare tests count fixed-length frames until the button is ready, so frame rate and wait can be
 * varied freely. The level test puts a counting skill on the car and clicks the real button, to
 * show that a shot needs a finished cool-down and starts the next one.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/scene/type_registry.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/core/core_state.hpp"
#include "game/game_types.hpp"
#include "game/menus/menu_test_support.hpp"
#include "game/run/game_manager.hpp"
#include "game/ui/ui_btn_special_skill.hpp"
#include "game/vehicles/abs_special_skill.hpp"
#include "support/log_capture.hpp"

namespace {

// Frames until the button reports ready after its cool-down begins.
double readyAfter(double fps, float waittime) {
    engine::EngineConfig config;
    // Each headless frame advances the clock by exactly this much, which is what lets a frame
    // count be turned into seconds.
    config.headlessFrame = 1.0 / fps;
    engine::Engine e(config);
    game::registerGameTypes(e);
    game::startCore(e);
    engine::GameObject& o = e.createObject("BtnSpecialSkill");
    engine::GameObject& label = e.createObject("TxtCoolDown", &o.transform());
    auto& text = label.addComponent<engine::UIText>();
    auto& button = o.addComponent<game::UIBtnSpecialSkill>();
    button.TxtCoolDown = &text;
    // Past the button's own first cool-down start (0.02 s after it starts).
    for (int i = 0; i < 10; ++i) {
        // Ten frames suffice even at 144 fps, where they last about 0.069 s.
        e.frame();
    }
    button.waittime = waittime;
    button.beginCooldown();
    int frames = 0;
    // The cap ends the loop for a button that never gets ready; at 144 fps it is about 69 s, far
    // beyond the waits tested.
    while (!button.Canpush && frames < 10000) {
        e.frame();
        ++frames;
    }
    EXPECT_EQ(text.text, "Ready");
    // Converts the count to seconds: 60 frames at 30 fps are 2.0.
    return frames / fps;
}

// The wait is the vehicle's cool-down at any frame rate, within a frame.
TEST(SkillButton, CooldownTakesItsWaitAtAnyFrameRate) {
    for (double fps : {30.0, 60.0, 144.0}) {
        for (float wait : {2.0f, 5.0f}) {
            // Readiness can only show on a frame boundary, hence one frame of tolerance; the 1e-6
            // covers floating-point rounding.
            EXPECT_NEAR(readyAfter(fps, wait), wait, 1.0 / fps + 1e-6) << fps << " fps";
        }
    }
}

TEST(SkillButton, NoWaitIsReadyAtOnce) {
    EXPECT_LE(readyAfter(60.0, 0.0f), 1.0 / 60.0 + 1e-6);
}

TEST(SkillButton, PressWhileCoolingDownOnlyLogs) {
    engine::Engine e;
    game::registerGameTypes(e);
    game::startCore(e);
    auto& button = e.createObject("BtnSpecialSkill").addComponent<game::UIBtnSpecialSkill>();
    e.frame();
    button.waittime = 2.0f;
    button.beginCooldown();
    test_support::LogCapture log;
    button.SpecialSkill();
    EXPECT_TRUE(log.contains("dang nap dan"));
    EXPECT_FALSE(button.Canpush);
}

}  // namespace

namespace {

// Stands in for a vehicle's skill: counts the shots it is asked for.
class FakeSkill final : public game::AbsSpecialSkill {
    RAGDRIVE_TYPE(FakeSkill, game::AbsSpecialSkill)

public:
    // Forwards to the base, so `shots` is a plain counter that is not reflected.
    static void reflect(engine::TypeBuilder& b) { game::AbsSpecialSkill::reflect(b); }
    void SpecialSkill() override { ++shots; }
    int shots = 0;
};

class SkillButtonInLevel : public menu_test::MenuTest {
protected:
    void SetUp() override {
        // The type is registered before `addComponent` creates one, and the tank is marked as
        // bought before the level opens. The assertion on `isTank` confirms that the level came up
        // with a tank.
        engine_.types().add<FakeSkill>();
        engine_.prefs().setInt("Car_isBuyedtank", 1);
        open("LV0");
        gm_ = game::GameManager::InstanceIfExist(engine_);
        ASSERT_NE(gm_, nullptr);
        ASSERT_TRUE(gm_->carInfo() && gm_->carInfo()->isTank);
        skill_ = &gm_->Car->addComponent<FakeSkill>();
        gm_->SpeSkill = skill_;
        // Called after `SpeSkill` is assigned, so the check finds the fake skill; the next frame
        // must then show the skill button's panel.
        gm_->CheckHaveSpecialSkill();
        frames(1);
        ASSERT_TRUE(shown("SpecialSkillLeftSplash"));
        button_ = named("BtnSpecialSkill")->getComponent<game::UIBtnSpecialSkill>();
    }
    game::GameManager* gm_ = nullptr;
    FakeSkill* skill_ = nullptr;
    game::UIBtnSpecialSkill* button_ = nullptr;
};

// The tank's button fires once it has cooled down, then cools down again before the next.
TEST_F(SkillButtonInLevel, TankFiresAfterItsCooldownAndWaitsAgain) {
    // The click lands on the button but falls within its first cool-down, so no shot is counted.
    ASSERT_TRUE(click("BtnSpecialSkill"));
    EXPECT_EQ(skill_->shots, 0);
    seconds(gm_->carInfo()->timeCownDownSpecialSkill + 0.1);
    EXPECT_TRUE(button_->Canpush);
    ASSERT_TRUE(click("BtnSpecialSkill"));
    EXPECT_EQ(skill_->shots, 1);
    // The shot itself starts the next cool-down, so the button is blocked again straight after the
    // click.
    EXPECT_FALSE(button_->Canpush);
    menu_test::LogCapture log;
    ASSERT_TRUE(click("BtnSpecialSkill"));
    EXPECT_TRUE(log.contains("dang nap dan"));
    EXPECT_EQ(skill_->shots, 1);
}

}  // namespace
