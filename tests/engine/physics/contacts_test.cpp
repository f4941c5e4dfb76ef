/*
 * Checks how many collision callbacks touching objects receive, what they carry and when they
 * come. The shared fixture puts a log on both the falling box and the floor, so that one contact
 * can be compared from its two sides. Tests that lift or destroy the box, or disable its collider,
 * first run for two seconds or more so that it has landed, and then run on so that the exit is
 * delivered. The last two tests build their own scenes, for a collider below its body and for a
 * very short touch.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics_test_util.hpp"

namespace engine::test {
namespace {

// A 1 m box falls from 4.5 m onto the floor.
class DropFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& ground = makeGround(e);
        groundLog = &ground.addComponent<CallbackLog>();
        // The lower face starts at 4.5 m and the floor's top is at y = 0, so landing takes about
        // 0.96 s. Runs of 2 s therefore include the impact.
        box = &makeBox(e, "box", {0.0f, 5.0f});
        boxLog = &box->gameObject().addComponent<CallbackLog>();
    }

    Engine e;
    // These pointers are borrowed from the engine's objects. Once a test has destroyed the box,
    // box and boxLog must not be used; groundLog still can be.
    Rigidbody2D* box = nullptr;
    CallbackLog* boxLog = nullptr;
    CallbackLog* groundLog = nullptr;
};

TEST_F(DropFixture, EnterCarriesImpactVelocityFromBeforeTheSolver) {
    // The speed after a free fall is sqrt(2 * g * h) = sqrt(88.29), about 9.4 m/s. Read after the
    // solver had stopped the box, it would be close to 0.
    float impact = std::sqrt(2.0f * 9.81f * 4.5f);
    runFor(e, 2.0f);
    ASSERT_EQ(boxLog->count("collisionEnter"), 1);
    const Collision2D& c = boxLog->first("collisionEnter")->collision;
    EXPECT_EQ(c.thisObject.get(), &box->gameObject());
    EXPECT_EQ(c.thisRigidbody.get(), box);
    EXPECT_EQ(c.otherObject->name(), "ground");
    // The floor has no Rigidbody2D, so a handler has to expect null here.
    EXPECT_EQ(c.otherRigidbody.get(), nullptr);
    // Other (the still floor) minus own (falling): upwards at the impact speed.
    EXPECT_NEAR(c.relativeVelocity.y, impact, 0.6f);
    EXPECT_NEAR(c.relativeVelocity.x, 0.0f, 1e-3f);
    ASSERT_GE(c.contactCount(), 1);
    for (const ContactPoint2D& p : c.contacts) {
        EXPECT_NEAR(p.normal.x, 0.0f, 1e-4f);
        EXPECT_NEAR(p.normal.y, 1.0f, 1e-4f);  // towards the receiving box
        EXPECT_NEAR(p.point.y, 0.0f, 0.05f);
    }
    // A box that lands flat can touch at two points which share the impulse, so the points are
    // added up.
    float impulse = 0.0f;
    for (const ContactPoint2D& p : c.contacts) {
        impulse += p.normalImpulse;
    }
    EXPECT_GT(impulse, 1.0f);  // stopping a 1 kg box at ~9 m/s

    // The floor hears the same contact from its side.
    ASSERT_EQ(groundLog->count("collisionEnter"), 1);
    const Collision2D& g = groundLog->first("collisionEnter")->collision;
    EXPECT_EQ(g.otherRigidbody.get(), box);
    // From the floor's side, other minus own is the falling box minus a still floor, so the sign
    // turns round, and so does the normal below.
    EXPECT_NEAR(g.relativeVelocity.y, -impact, 0.6f);
    ASSERT_GE(g.contactCount(), 1);
    EXPECT_NEAR(g.contacts[0].normal.y, -1.0f, 1e-4f);
}

// Stays come while the box settles, stop while it sleeps (as a sleeping rigidbody's do), come
// again once it is woken, and lifting it off ends the touch with one exit.
TEST_F(DropFixture, StaysWhileAwakeAndExitsOnceWhenLifted) {
    // The fall takes nearly 1 s, which leaves 2 s for settling and falling asleep.
    runFor(e, 3.0f);
    ASSERT_TRUE(box->isSleeping()) << "Box2D lets a box at rest sleep within a second";
    int settling = boxLog->count("collisionStay");
    EXPECT_GT(settling, 10);
    runFor(e, 0.5f);
    EXPECT_EQ(boxLog->count("collisionStay"), settling) << "asleep";
    // Both sides hear the same number of stays, although only the box can sleep or wake.
    EXPECT_EQ(groundLog->count("collisionStay"), settling);
    box->wakeUp();
    runFor(e, 0.1f);
    EXPECT_GT(boxLog->count("collisionStay"), settling) << "woken";
    EXPECT_EQ(boxLog->count("collisionExit"), 0);

    // From this height the box cannot reach the floor again within 0.1 s, so a second enter could
    // only be a false one.
    box->transform().setPosition({0.0f, 10.0f, 0.0f});
    runFor(e, 0.1f);
    EXPECT_EQ(boxLog->count("collisionExit"), 1);
    EXPECT_EQ(groundLog->count("collisionExit"), 1);
    EXPECT_EQ(boxLog->count("collisionEnter"), 1);
    const Collision2D& exit = boxLog->first("collisionExit")->collision;
    EXPECT_EQ(exit.otherObject->name(), "ground");
    // The shapes no longer touch, so an exit has no contact points; a handler must not read the
    // first one unasked.
    EXPECT_EQ(exit.contactCount(), 0);
}

TEST_F(DropFixture, CallbacksComeAfterPosesAreWrittenBack) {
    // Copies both poses inside the callback. Compared after the run they would agree anyway and
    // say nothing about the moment of the call.
    struct PoseCheck : Component {
        bool checked = false;
        float transformY = 0.0f;
        float bodyY = 0.0f;
        void onCollisionEnter(const Collision2D& c) override {
            checked = true;
            transformY = c.thisObject->transform().position().y;
            bodyY = c.thisRigidbody->position().y;
        }
    };
    auto& check = box->gameObject().addComponent<PoseCheck>();
    runFor(e, 2.0f);
    ASSERT_TRUE(check.checked);
    EXPECT_NEAR(check.transformY, check.bodyY, 1e-4f);
    EXPECT_LT(check.transformY, 1.0f);  // already at the floor
}

TEST_F(DropFixture, DisabledOrInactiveReceiversGetNothing) {
    // Only the log is switched off, not the box: the contact still happens, and the floor still
    // hears of it.
    boxLog->setEnabled(false);
    runFor(e, 2.0f);
    EXPECT_TRUE(boxLog->entries.empty());
    EXPECT_EQ(groundLog->count("collisionEnter"), 1);
}

TEST_F(DropFixture, CallbackDeactivatingItsObjectStopsLaterReceivers) {
    // Switches its own object off while the engine is still handing the same event to that
    // object's components.
    struct Deactivate : Component {
        void onCollisionEnter(const Collision2D&) override { gameObject().setActive(false); }
    };
    // Receivers run in component order: Deactivate runs before the log added after it.
    box->gameObject().addComponent<Deactivate>();
    // The log from SetUp was added before Deactivate and so runs ahead of it; a second log is
    // needed to stand behind it.
    auto& late = box->gameObject().addComponent<CallbackLog>();
    runFor(e, 2.0f);
    EXPECT_EQ(late.count("collisionEnter"), 0);
    EXPECT_FALSE(box->gameObject().activeInHierarchy());
    EXPECT_EQ(box->body(), nullptr);  // an inactive object has no body
    // Losing the body in the middle of the callbacks still ends the touch for the floor, with
    // exactly one exit.
    EXPECT_EQ(groundLog->count("collisionExit"), 1);
}

TEST_F(DropFixture, DestroyedColliderEndsTheContactForTheOtherSide) {
    runFor(e, 2.0f);
    e.destroy(box->gameObject());
    runFor(e, 0.1f);
    ASSERT_EQ(groundLog->count("collisionExit"), 1);
    const Collision2D& exit = groundLog->first("collisionExit")->collision;
    // The exit arrives when the box is already gone, so its collider and object read as null.
    // Handlers have to test them before use.
    EXPECT_EQ(exit.otherCollider.get(), nullptr);
    EXPECT_EQ(exit.otherObject.get(), nullptr);
}

TEST_F(DropFixture, DisabledColliderHasNoFixtureAndExits) {
    runFor(e, 2.0f);
    auto* collider = box->gameObject().getComponent<BoxCollider2D>();
    collider->setEnabled(false);
    // The fixture goes at once, but the exits are checked only after more steps have run.
    EXPECT_TRUE(collider->fixtures().empty());
    runFor(e, 0.1f);
    EXPECT_EQ(groundLog->count("collisionExit"), 1);
    EXPECT_EQ(boxLog->count("collisionExit"), 1);
    collider->setEnabled(true);
    // Enabling brings the fixture back at once too, without a step.
    EXPECT_FALSE(collider->fixtures().empty());
}

TEST(Contacts, ChildColliderReportsToItselfAndToTheBodyObject) {
    Engine e;
    makeGround(e);
    GameObject& root = makeObject(e, "root", {0.0f, 3.0f});
    // The root has the body but no collider, and the foot has the collider but no body. The root's
    // log can hear the contact only because the foot's collider is attached to the root's body.
    root.addComponent<Rigidbody2D>();
    auto& rootLog = root.addComponent<CallbackLog>();
    GameObject& foot = makeObject(e, "foot", {0.0f, 2.0f}, &root.transform());
    foot.addComponent<BoxCollider2D>();
    auto& footLog = foot.addComponent<CallbackLog>();
    runFor(e, 2.0f);
    EXPECT_EQ(footLog.count("collisionEnter"), 1);
    ASSERT_EQ(rootLog.count("collisionEnter"), 1);
    const Collision2D& c = rootLog.first("collisionEnter")->collision;
    // The event names the object that owns the collider, even in the copy the root receives; the
    // body's object is reached through thisRigidbody.
    EXPECT_EQ(c.thisObject->name(), "foot");
    EXPECT_EQ(c.thisRigidbody->gameObject().name(), "root");
}

TEST(Contacts, FastBounceEntersAndExitsOnce) {
    Engine e;
    makeGround(e);
    Rigidbody2D& ball = makeBox(e, "ball", {0.0f, 0.6f}, {0.2f, 0.2f});
    ball.setGravityScale(0.0f);
    ball.gameObject().getComponent<BoxCollider2D>()->setBounciness(1.0f);
    auto& log = ball.gameObject().addComponent<CallbackLog>();
    // At 20 m/s the ball covers 0.4 m in 0.02 s, twice its own size, so the touch is over almost
    // as soon as it begins. Both events must still come, once each.
    ball.setVelocity({0.0f, -20.0f});
    runFor(e, 0.2f);
    EXPECT_EQ(log.count("collisionEnter"), 1);
    EXPECT_EQ(log.count("collisionExit"), 1);
    // With a bounciness of 1 the ball has to leave upwards with a good part of its 20 m/s.
    EXPECT_GT(ball.velocity().y, 10.0f);
}

}  // namespace
}  // namespace engine::test
