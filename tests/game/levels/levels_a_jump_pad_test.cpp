// A jump pad throws the stickman once per physics step, however many of his limbs land on it
// together: the throw is a velocity, not a force per limb contact.
#include <cmath>

#include <gtest/gtest.h>

#include "../ragdoll/ragdoll_rig.hpp"
#include "game/level/hazards/jumper.hpp"

namespace {

using ragdoll_test::RagdollTest;

constexpr int kPlayerMask = (1 << 20) | (1 << 23);

engine::Collision2D landingOf(engine::GameObject& pad, engine::GameObject& limb) {
    engine::Collision2D c;
    c.thisObject = &pad;
    c.otherObject = &limb;
    c.otherRigidbody = limb.getComponent<engine::Rigidbody2D>();
    c.relativeVelocity = {0.0f, -12.0f};
    engine::ContactPoint2D p;
    p.point = {limb.transform().position().x, 0.0f};
    p.normal = {0.0f, 1.0f};
    c.contacts.push_back(p);
    return c;
}

class JumpPadTest : public RagdollTest {
protected:
    game::Jumper& pad() {
        engine::GameObject& go =
            box("JumpPad", {0.0f, 0.0f}, {3.0f, 0.3f}, ragdoll_test::kGroundLayer);
        engine::GameObject& target = engine_.createObject("Target", &go.transform());
        target.transform().setPosition({3.0f, 4.0f, 0.0f});
        auto& jumper = go.addComponent<game::Jumper>();
        jumper.Target = &target.transform();
        jumper.JumpPlatformBoots = 156250.0f;  // sqrt(10 B) x 0.02 s = 25 m/s for 1 kg
        jumper.LayerCollison = kPlayerMask;
        return jumper;
    }
    static float speed(engine::Rigidbody2D* body) { return body->velocity().length(); }
};

TEST_F(JumpPadTest, LimbsLandingTogetherThrowTheStickmanOnce) {
    ragdoll_test::Stickman s = stickman({0.0f, 1.0f});
    game::Jumper& jumper = pad();
    frames(1);
    play();
    const float mass = s.bodies().front()->mass();
    const float once = std::sqrt(156250.0f * 10.0f) * 0.02f / mass;
    // Every limb lands in the same step, and each contact is reported again as it stays.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto* body : s.bodies()) {
            jumper.onCollisionEnter(landingOf(jumper.gameObject(), body->gameObject()));
            jumper.onCollisionStay(landingOf(jumper.gameObject(), body->gameObject()));
        }
    }
    EXPECT_EQ(jumper.throws, 1);
    frames(1);
    for (auto* body : s.bodies()) {
        EXPECT_NEAR(speed(body), once, 0.1f * once) << body->gameObject().name();
        EXPECT_GT(body->velocity().y, 0.0f);
    }
    // A contact in a later step throws again, from the same speed, not on top of it.
    jumper.onCollisionStay(landingOf(jumper.gameObject(), *s.root));
    EXPECT_EQ(jumper.throws, 2);
    frames(1);
    EXPECT_NEAR(speed(s.bodies().front()), once, 0.1f * once);
}

}  // namespace
