/*
 * Tests a trap that fires arrows from its points in turn, and an arrow that sticks and then fades
 * out. The trap tests hand a collider straight to onTriggerEnter, so no physics contact is needed,
 * and then run frames while the trap's public counters show its progress. The arrow test calls
 * setArrow itself and follows alpha until the object is switched off.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/vehicles/arrow_controller.hpp"
#include "game/vehicles/rotate_arrow.hpp"

namespace {

constexpr int kPeopleLayer = 23;

struct TrapRig {
    explicit TrapRig(engine::Engine& e, int points) {
        engine::GameObject& o = e.createObject("Trap");
        trap = &o.addComponent<game::ArrowController>();
        // A bit mask with one bit per layer: bit 23 is set, so the limb matches and the rock on
        // layer 8 does not.
        trap->layercol = 1 << kPeopleLayer;
        for (int i = 0; i < points; ++i) {
            trap->PositionArrow.emplace_back(&e.createObject("Point", &o.transform()).transform());
        }
        engine::GameObject& p = e.createObject("Limb");
        p.setLayer(kPeopleLayer);
        limb = &p.addComponent<engine::BoxCollider2D>();
        engine::GameObject& r = e.createObject("Rock");
        r.setLayer(8);
        rock = &r.addComponent<engine::BoxCollider2D>();
    }
    game::ArrowController* trap = nullptr;
    engine::BoxCollider2D* limb = nullptr;
    engine::BoxCollider2D* rock = nullptr;
};

// Three firing points, ten arrows: every fourth turn only resets the point.
TEST(ArrowController, VolleyCyclesThroughItsFiringPoints) {
    engine::Engine e;
    TrapRig rig(e, 3);
    rig.trap->onTriggerEnter(*rig.rock);
    EXPECT_FALSE(rig.trap->Action) << "not a layer that starts the trap";
    rig.trap->onTriggerEnter(*rig.limb);
    ASSERT_TRUE(rig.trap->Action);

    std::vector<int> points;
    int counted = 0;
    // Ten seconds at 60 frames each is the upper limit; ten arrows at 0.5 s need about five.
    for (int i = 0; i < 60 * 10 && rig.trap->Action; ++i) {
        e.frame();
        if (rig.trap->numcountArrow != counted) {
            counted = rig.trap->numcountArrow;
            points.push_back(rig.trap->CountPos);
        }
    }
    EXPECT_FALSE(rig.trap->Action);
    EXPECT_EQ(rig.trap->numcountArrow, 10);
    // Turns 4 and 8 go back to 0 yet still count towards the ten. The extra parentheses keep the
    // commas of the list from splitting the macro's arguments.
    EXPECT_EQ(points, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 1, 2}));

    rig.trap->onTriggerEnter(*rig.limb);
    EXPECT_FALSE(rig.trap->Action) << "a spent trap stays quiet";
}

TEST(ArrowController, IntervalFollowsTheDelay) {
    engine::Engine e;
    TrapRig rig(e, 1);
    rig.trap->onTriggerEnter(*rig.limb);
    for (int i = 0; i < 60 * 2; ++i) {  // 2 s at 0.5 s per arrow
        e.frame();
    }
    // 2 / 0.5 = 4, give or take one for when the first arrow leaves.
    EXPECT_NEAR(rig.trap->numcountArrow, 4, 1);
}

// A stuck arrow: one in a wall fades after 5.5 s of real time, over 2 s.
TEST(RotateArrow, StuckInAWallFadesLater) {
    engine::Engine e;
    engine::GameObject& o = e.createObject("Arrow");
    o.addComponent<engine::Rigidbody2D>();
    o.addComponent<engine::BoxCollider2D>();
    auto& sprite = o.addComponent<engine::SpriteRenderer>();
    auto& arrow = o.addComponent<game::rotateArrow>();
    e.frame();
    arrow.setArrow(engine::Collision2D{});
    arrow.canHideArrow = false;
    EXPECT_TRUE(arrow.CollisionOccurred);
    // Kinematic and trigger together: gravity no longer pulls the arrow and it no longer blocks
    // other bodies.
    EXPECT_TRUE(o.getComponent<engine::Rigidbody2D>()->isKinematic());
    EXPECT_TRUE(o.getComponent<engine::BoxCollider2D>()->isTrigger());

    for (int i = 0; i < 60 * 5; ++i) {
        e.frame();
    }
    EXPECT_FLOAT_EQ(arrow.alpha, 1.0f) << "still whole after 5 s";
    EXPECT_TRUE(o.activeSelf());
    // Ends 6.5 s in, one second into the fade, so alpha is between 1 and 0.
    for (int i = 0; i < 60 * 1.5; ++i) {
        e.frame();
    }
    EXPECT_LT(arrow.alpha, 1.0f);
    EXPECT_FLOAT_EQ(sprite.color().a, arrow.alpha);
    // Runs to 9 s at most, past the end of the fade at 7.5 s.
    for (int i = 0; i < 60 * 2.5 && o.activeSelf(); ++i) {
        e.frame();
    }
    EXPECT_FALSE(o.activeSelf()) << "gone once fully faded";
}

}  // namespace
