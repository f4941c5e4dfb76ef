/*
 * Covers objects, bodies and colliders that are destroyed, disabled or reparented at awkward
 * moments: inside a collision callback, while a collider has no body, or while a child collider
 * still hangs on its parent's body. The scenes are run on afterwards, and bodyCount,
 * attachedRigidbody and the callback log show whether something was left behind. Changes of
 * hierarchy or body are given a step or a frame before they are checked.
 */
#include <gtest/gtest.h>

#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "physics_test_util.hpp"

namespace engine::test {
namespace {

// Destroys what it touches, and itself, from inside the callback.
class Wrecker : public Component {
public:
    // The other object may already be gone, hence the null check. The ground is spared because its
    // log is read at the end.
    void onCollisionEnter(const Collision2D& c) override {
        if (GameObject* other = c.otherObject.get(); other && other->name() != "ground") {
            engine().destroy(*other);
        }
        engine().destroy(gameObject());
    }
};

TEST(Lifecycle, DestroyingFromCallbacksIsSafe) {
    Engine e;
    GameObject& ground = makeGround(e);
    auto& groundLog = ground.addComponent<CallbackLog>();
    // Boxes one unit high stand 1.2 apart, so they fall through gaps of 0.2 and collide one after
    // another. Odd ones are hinged to the box made just before, so destruction also hits bodies
    // that are joined.
    for (int i = 0; i < 6; ++i) {
        Rigidbody2D& box =
            makeBox(e, "box" + std::to_string(i), {0.0f, 1.0f + 1.2f * static_cast<float>(i)});
        box.gameObject().addComponent<Wrecker>();
        if (i % 2 == 1) {
            auto& hinge = box.gameObject().addComponent<HingeJoint2D>();
            hinge.setConnectedBody(
                e.find("box" + std::to_string(i - 1))->getComponent<Rigidbody2D>());
        }
    }
    runFor(e, 3.0f);
    EXPECT_EQ(e.physics().bodyCount(), 1);  // only the ground's own static body is left
    // An object destroyed while touching must still give the ground an exit for its enter.
    EXPECT_EQ(groundLog.count("collisionEnter"), groundLog.count("collisionExit"));
}

TEST(Lifecycle, ColliderLeavingWhileWaitingForABody) {
    Engine e;
    Rigidbody2D& rb = makeBox(e, "box", {0.0f, 0.0f});
    auto* box = rb.gameObject().getComponent<BoxCollider2D>();
    rb.setEnabled(false);  // the collider waits for the next step to find a body
    // The collider goes while it is still waiting, so the later step must not attach it, and
    // enabling the body again must not bring it back.
    e.destroy(*box);
    e.frame();
    e.frame();
    EXPECT_EQ(e.physics().bodyCount(), 0);
    rb.setEnabled(true);
    EXPECT_TRUE(rb.attachedColliders().empty());
}

TEST(Lifecycle, ReparentedColliderMovesToItsNewBody) {
    Engine e;
    e.physics().setGravity({0.0f, 0.0f});
    Rigidbody2D& a = makeBox(e, "a", {0.0f, 0.0f});
    Rigidbody2D& b = makeBox(e, "b", {10.0f, 0.0f});
    GameObject& part = makeObject(e, "part", {2.0f, 0.0f}, &a.transform());
    auto& circle = part.addComponent<CircleCollider2D>();
    EXPECT_EQ(circle.attachedRigidbody(), &a);
    part.transform().setParent(&b.transform());
    // The new parent is picked up by the step, so the collider's body is checked only after it.
    e.physics().step(0.02f);
    EXPECT_EQ(circle.attachedRigidbody(), &b);
    EXPECT_EQ(circle.body(), b.body());
    // Reparenting keeps the world position: the circle stays at x = 2 though its new body is at
    // 10.
    EXPECT_NEAR(circle.bounds().center().x, 2.0f, 0.02f);
    EXPECT_EQ(a.attachedColliders().size(), 1u);
    part.transform().setParent(nullptr);
    e.physics().step(0.02f);
    EXPECT_EQ(circle.attachedRigidbody(), nullptr);
    // With no Rigidbody2D above it, a collider still gets a body to sit on.
    EXPECT_NE(circle.body(), nullptr);
}

TEST(Lifecycle, ParentBodyDestroyedBeforeItsChildColliders) {
    Engine e;
    makeGround(e);
    GameObject& root = makeObject(e, "root", {0.0f, 2.0f});
    auto& rb = root.addComponent<Rigidbody2D>();
    GameObject& leg = makeObject(e, "leg", {0.0f, 1.0f}, &root.transform());
    auto& legCollider = leg.addComponent<BoxCollider2D>();
    runFor(e, 1.0f);
    e.destroy(rb);  // only the body: the leg becomes a static collider of its own
    runFor(e, 0.1f);
    EXPECT_EQ(legCollider.attachedRigidbody(), nullptr);
    EXPECT_FALSE(legCollider.fixtures().empty());
    e.destroy(root);
    runFor(e, 0.1f);
    // The leg's own static body must go along with the root, leaving the ground's.
    EXPECT_EQ(e.physics().bodyCount(), 1);
}

}  // namespace
}  // namespace engine::test
