/*
 * Checks how the throttle becomes wheel motion and when the car is armed for a launch. Gas held
 * raises countGas, stepThrottle copies it to the drive's dir, and the drive's step turns that into
 * one motor speed for the wheel joints, negative meaning forward. Direct calls with a fixed step
 * give exact numbers; tests that run frames check that the parts work together. Events, contacts
 * and the launch zone then set the flags that stop driving or prepare the car for a wall crash.
 */
#include <gtest/gtest.h>

#include "engine/physics/collision2d.hpp"
#include "engine/storage/pref_store.hpp"
#include "vehicle_rig.hpp"

namespace {

using vehicle_test::CarRig;

// At 0.02 s, full gas of 2500 per second adds 50 per step and coasting at 5000 takes off 100.
constexpr float kStep = 0.02f;

// The drive train on its own: one step from a motor speed, flat body, no brake.
TEST(WheelJointCarMovement, OneStepOfTheDriveTrain) {
    struct Case {
        const char* what;
        float dir;
        float speed;
        float expected;
    };
    // Traced: half gas goes from -100 to -125. At the limit, -4990 - 50 = -5040 is held at -5000.
    // Coasting turns -1000 into -900, while -50 + 100 would pass zero and stops there.
    const Case cases[] = {
        {"full gas from rest drives forward (negative)", 1.0f, 0.0f, -2500.0f * kStep},
        {"half gas accelerates half as fast", 0.5f, -100.0f, -100.0f - 1250.0f * kStep},
        {"gas stops at the forward limit", 1.0f, -4990.0f, -5000.0f},
        {"coasting forward slows towards 0", 0.0f, -1000.0f, -1000.0f + 5000.0f * kStep},
        {"coasting never overshoots 0", 0.0f, -50.0f, 0.0f},
        {"coasting backward slows towards 0", 0.0f, 1000.0f, 1000.0f - 5000.0f * kStep},
        {"standing on the flat stays at rest", 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        engine::Engine e;
        CarRig rig(e);
        rig.drive->dir = c.dir;
        rig.drive->motorBack.motorSpeed = c.speed;
        rig.drive->step(kStep);
        EXPECT_NEAR(rig.drive->motorBack.motorSpeed, c.expected, 1e-2f) << c.what;
        for (auto* j : rig.joints) {
            EXPECT_FLOAT_EQ(j->motorSpeed(), rig.drive->motorBack.motorSpeed) << c.what;
            EXPECT_FLOAT_EQ(j->maxMotorTorque(), 10000.0f) << c.what;
            EXPECT_TRUE(j->useMotor()) << c.what;
        }
    }
}

TEST(WheelJointCarMovement, BrakeKeyPullsTheSpeedToZero) {
    engine::Engine e;
    CarRig rig(e);
    // Pressed before the step, which reads the key itself; dir is at full gas, so both act in the
    // same step.
    e.input().press(engine::VirtualButtons::keyButton("Space"));
    rig.drive->dir = 1.0f;
    rig.drive->motorBack.motorSpeed = -1000.0f;
    rig.drive->step(kStep);
    // Gas then brake within one step: -1000 - 50 + 50.
    EXPECT_NEAR(rig.drive->motorBack.motorSpeed, -1000.0f, 1e-2f);
}

TEST(WheelJointCarMovement, UphillSlopeHoldsTheCarBack) {
    engine::Engine e;
    CarRig rig(e);
    rig.body->transform().setEulerAngles({0, 0, 30});
    rig.drive->dir = 1.0f;
    rig.drive->motorBack.motorSpeed = 0.0f;
    rig.drive->step(kStep);
    // Slope pull: 9.81 x sin 30 x 80 = 392.4, so the step reaches about -42 where the flat gives
    // -50.
    const float g = 9.81f * 0.5f * 80.0f;
    EXPECT_NEAR(rig.drive->slope, 30.0f, 1e-3f);
    EXPECT_NEAR(rig.drive->motorBack.motorSpeed, -(2500.0f - g) * kStep, 0.05f);
}

TEST(WheelJointCarMovement, InitializeTakesTheCatalogueTuning) {
    // Filled in before the rig is built, because the car takes its tuning from it during setup.
    auto info = std::make_shared<game::CarsInfoObjectsAble>();
    info->MaxFwdSpeed = -3000.0f;
    info->AccelerationRate = 4000.0f;
    info->MaxMotorForce = 400.0f;
    info->mortoSpeed = -10.0f;
    engine::Engine e;
    CarRig rig(e, info);
    EXPECT_FLOAT_EQ(rig.drive->maxFwdSpeed, -3000.0f);
    EXPECT_FLOAT_EQ(rig.drive->accelerationRate, 4000.0f);
    EXPECT_FLOAT_EQ(rig.drive->motorBack.maxMotorTorque, 400.0f);
    rig.drive->dir = 1.0f;
    // -2990 - 4000 x 0.02 = -3070, held at the new limit of -3000; the default limit would let it
    // through.
    rig.drive->motorBack.motorSpeed = -2990.0f;
    rig.drive->step(kStep);
    EXPECT_FLOAT_EQ(rig.drive->motorBack.motorSpeed, -3000.0f);
    EXPECT_FLOAT_EQ(rig.joints[0]->maxMotorTorque(), 400.0f);
}

// Through whole frames: the wheels are driven while gas is held and free otherwise.
TEST(SimpleCarController, MotorsDriveOnlyWhileGasIsHeld) {
    engine::Engine e;
    CarRig rig(e);
    rig.car->isGasing = true;
    e.frame();  // the first frame may run no physics step
    float last = 0.0f;
    for (int i = 0; i < 30; ++i) {
        e.frame();
        for (auto* j : rig.joints) {
            EXPECT_TRUE(j->useMotor()) << "frame " << i;
            EXPECT_FLOAT_EQ(j->motorSpeed(), rig.drive->motorBack.motorSpeed);
        }
        // Equal is allowed because a 60 Hz frame can pass without a 0.02 s physics step.
        EXPECT_LE(rig.drive->motorBack.motorSpeed, last) << "speeds up forward, frame " << i;
        last = rig.drive->motorBack.motorSpeed;
    }
    // The throttle ramps over the half second: about -2500 x 0.5^2 / 2.
    EXPECT_LT(last, -200.0f);

    rig.car->isGasing = false;
    // The throttle is still above 0 in these frames; letting go of the gas is enough to free the
    // wheels.
    for (int i = 0; i < 10; ++i) {
        e.frame();
        for (auto* j : rig.joints) {
            EXPECT_FALSE(j->useMotor()) << "frame " << i;
        }
    }
}

TEST(SimpleCarController, ThrottleRampsUpAndDownInAboutASecond) {
    engine::Engine e;
    CarRig rig(e);
    rig.car->isGasing = true;
    float t = 0.0f;
    // The cap of 3 s keeps a throttle that never fills from looping for ever.
    while (rig.car->countGas < 1.0f && t < 3.0f) {
        rig.car->stepThrottle(kStep);
        t += kStep;
        EXPECT_LE(rig.car->countGas, 1.0f + kStep) << "passes the top by one step at most";
        EXPECT_FLOAT_EQ(rig.drive->dir, rig.car->countGas);
        EXPECT_FLOAT_EQ(rig.drive->torqueDir, rig.car->countGas);
    }
    EXPECT_NEAR(t, 1.0f, 2 * kStep);
    // Float steps of 0.02 can end slightly past 1; one more step brings it to exactly 1.
    rig.car->stepThrottle(kStep);
    EXPECT_FLOAT_EQ(rig.car->countGas, 1.0f);

    rig.car->isGasing = false;
    t = 0.0f;
    while (rig.car->countGas > 0.0f && t < 3.0f) {
        rig.car->stepThrottle(kStep);
        t += kStep;
    }
    EXPECT_NEAR(t, 1.0f, 2 * kStep);
    rig.car->stepThrottle(kStep);
    EXPECT_FLOAT_EQ(rig.car->countGas, 0.0f);
}

TEST(SimpleCarController, GasBeforeGameplayDoesNothing) {
    engine::Engine e;
    CarRig rig(e);
    rig.link.gameplay = false;
    rig.car->isGasing = true;
    for (int i = 0; i < 20; ++i) {
        rig.car->stepThrottle(kStep);
    }
    EXPECT_FLOAT_EQ(rig.car->countGas, 0.0f);
    // Control itself is not taken away, unlike for a dead car; just the throttle waits.
    EXPECT_TRUE(rig.drive->isCancontrol);
}

TEST(SimpleCarController, DeadCarStopsDriving) {
    engine::Engine e;
    CarRig rig(e);
    rig.car->isGasing = true;
    rig.car->countGas = 0.5f;
    rig.car->isDeath = true;
    e.frame();
    // Gas is still held, yet the throttle stays at 0.5: a dead car ramps neither up nor down.
    rig.car->stepThrottle(kStep);
    EXPECT_FALSE(rig.drive->isCancontrol);
    EXPECT_FLOAT_EQ(rig.car->countGas, 0.5f);
    for (auto* j : rig.joints) {
        EXPECT_FALSE(j->useMotor());
    }
}

TEST(SimpleCarController, TankKeepsItsMotorsOnWithoutGas) {
    auto info = std::make_shared<game::CarsInfoObjectsAble>();
    info->isTank = true;
    engine::Engine e;
    CarRig rig(e, info);
    rig.car->isGasing = false;
    for (int i = 0; i < 5; ++i) {
        e.frame();
    }
    // Wheels of an ordinary car run free without gas; isTank keeps them driven.
    for (auto* j : rig.joints) {
        EXPECT_TRUE(j->useMotor());
    }
}

TEST(SimpleCarController, LeavingTheCarEndsDriving) {
    engine::Engine e;
    CarRig rig(e);
    game::EventDispatcher::instance(e)->PostEvent(game::EventID::OnOutCar);
    // Checked with no frame in between, so PostEvent has to run its handlers before it returns.
    EXPECT_TRUE(rig.car->isDeath);
    EXPECT_TRUE(rig.car->PlayerOutcar);
    EXPECT_EQ(rig.link.bottomHidden, 1);

    // The dispatcher is fetched per engine, so a second engine keeps this event away from the
    // first car.
    engine::Engine menuEngine;
    CarRig demo(menuEngine);
    demo.link.inMenu = true;
    game::EventDispatcher::instance(menuEngine)->PostEvent(game::EventID::OnOutCar);
    EXPECT_FALSE(demo.car->isDeath) << "the start-screen demo keeps driving";
    EXPECT_TRUE(demo.car->PlayerOutcar);
}

TEST(SimpleCarController, KeepsTheDamageALimbReportedOnTheSeat) {
    engine::Engine e;
    CarRig rig(e);
    game::EventDispatcher::instance(e)->PostEvent(
        game::EventID::OnGetDameWhenPlayerCollisionWallChair, game::EventParam(42.5f));
    EXPECT_FLOAT_EQ(rig.car->DamePlayerWhenColl, 42.5f);
}

TEST(SimpleCarController, RunningIntoAnEnemyAsksForSlowMotionWhileSeated) {
    engine::Engine e;
    CarRig rig(e);
    engine::GameObject& enemy = e.createObject("Enemy");
    enemy.setTag("Enemy");
    engine::Collision2D hit;
    hit.otherObject = &enemy;
    rig.car->onCollisionEnter(hit);
    EXPECT_EQ(rig.link.slowMotions, 1);
    rig.car->PlayerOutcar = true;
    rig.car->onCollisionEnter(hit);
    EXPECT_EQ(rig.link.slowMotions, 1);
}

// The launch zone arms the car only above the throttle threshold.
TEST(SimpleCarController, LaunchZoneArmsAboveTheThrottleThreshold) {
    struct Case {
        const char* what;
        float countGas;
        bool hasWall;
        bool armed;
        bool openWall;
    };
    // Arming needs more than 0.75 throttle and a wall on the bridge. Without a wall a fast
    // crossing still sets isOpenWallColl, but the seat stays shut.
    const Case cases[] = {
        {"exactly 0.75 does not arm", 0.75f, true, false, false},
        {"slow crossing does not arm", 0.3f, true, false, false},
        {"just above arms", 0.76f, true, true, true},
        {"full throttle arms", 1.0f, true, true, true},
        {"no wall on the bridge: open but not armed", 1.0f, false, false, true},
    };
    for (const Case& c : cases) {
        engine::Engine e;
        CarRig rig(e);
        rig.link.hasWall = c.hasWall;
        // Starts shut, so that a seat switched off is the work of the crossing.
        rig.chair->setActive(true);
        rig.car->countGas = c.countGas;
        rig.car->enterLaunchZone();
        EXPECT_EQ(rig.car->isMaxForce, c.armed) << c.what;
        EXPECT_EQ(rig.car->isOpenWallColl, c.openWall) << c.what;
        EXPECT_EQ(rig.chair->activeSelf(), !c.armed) << c.what << ": arming opens the seat";
    }
}

TEST(SimpleCarController, LaunchZoneArmsOnceAndASlowReentryDisarms) {
    engine::Engine e;
    CarRig rig(e);
    rig.car->countGas = 1.0f;
    rig.car->enterLaunchZone();
    // The second crossing finds the car armed and does not take the bridge again.
    rig.car->enterLaunchZone();
    EXPECT_EQ(rig.link.bridgeTaken, 1);
    EXPECT_TRUE(rig.car->isMaxForce);
    rig.car->countGas = 0.5f;
    rig.car->enterLaunchZone();
    EXPECT_FALSE(rig.car->isMaxForce);
}

// Without a run controller the stored wall setting decides.
TEST(SimpleCarController, SceneLinkArmsByTheStoredWallSetting) {
    for (int hasWall : {1, 0}) {
        engine::Engine e;
        CarRig rig(e);
        // With no link to ask, the crossing falls back on the stored setting, where 1 means a
        // wall.
        rig.car->setRunLink(nullptr);
        e.prefs().setInt("ishaswall", hasWall);
        rig.car->countGas = 1.0f;
        rig.car->enterLaunchZone();
        EXPECT_EQ(rig.car->isMaxForce, hasWall == 1);
        EXPECT_TRUE(rig.car->isOpenWallColl);
    }
}

// A real trigger on the road: the car body passing it at full throttle arms.
TEST(SimpleCarController, DrivingThroughTheLaunchZoneTrigger) {
    engine::Engine e;
    CarRig rig(e);
    {
        engine::Engine::Batch batch(e);
        auto& zone = e.createObject("OutCar2");
        zone.setTag("OUTCAR2");
        zone.transform().setPosition({0, -3, 0});
        zone.addComponent<engine::BoxCollider2D>().setIsTrigger(true);
    }
    // Gas is held at full for the whole fall; otherwise the throttle would sink to 0.75 in about a
    // quarter of a second.
    rig.car->countGas = 1.0f;
    rig.car->MaxGas = 1.0f;
    rig.car->isGasing = true;
    rig.runSeconds(1.5f);  // falls through the zone
    EXPECT_TRUE(rig.car->isOpenWallColl);
    EXPECT_TRUE(rig.car->isMaxForce);
}

}  // namespace
