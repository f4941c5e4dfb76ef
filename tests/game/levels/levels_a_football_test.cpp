// A hanging football is kicked once per physics step, however many of the stickman's limbs hit
// it together: each limb's kick would add its force to the same step.
#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/level/balls/ball_goals.hpp"
#include "support/game_engine_test.hpp"

namespace {

constexpr int kPlayerMask = (1 << 20) | (1 << 23);

class HangingBallTest : public test_support::GameEngineTest {
protected:
    engine::Collision2D hit(engine::GameObject& ball, engine::GameObject& limb) {
        engine::Collision2D c;
        c.thisObject = &ball;
        c.otherObject = &limb;
        c.otherRigidbody = limb.getComponent<engine::Rigidbody2D>();
        c.relativeVelocity = {20.0f, 0.0f};
        engine::ContactPoint2D p;
        p.point = {ball.transform().position().x, ball.transform().position().y};
        c.contacts.push_back(p);
        return c;
    }
    engine::GameObject& limb(float x) {
        auto& o = engine_.createObject("limb");
        o.setLayer(20);
        o.transform().setPosition({x, 10.0f, 0.0f});
        return o;
    }
};

TEST_F(HangingBallTest, LimbsHittingTogetherKickItOnce) {
    auto& ball = engine_.createObject("Football");
    ball.setTag("Ball");
    ball.transform().setPosition({10.0f, 10.0f, 0.0f});
    auto& body = ball.addComponent<engine::Rigidbody2D>();
    body.setUseAutoMass(false);
    body.setMass(5.0f);
    ball.addComponent<engine::BoxCollider2D>();
    auto& kick = ball.addComponent<game::FootBall>();
    kick.Dame = 5000.0f;  // 5000 x 0.02 s / 5 kg = 20 m/s
    kick._LayerMask = kPlayerMask;
    frames(1);
    EXPECT_FLOAT_EQ(body.velocity().x, 0.0f) << "it hangs until hit";
    for (float x : {9.0f, 9.2f, 9.4f, 9.6f}) {
        kick.onCollisionEnter(hit(ball, limb(x)));
    }
    EXPECT_EQ(kick.kicks, 1);
    frames(1);
    EXPECT_NEAR(body.velocity().x, 20.0f, 1.0f);
    // Chased by the limbs, it is not kicked faster; once slowed, a later hit kicks again.
    kick.onCollisionEnter(hit(ball, limb(9.0f)));
    EXPECT_EQ(kick.kicks, 1);
    frames(1);
    body.setVelocity({2.0f, 0.0f});
    kick.onCollisionEnter(hit(ball, limb(9.0f)));
    EXPECT_EQ(kick.kicks, 2);
    frames(1);
    EXPECT_NEAR(body.velocity().x, 22.0f, 1.0f);
}

}  // namespace
