/*
 * Builds small 2D scenes and checks that a Rigidbody2D, its transform and its colliders stay in
 * agreement. Each test makes its own Engine, so no state passes between tests, and then advances
 * it with runFor or with single physics steps of 0.02 s. A transform moved by hand is taken over
 * by the next step, the body moves on from there, and the resulting pose is read back through the
 * body, the transform or both. The last tests ask which body a collider hangs on and what
 * reshaping does to it.
 */
#include <gtest/gtest.h>

#include "engine/physics/circle_collider2d.hpp"
#include "physics_test_util.hpp"

namespace engine::test {
namespace {

TEST(Bodies, SettingTheTransformTeleportsTheBody) {
    Engine e;
    Rigidbody2D& box = makeBox(e, "box", {0.0f, 5.0f});
    box.setVelocity({1.0f, 0.0f});
    runFor(e, 0.5f);
    box.transform().setPosition({10.0f, 20.0f, 0.0f});
    box.transform().setEulerAngles({0.0f, 0.0f, 30.0f});
    // One step takes over the new pose and then moves the body on with its old velocity: 10 + 1.0
    // * 0.02 = 10.02. A teleport that reset the velocity would leave x at 10.
    e.physics().step(0.02f);
    EXPECT_NEAR(box.position().x, 10.02f, 1e-3f);  // keeps its velocity
    // The wide tolerance leaves room for the fall: after 0.5 s the box drops at about 4.9 m/s,
    // which is 0.1 m in one step.
    EXPECT_NEAR(box.position().y, 20.0f, 0.2f);
    EXPECT_NEAR(box.rotation(), 30.0f, 1e-3f);
    EXPECT_NEAR(box.transform().position().x, 10.02f, 1e-3f);
}

TEST(Bodies, MovingAParentCarriesTheBodiesBelowIt) {
    Engine e;
    GameObject& root = makeObject(e, "root", {0.0f, 0.0f});
    GameObject& limb = makeObject(e, "limb", {1.0f, 0.0f}, &root.transform());
    auto& rb = limb.addComponent<Rigidbody2D>();
    // Without gravity, the only thing that can move the limb is its parent.
    rb.setGravityScale(0.0f);
    limb.addComponent<BoxCollider2D>();
    runFor(e, 0.1f);
    // Only the root moves. The limb keeps its offset of (1, 0), so its body has to arrive at (5 +
    // 1, 2).
    root.transform().setPosition({5.0f, 2.0f, 0.0f});
    e.physics().step(0.02f);
    EXPECT_NEAR(rb.position().x, 6.0f, 1e-4f);
    EXPECT_NEAR(rb.position().y, 2.0f, 1e-4f);
}

TEST(Bodies, ChildBodySimulatesOnItsOwnAndKinematicChildFollows) {
    Engine e;
    Rigidbody2D& parent = makeBox(e, "parent", {0.0f, 10.0f});
    parent.setVelocity({2.0f, 0.0f});
    // makeObject takes world positions even when a parent is given; the offset of (-3, 0) expected
    // for the carried child depends on that.
    GameObject& loose = makeObject(e, "loose", {3.0f, 10.0f}, &parent.transform());
    auto& looseBody = loose.addComponent<Rigidbody2D>();
    looseBody.setGravityScale(0.0f);
    loose.addComponent<CircleCollider2D>();
    GameObject& carried = makeObject(e, "carried", {-3.0f, 10.0f}, &parent.transform());
    auto& carriedBody = carried.addComponent<Rigidbody2D>();
    // A kinematic body is not moved by gravity or forces, so its motion here can come only from
    // the parent.
    carriedBody.setBodyType(BodyType2D::kinematic);
    carried.addComponent<CircleCollider2D>();
    runFor(e, 1.0f);
    // The dynamic child stayed where it was in the world although its parent moved.
    EXPECT_NEAR(loose.transform().position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(looseBody.position().y, 10.0f, 1e-3f);
    // The kinematic child keeps its place relative to the parent.
    Vec2 offset = carriedBody.position() - parent.position();
    EXPECT_NEAR(offset.x, -3.0f, 1e-3f);
    EXPECT_NEAR(offset.y, 0.0f, 1e-3f);
    // A free fall of 1 s covers about 4.9 m, so the parent really moved down while the two
    // children were compared with it.
    EXPECT_LT(parent.position().y, 6.0f);
}

TEST(Bodies, WritingBackDoesNotCountAsAMoveByHand) {
    Engine e;
    // With gravity on, the child would keep falling and could not go to sleep.
    e.physics().setGravity({0.0f, 0.0f});
    Rigidbody2D& parent = makeBox(e, "parent", {0.0f, 0.0f});
    parent.setVelocity({1.0f, 0.0f});
    GameObject& child = makeObject(e, "child", {0.0f, 5.0f}, &parent.transform());
    auto& resting = child.addComponent<Rigidbody2D>();
    child.addComponent<BoxCollider2D>();
    runFor(e, 2.0f);
    // The parent's write-back moves the child's transform every step; counted as a move by
    // hand it would teleport and wake the child each time.
    EXPECT_TRUE(resting.isSleeping());
    // The parent is still moving, so its pose was being written back during the whole run, and the
    // child slept through it.
    EXPECT_TRUE(parent.isAwake());
    EXPECT_NEAR(child.transform().position().x, 0.0f, 1e-4f);

    // The counterpart: a real move by hand has to wake the sleeping body and take it to the new
    // place.
    child.transform().setPosition({0.0f, 7.0f, 0.0f});
    e.physics().step(0.02f);
    EXPECT_TRUE(resting.isAwake());
    EXPECT_NEAR(resting.position().y, 7.0f, 1e-4f);
}

TEST(Bodies, SetMassScalesInertiaAndKeepsTheCentre) {
    Engine e;
    Rigidbody2D& rb = makeBox(e, "box", {0.0f, 0.0f}, {2.0f, 1.0f});
    rb.setCenterOfMass({0.3f, 0.0f});
    float inertia = rb.inertia();
    // The mass is 1 although the box covers 2 m^2, so at this point it is not derived from the
    // area.
    EXPECT_NEAR(rb.mass(), 1.0f, 1e-5f);
    // A box has m * (w^2 + h^2) / 12 = 5 / 12, and the centre shifted by 0.3 adds m * 0.3^2 by the
    // parallel axis theorem: about 0.507 in all.
    EXPECT_NEAR(inertia, (4.0f + 1.0f) / 12.0f + 0.3f * 0.3f, 1e-3f);
    rb.setMass(4.0f);
    EXPECT_NEAR(rb.mass(), 4.0f, 1e-5f);
    EXPECT_NEAR(rb.inertia(), 4.0f * inertia, 1e-4f);
    EXPECT_NEAR(rb.centerOfMass().x, 0.3f, 1e-5f);
    // Adding a collider keeps the mass set by hand.
    rb.gameObject().addComponent<CircleCollider2D>().setOffset({2.0f, 0.0f});
    EXPECT_NEAR(rb.mass(), 4.0f, 1e-5f);
    // The circle sits 2 m to the right, so a centre worked out again from the shapes would show
    // here as a larger x.
    EXPECT_NEAR(rb.centerOfMass().x, 0.3f, 1e-5f);

    // Both calls are needed to give up the values set by hand: one for the mass, one for the
    // centre.
    rb.setUseAutoMass(true);
    rb.resetCenterOfMass();
    EXPECT_GT(rb.mass(), 2.0f);  // box 2 m^2 plus circle, density 1
    EXPECT_GT(rb.centerOfMass().x, 0.3f);
}

TEST(Bodies, ForcesLastOneStepImpulsesActAtOnce) {
    Engine e;
    e.physics().setGravity({0.0f, 0.0f});
    Rigidbody2D& rb = makeBox(e, "box", {0.0f, 0.0f});
    rb.setMass(2.0f);
    rb.addImpulse({4.0f, 0.0f});
    // An impulse changes the velocity by impulse / mass = 4 / 2, and this is visible before any
    // step has run.
    EXPECT_NEAR(rb.velocity().x, 2.0f, 1e-5f);
    rb.addForce({100.0f, 0.0f});
    e.physics().step(0.02f);
    // The force gives 100 / 2 = 50 m/s^2 over one step of 0.02 s, so 1 m/s is added to the 2 m/s
    // from the impulse.
    EXPECT_NEAR(rb.velocity().x, 2.0f + 100.0f / 2.0f * 0.02f, 1e-4f);
    e.physics().step(0.02f);
    EXPECT_NEAR(rb.velocity().x, 3.0f, 1e-4f);  // the force is gone

    rb.addRelativeForce({0.0f, 0.0f});
    rb.setRotation(90.0f);
    rb.addRelativeForce({100.0f, 0.0f});  // the body's x axis points up now
    e.physics().step(0.02f);
    // Turned by 90 degrees, the force (100, 0) acts as (0, 100): again 1 m/s in one step, now
    // along y, while x keeps its 3 m/s.
    EXPECT_NEAR(rb.velocity().y, 1.0f, 1e-3f);
    EXPECT_NEAR(rb.velocity().x, 3.0f, 1e-3f);
}

TEST(Bodies, AngularVelocityIsInDegreesPerSecond) {
    Engine e;
    e.physics().setGravity({0.0f, 0.0f});
    Rigidbody2D& rb = makeBox(e, "box", {0.0f, 0.0f});
    // Drag would slow the spin, and the box would end short of 90 degrees.
    rb.setAngularDrag(0.0f);
    rb.setAngularVelocity(90.0f);
    for (int i = 0; i < 50; ++i) {
        e.physics().step(0.02f);
    }
    // 50 steps of 0.02 s make 1 s, so 90 degrees per second give 90 degrees. Box2D itself counts
    // in radians, so a conversion left out would be off by a factor of about 57.
    EXPECT_NEAR(rb.rotation(), 90.0f, 0.01f);
    EXPECT_NEAR(rb.transform().eulerAngles().z, 90.0f, 0.01f);
    EXPECT_NEAR(rb.angularVelocity(), 90.0f, 1e-3f);
}

TEST(Bodies, FreezeAllHoldsStillButStillReports) {
    Engine e;
    makeGround(e);
    Rigidbody2D& falling = makeBox(e, "falling", {0.0f, 3.0f});
    // The frozen box hangs with its lower face 0.5 m above the floor, so it would fall at once if
    // the freeze did not hold.
    Rigidbody2D& frozen = makeBox(e, "frozen", {0.0f, 1.0f});
    frozen.setFreezeAll(true);
    auto& log = frozen.gameObject().addComponent<CallbackLog>();
    runFor(e, 1.0f);
    EXPECT_NEAR(frozen.position().y, 1.0f, 1e-5f);
    // Freezing does not show as a change of body type.
    EXPECT_EQ(frozen.bodyType(), BodyType2D::dynamic);
    EXPECT_EQ(log.count("collisionEnter"), 1);  // the falling box landed on it
    // The falling box rests on the frozen one: 1 + 0.5 + 0.5 = 2.
    EXPECT_NEAR(falling.position().y, 2.0f, 0.05f);
    frozen.setFreezeAll(false);
    runFor(e, 1.0f);
    EXPECT_NEAR(frozen.position().y, 0.5f, 0.05f);
}

TEST(Bodies, InactiveObjectHasNoBody) {
    Engine e;
    Rigidbody2D& rb = makeBox(e, "box", {0.0f, 0.0f});
    int before = e.physics().bodyCount();
    rb.gameObject().setActive(false);
    // The body goes at once, without a step in between. The component outlives it, so rb stays
    // usable and gets a body again when the object is reactivated.
    EXPECT_EQ(rb.body(), nullptr);
    EXPECT_EQ(e.physics().bodyCount(), before - 1);
    rb.gameObject().setActive(true);
    EXPECT_NE(rb.body(), nullptr);
}

TEST(Colliders, ChildColliderAttachesWithItsRelativePoseAndScale) {
    Engine e;
    GameObject& root = makeObject(e, "root", {2.0f, 0.0f});
    auto& rb = root.addComponent<Rigidbody2D>();
    GameObject& arm = makeObject(e, "arm", {4.0f, 0.0f}, &root.transform());
    arm.transform().setLocalScale({2.0f, 3.0f, 1.0f});
    auto& box = arm.addComponent<BoxCollider2D>();
    EXPECT_EQ(box.attachedRigidbody(), &rb);
    EXPECT_EQ(box.body(), rb.body());
    Bounds2D b = box.bounds();
    // The bounds are in world space: the arm's centre is at x = 4, and its scale of 2 by 3
    // stretches the collider to 2 by 3 m.
    EXPECT_NEAR(b.center().x, 4.0f, 0.02f);
    EXPECT_NEAR(b.size().x, 2.0f, 0.05f);
    EXPECT_NEAR(b.size().y, 3.0f, 0.05f);

    // Without the body the collider hangs on a static body of its own (after the step).
    rb.setEnabled(false);
    e.frame();
    e.frame();
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    ASSERT_NE(box.body(), nullptr);
    EXPECT_NEAR(box.bounds().center().x, 4.0f, 0.02f);
    // A body added later takes it over again.
    rb.setEnabled(true);
    // Taking over is immediate: the collider names its rigidbody again before any further frame
    // has run.
    EXPECT_EQ(box.attachedRigidbody(), &rb);
}

TEST(Colliders, MovingAStaticColliderReposesIt) {
    Engine e;
    GameObject& wall = makeObject(e, "wall", {0.0f, 0.0f});
    auto& box = wall.addComponent<BoxCollider2D>();
    wall.transform().setPosition({5.0f, 1.0f, 0.0f});
    wall.transform().setLocalScale({2.0f, 1.0f, 1.0f});
    e.physics().step(0.02f);
    EXPECT_NEAR(box.bounds().center().x, 5.0f, 0.02f);
    EXPECT_NEAR(box.bounds().size().x, 2.0f, 0.05f);
    // The point is inside only if both the move and the scale arrived: the scaled box reaches from
    // 4 to 6, an unscaled one would end at 5.5.
    EXPECT_EQ(e.physics().overlapPoint({5.9f, 1.0f}), &box);
}

TEST(Colliders, RuntimeRadiusChangeKeepsTheContactGoing) {
    Engine e;
    makeGround(e);
    GameObject& ball = makeObject(e, "ball", {0.0f, 0.5f});
    ball.addComponent<Rigidbody2D>();
    auto& circle = ball.addComponent<CircleCollider2D>();
    auto& log = ball.addComponent<CallbackLog>();
    runFor(e, 1.0f);
    ASSERT_EQ(log.count("collisionEnter"), 1);
    // The circle grows while it rests on the floor, so it overlaps the floor until the solver has
    // lifted its centre to one radius, y = 1.
    circle.setRadius(1.0f);
    runFor(e, 1.0f);
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.05f);
    // The touch has to count as one that never broke; a contact ended and begun again would give
    // an exit and a second enter.
    EXPECT_EQ(log.count("collisionEnter"), 1);
    EXPECT_EQ(log.count("collisionExit"), 0);
}

}  // namespace
}  // namespace engine::test
