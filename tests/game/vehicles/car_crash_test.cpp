/*
 * Checks how hard hits take the car apart. A hit enters through crashIntoWall with a damage value,
 * the car's arming flags and that value decide which grades of parts come off, and the break-up
 * component behind rig.broken lets the pieces go. Tests build a fresh rig, set the flags first and
 * then compare the loose parts, the flags and the events posted. An accepted hit blocks further
 * ones for two seconds, which is why a second hit needs time to pass.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "vehicle_rig.hpp"

namespace {

using vehicle_test::CarRig;

// Catalogue defaults: break apart above 500, grade 1 from 100, grade 2 from 300.
TEST(CarWallCrash, ThresholdsChooseHowTheCarBreaks) {
    struct Case {
        const char* what;
        bool armed;     // crossed the launch zone at full throttle with the wall up
        bool openWall;  // crossed the launch zone at full throttle
        float damage;
        int grade0, grade1, grade2, specials;
        int wallPosts;
        bool dead;
        bool brokenApart;
    };
    // Unarmed, the limits are inclusive: 100 frees grade 1, 299.9 still spares grade 2 and 300
    // frees it. Armed, they don't apply, so 60 frees every grade. The break-apart limit is
    // exclusive: 500 holds and 600 does not.
    const Case cases[] = {
        {"unarmed light knock: grade 0 only", false, false, 50, 2, 0, 0, 0, 0, false, false},
        {"unarmed at DameNormal1: grade 1 and trim", false, false, 100, 2, 2, 0, 2, 0, false,
         false},
        {"unarmed just under DameNormal2", false, false, 299.9f, 2, 2, 0, 2, 0, false, false},
        {"unarmed at DameNormal2: every grade", false, false, 300, 2, 2, 2, 2, 0, false, false},
        {"unarmed huge hit still no launch", false, false, 900, 2, 2, 2, 2, 0, false, false},
        {"open wall, no arming: grade 0, trim, launch", false, true, 50, 2, 0, 0, 2, 1, true,
         false},
        {"armed below the break limit: everything goes", true, true, 60, 2, 2, 2, 2, 1, true,
         false},
        {"armed at exactly the break limit: not apart", true, true, 500, 2, 2, 2, 2, 1, true,
         false},
        {"armed above the break limit: breaks apart", true, true, 600, 2, 2, 2, 2, 1, true, true},
    };
    for (const Case& c : cases) {
        // A new car per case, since parts come off once and a second hit would be ignored.
        engine::Engine e;
        CarRig rig(e);
        rig.car->isMaxForce = c.armed;
        rig.car->isOpenWallColl = c.openWall;
        rig.car->isOpenWallcoll2 = c.openWall;
        rig.car->countGas = 1.0f;
        ASSERT_FALSE(rig.car->lostPieces());
        rig.car->crashIntoWall(c.damage);
        EXPECT_TRUE(rig.car->lostPieces()) << c.what;
        EXPECT_EQ(CarRig::looseCount(rig.grade0), c.grade0) << c.what;
        EXPECT_EQ(CarRig::looseCount(rig.grade1), c.grade1) << c.what;
        EXPECT_EQ(CarRig::looseCount(rig.grade2), c.grade2) << c.what;
        EXPECT_EQ(CarRig::looseCount(rig.specials), c.specials) << c.what;
        EXPECT_EQ(rig.wallPosts(), c.wallPosts) << c.what;
        EXPECT_EQ(rig.car->isJumpedOnWall, c.wallPosts > 0) << c.what;
        EXPECT_EQ(rig.car->isDeath, c.dead) << c.what;
        EXPECT_EQ(rig.car->isBroken, c.brokenApart) << c.what;
        EXPECT_FLOAT_EQ(rig.car->countGas, 0.0f) << c.what;
        EXPECT_FLOAT_EQ(rig.car->tempcol, c.damage) << c.what;
        EXPECT_EQ(rig.link.gripReleased, 1) << c.what << ": the stickman always lets go";
        EXPECT_FALSE(rig.chair->activeSelf()) << c.what << ": the seat opens";
        EXPECT_FALSE(rig.wallPiece->activeSelf()) << c.what;
        // Arming alone switches the body's collider off, even at 60 where the car holds together;
        // an open wall without arming leaves it on.
        const bool bodyOff = c.armed;
        EXPECT_EQ(!rig.car->Mypolygon->enabled(), bodyOff) << c.what;
        for (auto* j : rig.joints) {
            EXPECT_EQ(j->enabled(), !c.brokenApart) << c.what << ": wheels come off only apart";
        }
    }
}

TEST(CarWallCrash, BreakingApartThrowsUpwardAndStopsTheBody) {
    engine::Engine e;
    CarRig rig(e);
    rig.bodyRb->setVelocity({30, 0});
    rig.car->isMaxForce = true;
    rig.car->isOpenWallColl = true;
    rig.car->crashIntoWall(600);
    // Forward throw is the damage itself, 600, and upward is five times it, 3000.
    EXPECT_FLOAT_EQ(rig.broken->Dir.x, 600.0f);
    EXPECT_FLOAT_EQ(rig.broken->Dir.y, 3000.0f);
    EXPECT_NEAR(rig.bodyRb->velocity().x, 0.0f, 1e-4f);
}

TEST(CarWallCrash, SecondHitWithinTwoSecondsIsIgnored) {
    engine::Engine e;
    CarRig rig(e);
    rig.car->crashIntoWall(50);
    // Enough for grades 1 and 2 if it counted; grade 1 staying whole and the stored 50 show that
    // it did not.
    rig.car->crashIntoWall(400);
    EXPECT_EQ(CarRig::looseCount(rig.grade1), 0);
    EXPECT_FLOAT_EQ(rig.car->tempcol, 50.0f);

    rig.runSeconds(2.1f);
    EXPECT_FALSE(rig.car->isCollision);
    rig.car->crashIntoWall(400);
    EXPECT_EQ(CarRig::looseCount(rig.grade1), 2);
    EXPECT_EQ(CarRig::looseCount(rig.grade2), 2);
}

TEST(CarWallCrash, StartScreenCountsEveryHitAsTheLargest) {
    engine::Engine e;
    CarRig rig(e);
    rig.link.inMenu = true;
    rig.car->crashIntoWall(1);
    // The damage of 1 is replaced by the largest float, an exact value, so no tolerance is needed.
    EXPECT_EQ(rig.car->tempcol, std::numeric_limits<float>::max());
    EXPECT_EQ(rig.wallPosts(), 1);
    EXPECT_EQ(CarRig::looseCount(rig.grade2), 2) << "the largest force throws every grade";
    // The direction stays (1, 1) here; scaling it by five times the largest float would overflow
    // to infinity.
    EXPECT_EQ(rig.broken->Dir.x, 1.0f);
    EXPECT_EQ(rig.broken->Dir.y, 1.0f);
    EXPECT_FLOAT_EQ(rig.broken->rd, 1500.0f);
}

// A real impact: the contact's relative speed becomes the crash damage.
TEST(CarWallCrash, HittingATaggedWallMeasuresTheImpact) {
    engine::Engine e;
    CarRig rig(e);
    {
        engine::Engine::Batch batch(e);
        auto& wall = e.createObject("Wall");
        wall.setTag("WALL");
        // Near face at x = 2.5, spanning y from -4 to 6, so the car still meets it after dropping
        // a little.
        wall.transform().setPosition({3, 1, 0});
        wall.addComponent<engine::BoxCollider2D>().setSize({1, 10});
    }
    rig.bodyRb->setVelocity({40, 0});
    // The wheels need the same speed, or their joints would slow the body before it hits.
    for (auto* j : rig.joints) {
        j->connectedBody()->setVelocity({40, 0});
    }
    for (int i = 0; i < 30 && !rig.car->isCollision; ++i) {
        e.frame();
    }
    ASSERT_TRUE(rig.car->isCollision);
    // Speed 40 gives about 200, five times as much, which lies between the limits 100 and 300:
    // grade 1 goes and grade 2 stays.
    EXPECT_NEAR(rig.car->tempcol, 200.0f, 15.0f);
    EXPECT_EQ(CarRig::looseCount(rig.grade1), 2);
    EXPECT_EQ(CarRig::looseCount(rig.grade2), 0);
}

TEST(CarBreakUp, GradesBreakOnceAndSettleOnTheirLayer) {
    engine::Engine e;
    CarRig rig(e);
    rig.broken->isBroken({1, 1}, 100);  // exactly DameNormal1
    EXPECT_EQ(CarRig::looseCount(rig.grade0), 2);
    EXPECT_EQ(CarRig::looseCount(rig.grade1), 2);
    EXPECT_EQ(CarRig::looseCount(rig.grade2), 0);
    EXPECT_EQ(CarRig::looseCount(rig.specials), 2);
    // Freed parts leave their list, which keeps a later break from freeing them again.
    EXPECT_TRUE(rig.broken->ListObjectNormalDame1.empty());
    EXPECT_EQ(rig.broken->ListSpecial.size(), 2u) << "special parts stay listed";

    auto* door = rig.grade1[0];
    auto* doorBody = door->getComponent<engine::Rigidbody2D>();
    // Ordinary pieces drop fast at 5.5, while trim is light and drifts at 0.25; with so little
    // mass a strong push would fling it away.
    EXPECT_FLOAT_EQ(doorBody->gravityScale(), 5.5f);
    EXPECT_EQ(door->transform().parent(), nullptr) << "a loose piece leaves the car";
    auto* mirror = rig.specials[0]->getComponent<engine::Rigidbody2D>();
    EXPECT_NEAR(mirror->mass(), 0.025f, 1e-6f);
    EXPECT_FLOAT_EQ(mirror->gravityScale(), 0.25f);
    EXPECT_LE(rig.broken->rd, 5.0f) << "trim gets a small push";

    const int before = rig.broken->brokenPieces();
    rig.broken->isBroken({1, 1}, 300);  // the rest
    EXPECT_EQ(CarRig::looseCount(rig.grade2), 2);
    // The trim is still listed but not counted again: two new pieces, both of grade 2.
    EXPECT_EQ(rig.broken->brokenPieces(), before + 2) << "only what was still whole";

    EXPECT_NE(door->layer(), game::CarbrokenController::kBrokenLayer);
    rig.runSeconds(2.6f);
    EXPECT_EQ(door->layer(), game::CarbrokenController::kBrokenLayer);
}

TEST(CarBreakUp, SpecialPartsArePreparedOnTheirLayer) {
    engine::Engine e;
    CarRig rig(e);
    rig.car->SetLayerBrokenSpecialCar();
    for (auto* part : rig.specials) {
        EXPECT_EQ(part->layer(), game::CarbrokenController::kSpecialLayer);
        EXPECT_NE(part->getComponent<engine::Collider2D>(), nullptr);
    }
}

// The crash direction arrives scaled by the damage; light trim still gets only a small push.
TEST(CarBreakUp, TrimDropsAwayAfterAHardCrash) {
    engine::Engine e;
    CarRig rig(e);
    for (auto* part : rig.specials) {
        part->getComponent<engine::Collider2D>()->setIsTrigger(true);  // no knocks from neighbours
    }
    rig.car->isMaxForce = true;
    rig.car->isOpenWallColl = true;
    rig.car->crashIntoWall(600);
    // Read early, so the speed is nearly all push; gravity at scale 0.25 has added little.
    rig.runSeconds(0.05f);
    for (auto* part : rig.specials) {
        const engine::Vec2 v = part->getComponent<engine::Rigidbody2D>()->velocity();
        EXPECT_LT(std::sqrt(v.x * v.x + v.y * v.y), 10.0f);
    }
}

TEST(CarBreakUp, ThrownPiecesFlyAlongTheCrash) {
    engine::Engine e;
    CarRig rig(e);
    // Damage 0 still frees grade 0, so the piece is loose and can be thrown.
    rig.broken->isBroken({1, 1}, 0);
    rig.runSeconds(0.1f);
    const engine::Vec2 v = rig.grade0[0]->getComponent<engine::Rigidbody2D>()->velocity();
    EXPECT_GT(v.x, 1.0f) << "pushed forward";
}

}  // namespace
