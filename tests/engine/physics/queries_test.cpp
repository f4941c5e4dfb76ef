/*
 * Checks the point, circle, box and ray queries of PhysicsWorld against a few fixed shapes whose
 * edges are easy to work out. The fixture sets a box, a circle on another layer and a trigger in a
 * row along x, and the tests vary position, size, layer mask and the trigger setting. A separate
 * test shoots rays and throws bodies at an edge line from both sides.
 */
#include <gtest/gtest.h>

#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/edge_collider2d.hpp"
#include "physics_test_util.hpp"

namespace engine::test {
namespace {

// The shapes cover x from -0.5 to 0.5, 2.5 to 3.5 and 5.5 to 6.5. The order of creation matters,
// since a query for a single overlap is expected to return the older one.
class QueryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& a = makeObject(e, "a", {0.0f, 0.0f});
        boxA = &a.addComponent<BoxCollider2D>();
        GameObject& b = makeObject(e, "b", {3.0f, 0.0f});
        b.setLayer(18);
        circleB = &b.addComponent<CircleCollider2D>();
        GameObject& t = makeObject(e, "zone", {6.0f, 0.0f});
        trigger = &t.addComponent<BoxCollider2D>();
        trigger->setIsTrigger(true);
    }

    Engine e;
    BoxCollider2D* boxA = nullptr;
    CircleCollider2D* circleB = nullptr;
    BoxCollider2D* trigger = nullptr;
};

TEST_F(QueryFixture, OverlapShapesRespectTheLayerMask) {
    PhysicsWorld& w = e.physics();
    EXPECT_EQ(w.overlapPoint({0.2f, 0.2f}), boxA);
    EXPECT_EQ(w.overlapPoint({1.5f, 0.0f}), nullptr);
    EXPECT_EQ(w.overlapPoint({3.0f, 0.4f}), circleB);
    EXPECT_EQ(w.overlapPoint({3.0f, 0.4f}, ~(1 << 18)), nullptr);
    // The circle reaches from x = 0.3 to 2.7 and so overlaps both the box, ending at 0.5, and the
    // circle, starting at 2.5.
    EXPECT_EQ(w.overlapCircleAll({1.5f, 0.0f}, 1.2f).size(), 2u);
    EXPECT_EQ(w.overlapCircle({1.5f, 0.0f}, 1.2f, 1 << 18), circleB);
    // Spans 1.0 to 2.0, inside the gap; the next one is 2.2 wide, spans 0.4 to 2.6 and touches
    // both.
    EXPECT_EQ(w.overlapBox({1.5f, 0.0f}, {1.0f, 1.0f}, 0.0f), nullptr);
    EXPECT_EQ(w.overlapBox({1.5f, 0.0f}, {2.2f, 0.5f}, 0.0f), boxA);  // both; the older first
    // A thin bar above both; turned 30 degrees clockwise its right end dips into the circle.
    EXPECT_EQ(w.overlapBox({1.5f, 0.9f}, {3.0f, 0.1f}, 0.0f), nullptr);
    // The right end moves to about (2.80, 0.15), which is 0.25 from the circle's centre and inside
    // its radius of 0.5. The left end rises away from the box.
    EXPECT_EQ(w.overlapBox({1.5f, 0.9f}, {3.0f, 0.1f}, -30.0f), circleB);
    EXPECT_EQ(w.overlapPoint({6.0f, 0.0f}), trigger);
    // The setting stays on the world for later queries, so this check comes last.
    w.setQueriesHitTriggers(false);
    EXPECT_EQ(w.overlapPoint({6.0f, 0.0f}), nullptr);
}

TEST_F(QueryFixture, RaycastFindsTheFirstHit) {
    PhysicsWorld& w = e.physics();
    RaycastHit2D hit = w.raycast({-5.0f, 0.0f}, {1.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, boxA);
    EXPECT_NEAR(hit.point.x, -0.5f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 4.5f, 0.02f);

    // The mask makes the ray pass through the box and hit the circle at x = 2.5, which is 7.5 from
    // the start.
    RaycastHit2D masked = w.raycast({-5.0f, 0.0f}, {1.0f, 0.0f}, 100.0f, 1 << 18);
    ASSERT_TRUE(masked);
    EXPECT_EQ(masked.collider, circleB);
    EXPECT_NEAR(masked.distance, 7.5f, 0.02f);

    // The box is 4.5 away, just out of reach of a ray 4 long. A zero direction gives no hit.
    EXPECT_FALSE(w.raycast({-5.0f, 0.0f}, {1.0f, 0.0f}, 4.0f));
    EXPECT_FALSE(w.raycast({-5.0f, 0.0f}, {0.0f, 0.0f}));

    std::vector<RaycastHit2D> all = w.raycastAll({-5.0f, 0.0f}, {1.0f, 0.0f});
    // Hits come back nearest first, and the trigger counts because queries include triggers unless
    // told otherwise.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, boxA);
    EXPECT_EQ(all[1].collider, circleB);
    EXPECT_EQ(all[2].collider, trigger);
}

TEST(Queries, EdgeIsSolidFromBothSides) {
    Engine e;
    GameObject& line = makeObject(e, "line", {0.0f, 0.0f});
    line.addComponent<EdgeCollider2D>().setPoints({{-5.0f, 0.0f}, {0.0f, 0.5f}, {5.0f, 0.0f}});
    RaycastHit2D down = e.physics().raycast({1.0f, 5.0f}, {0.0f, -1.0f});
    RaycastHit2D up = e.physics().raycast({1.0f, -5.0f}, {0.0f, 1.0f});
    ASSERT_TRUE(down);
    ASSERT_TRUE(up);
    // At x = 1 the line has dropped a fifth of the way from 0.5 to 0, which gives 0.4.
    EXPECT_NEAR(down.point.y, 0.4f, 0.02f);
    EXPECT_NEAR(up.point.y, 0.4f, 0.02f);
    EXPECT_GT(down.normal.y, 0.0f);
    EXPECT_LT(up.normal.y, 0.0f);

    // Balls dropped from above and thrown from below both stop at the line.
    Rigidbody2D& fromAbove = makeBox(e, "above", {-2.5f, 3.0f}, {0.4f, 0.4f});
    Rigidbody2D& fromBelow = makeBox(e, "below", {2.5f, -1.0f}, {0.4f, 0.4f});
    // Falls upwards, so it presses against the underside of the line.
    fromBelow.setGravityScale(-1.0f);
    runFor(e, 2.0f);
    // At x = 2.5 either side the line is at y = 0.25. With a half height of 0.2 the boxes settle
    // near 0.45 and 0.05, and passing through would put them far on the wrong side of 0.2.
    EXPECT_GT(fromAbove.position().y, 0.2f);
    EXPECT_LT(fromBelow.position().y, 0.2f);
}

}  // namespace
}  // namespace engine::test
