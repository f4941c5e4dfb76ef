/*
 * Plays the special skills of the vehicles inside the LV0 scene, the tank's shells and the nitro
 * of the sportcar and motorbike, then tests the shell pool and CrazyMotor on their own. The skill
 * tests go through playLevel, which writes the store before the scene loads, and then press the
 * skill with SpeciallSkill on the run controller. Results are read from the log, the event counts
 * and the live objects, so a LogCapture has to exist before the press it should hear.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/rigidbody2d.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/core/core_state.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/core/simple_pool.hpp"
#include "game/ragdoll/player_controller.hpp"
#include "game/run/input_manager.hpp"
#include "game/run/level_manager.hpp"
#include "game/run/run_test_support.hpp"
#include "game/vehicles/bullet_collision.hpp"
#include "game/vehicles/crazy_motor.hpp"
#include "game/vehicles/motor_special_skill.hpp"
#include "game/vehicles/skill_pool.hpp"
#include "game/vehicles/tank_special_skill.hpp"

namespace {

using test_support::LogCapture;

// The shipped LV0 with a chosen vehicle bought and equipped.
class SkillRunTest : public run_test::RunTest {
protected:
    SkillRunTest() {
        engine_.scenes().setBuildList({"MainGamePlay", "Loading", "SelectMap", "LV0"});
    }

    // The flags are written before the switch so that they are in place when LV0 comes up. A
    // failed ASSERT here ends only this helper, and the calling test goes on.
    void playLevel(const std::string& vehicle) {
        engine_.prefs().setInt("Car_isBuyed" + vehicle, 1);
        engine_.prefs().setInt("Car_Equip" + vehicle, 1);
        engine_.scenes().switchNow("LV0");
        frames(2);
        ASSERT_TRUE(engine_.failure().empty()) << engine_.failure();
        ASSERT_TRUE(gm().carInfo());
        ASSERT_EQ(gm().carInfo()->id, vehicle);
    }

    // An event that was never posted has no entry and counts as 0. The counts belong to the engine
    // and survive a scene switch, which is why the nitro test expects 2 after its second run.
    int posts(game::EventID id) {
        const auto& all = game::CoreState::of(engine_).posts();
        auto it = all.find(id);
        return it == all.end() ? 0 : it->second;
    }

    // Shells now flying: live, active copies of the shell template.
    int shellsInFlight() {
        int n = 0;
        for (auto& o : engine_.objects()) {
            // A shell that went back to the pool is inactive, so it drops out of the count
            // although it still exists.
            n += o->alive() && o->activeInHierarchy() &&
                         o->name() == game::TankSpecialSkill::kShellName
                     ? 1
                     : 0;
        }
        return n;
    }
};

TEST_F(SkillRunTest, TheRunControllerFindsTheVehiclesSkill) {
    struct Case {
        const char* vehicle;
        bool nitro;
        bool cannon;
    };
    for (Case c : {Case{"standart", false, false}, Case{"sportcar", true, false},
                   Case{"motorbike", true, false}, Case{"tank", false, true}}) {
        SCOPED_TRACE(c.vehicle);
        // An equip flag that was never written reads as true, and a vehicle bought in an earlier
        // round stays bought. All four flags are therefore written as 0 before playLevel sets the
        // one for this round.
        engine_.prefs().setInt("Car_Equipstandart", 0);
        for (const char* other : {"sportcar", "motorbike", "tank"}) {
            engine_.prefs().setInt(std::string("Car_Equip") + other, 0);
        }
        playLevel(c.vehicle);
        // The pointer form of dynamic_cast gives null both for another type and for an empty
        // SpeSkill, so the standart row passes with false in both columns.
        EXPECT_EQ(dynamic_cast<game::MotorSpecialSkill*>(gm().SpeSkill.get()) != nullptr, c.nitro);
        EXPECT_EQ(dynamic_cast<game::TankSpecialSkill*>(gm().SpeSkill.get()) != nullptr, c.cannon);
    }
}

TEST_F(SkillRunTest, TankFiresTwoShellsAndCountsOnlyRealShots) {
    playLevel("tank");
    LogCapture log;
    engine_.input().press(game::InputManager::kGas);
    frames(30);
    gm().SpeciallSkill();
    EXPECT_EQ(gm().CountBullet, 1);
    EXPECT_TRUE(log.contains("Skill cua Tankk"));
    // The count goes up within the press itself, while the shell is looked for one frame later.
    frames(1);
    EXPECT_EQ(shellsInFlight(), 1);

    // Cooling down: the press is heard, but no shell and no count.
    gm().SpeciallSkill();
    EXPECT_EQ(gm().CountBullet, 1);
    EXPECT_EQ(log.count("Skill cua Tankk"), 1);
    // "vao special" is logged for each press and the other line only for a real shot, so two
    // presses with one shot give 2 and 1.
    EXPECT_EQ(log.count("vao special"), 2);

    // The shell bursts on the ground ahead and goes back to the pool.
    seconds(4.0);
    EXPECT_TRUE(log.contains("am thanh"));
    EXPECT_EQ(shellsInFlight(), 0);

    seconds(3.0);
    gm().SpeciallSkill();
    EXPECT_EQ(gm().CountBullet, 2);
    EXPECT_EQ(log.count("Skill cua Tankk"), 2);
    // The third press comes 6 s after the second shot. The count stays at 2 and the log gets "het
    // dan", so two shots are the limit for a run.
    seconds(6.0);
    gm().SpeciallSkill();
    EXPECT_EQ(gm().CountBullet, 2);
    EXPECT_TRUE(log.contains("het dan"));
}

TEST_F(SkillRunTest, TankWithoutAShellTemplateCountsNothing) {
    playLevel("tank");
    auto* cannon = dynamic_cast<game::TankSpecialSkill*>(gm().SpeSkill.get());
    ASSERT_NE(cannon, nullptr);
    // With the template emptied the press still reaches the skill, but no shell can be had, so
    // neither the count nor the shot message may follow.
    cannon->ShellTemplate = {};
    LogCapture log;
    gm().SpeciallSkill();
    frames(1);
    EXPECT_EQ(gm().CountBullet, 0);
    EXPECT_EQ(shellsInFlight(), 0);
    EXPECT_TRUE(log.contains("vao special"));
    EXPECT_FALSE(log.contains("Skill cua Tankk"));
}

TEST_F(SkillRunTest, TankStillFiresAfterSeveralSceneReloads) {
    playLevel("tank");
    for (int load = 0; load < 4; ++load) {
        SCOPED_TRACE(load);
        // The capture lives inside the loop so that a shot logged in an earlier round cannot
        // satisfy the check of this one.
        LogCapture log;
        engine_.input().press(game::InputManager::kGas);
        frames(20);
        gm().SpeciallSkill();
        frames(2);
        EXPECT_TRUE(log.contains("Skill cua Tankk"));
        // Exactly 1 in each round also shows that the shell left flying by the round before did
        // not survive the reload.
        EXPECT_EQ(shellsInFlight(), 1);
        // Reload with the shell still in the air: it dies with the scene.
        engine_.input().release(game::InputManager::kGas);
        engine_.scenes().switchNow("LV0");
        frames(2);
        ASSERT_TRUE(engine_.failure().empty()) << engine_.failure();
    }
    // One pool for the whole game, whatever the reloads.
    EXPECT_EQ(engine_.findObjectsOfType<game::SimplePool>().size(), 1u);
}

TEST_F(SkillRunTest, EquippingTheTankInTheLevelBringsItsCannon) {
    playLevel("standart");
    // The standart brings no skill, so the cannon found further down can only come from SetUpCars.
    EXPECT_FALSE(gm().SpeSkill);
    auto tank = engine_.resources().load<game::CarsInfoObjectsAble>("Car/Carinfo/Tank");
    game::LevelManager::Instance(engine_)->SetUpCars(*tank);
    frames(2);
    ASSERT_EQ(gm().carInfo()->id, "tank");
    ASSERT_NE(dynamic_cast<game::TankSpecialSkill*>(gm().SpeSkill.get()), nullptr);
    LogCapture log;
    gm().SpeciallSkill();
    frames(1);
    EXPECT_TRUE(log.contains("Skill cua Tankk"));
    EXPECT_EQ(shellsInFlight(), 1);
}

TEST_F(SkillRunTest, ShellCameraLeavesTheControlsHiddenOnceTheStickmanIsOut) {
    playLevel("tank");
    engine_.input().press(game::InputManager::kGas);
    frames(20);
    gm().SpeciallSkill();
    frames(2);
    gm().OnoutCar = true;  // thrown out while the camera follows the shell
    // The wait outlasts the shell's flight, so the buttons are checked after the moment at which
    // they could have come back.
    seconds(5.5);
    EXPECT_FALSE(shown("botomButton"));
}

TEST_F(SkillRunTest, NitroStartsTheRunAndBurnsOncePerRun) {
    playLevel("sportcar");
    seconds(1.0);  // seated and settled, as the run screen shows it
    // The press must find the run not yet started, otherwise the change to gameplay below would
    // prove nothing about the nitro.
    ASSERT_EQ(gm().gameState(), game::GameState::before_gameplay);
    gm().SpeciallSkill();
    EXPECT_EQ(gm().gameState(), game::GameState::gameplay);
    EXPECT_TRUE(gm().isRunGame);
    EXPECT_EQ(posts(game::EventID::OnPlayerClickNitroNotTank), 1);
    // 20 frames are about a third of a second, well inside the 1.5 s burn, so the line effect and
    // the flag are both still on.
    frames(20);
    EXPECT_TRUE(shown("SpeedLine"));
    auto* nitro = dynamic_cast<game::MotorSpecialSkill*>(gm().SpeSkill.get());
    ASSERT_NE(nitro, nullptr);
    EXPECT_TRUE(nitro->KeepingNitro);
    // The throw grows by the catalogue's nitro percentage while the burn lasts.
    const auto car = game::LoadFromResources::instance(engine_)->GetCarsByName("SportCar");
    ASSERT_TRUE(car);
    // With a percentage of 0 the boosted and the plain force would be equal, and the next check
    // would pass without any nitro.
    ASSERT_GT(car->PercentForcePlayerWhenUseNitro, 0.0f);
    // A PlayerForce of 10 with 20 percent, for example, would have to give 10 * (1 + 0.2) = 12.
    EXPECT_FLOAT_EQ(gm()._PlayerCtrl->getRateJump(),
                    car->PlayerForce * (1.0f + car->PercentForcePlayerWhenUseNitro / 100.0f));

    seconds(2.0);  // the burn (1.5 s) is over
    EXPECT_FALSE(shown("SpeedLine"));
    EXPECT_FALSE(nitro->KeepingNitro);
    EXPECT_FALSE(shown("SpecialSkillLeftSplash"));

    // Past the cool-down a second press still does nothing in this run.
    seconds(1.0);
    gm().SpeciallSkill();
    EXPECT_EQ(posts(game::EventID::OnPlayerClickNitroNotTank), 1);

    // The run button then finds the run under way.
    gm().StartPlayerGame();
    EXPECT_EQ(gm().gameState(), game::GameState::gameplay);

    // A new run has its nitro again.
    engine_.scenes().switchNow("LV0");
    frames(2);
    gm().SpeciallSkill();
    EXPECT_EQ(posts(game::EventID::OnPlayerClickNitroNotTank), 2);
}

TEST_F(SkillRunTest, NitroIsBlockedOnceTheStickmanIsOut) {
    playLevel("motorbike");
    // No frame runs between this post and the press, so the block has to take hold while the event
    // is being delivered.
    game::PostEvent(gm(), game::EventID::OnOutCar);
    LogCapture log;
    gm().SpeciallSkill();
    EXPECT_TRUE(log.contains("CanNitro =false"));
    EXPECT_EQ(posts(game::EventID::OnPlayerClickNitroNotTank), 0);
    EXPECT_FALSE(shown("SpeedLine"));
}

// The pool the shells come from: they go back after use, and an empty buffer makes a copy.
class ShellPoolTest : public run_test::RunTest {
protected:
    // Fetches the game's one pool and makes sure it knows the shell template. The size check on
    // objectPrefabs in the test relies on the double registration here leaving a single entry.
    game::SimplePool& pool() {
        game::SimplePool& p = *game::SimplePool::Instance(engine_);
        engine::AssetRef<engine::Prefab> shell(
            engine_.resources().load<engine::Prefab>("Prefabs/Effects/fireBallBase"));
        game::skill_pool::ensureTemplate(p, shell);
        game::skill_pool::ensureTemplate(p, shell);  // a second time changes nothing
        return p;
    }
};

TEST_F(ShellPoolTest, ShellsGoBackAndAnEmptyBufferMakesACopy) {
    game::SimplePool& p = pool();
    frames(1);
    ASSERT_EQ(p.objectPrefabs.size(), 1u);
    engine::GameObject* first = p.GetObjectForType("fireBallBase", false);
    ASSERT_NE(first, nullptr);
    // Lost with a scene: the buffer is empty and the next request still gets a shell.
    engine_.destroy(*first);
    frames(1);
    for (int i = 0; i < 5; ++i) {
        // The first round finds the buffer empty and gets a new copy. The four later rounds get
        // back the shell that DisableIvo returned, with no frame needed in between.
        engine::GameObject* shell = p.GetObjectForType("fireBallBase", false);
        ASSERT_NE(shell, nullptr) << i;
        EXPECT_TRUE(shell->activeSelf());
        auto* hit = shell->getComponent<game::BulletCollision>();
        ASSERT_NE(hit, nullptr);
        hit->DisableIvo();
        EXPECT_FALSE(shell->activeSelf());
    }
    // One shell was handed out and returned five times, so the buffer holds 1 and not 5. A copy
    // made on every request would show up here as a larger number.
    EXPECT_EQ(p.pooledObjects[0].size(), 1u);
}

// Feeds angles straight into step, without running engine frames, so the wheel's gravity depends
// only on the given angle, the given time and the value left by the step before.
TEST(CrazyMotorTest, FrontWheelGetsHeavierInAWheelieAndLetsGoWhenLevel) {
    auto engine = std::make_unique<engine::Engine>(engine::EngineConfig{});
    game::registerGameTypes(*engine);
    engine::GameObject& wheel = engine->createObject("Wheel1");
    engine::Rigidbody2D& body = wheel.addComponent<engine::Rigidbody2D>();
    body.setGravityScale(1.0f);
    game::CrazyMotor& motor = engine->createObject("bike").addComponent<game::CrazyMotor>();
    motor.FronWheel = &body;
    motor.Gravity = 1.0f;
    struct Step {
        float z;
        float gravityAfter;
    };
    // MaxAngle 0.2, speed 50, one 0.02 s frame each.
    for (Step s : {Step{0.15f, 1.0f}, Step{0.25f, 1.25f}, Step{0.25f, 1.5f}, Step{0.7f, 100.0f},
                   Step{0.15f, 100.0f}, Step{0.05f, 1.0f}}) {
        // At 0.15 the value is held, whether it is 1 or 100. At 0.25, past MaxAngle, each step
        // adds 0.25, which equals 0.25 * 50 * 0.02. At 0.7 it goes straight to 100, and only the
        // nearly level 0.05 brings it back to Gravity. The order of the rows matters because each
        // starts from the last result.
        motor.step(s.z, 0.02f);
        EXPECT_NEAR(body.gravityScale(), s.gravityAfter, 1e-4) << "z " << s.z;
    }
}

}  // namespace
