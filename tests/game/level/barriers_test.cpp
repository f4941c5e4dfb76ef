/*
 * Drives a level's moving barrier and its scoring box through engine time. Both tests open LV0,
 * build their own object there, step the engine and read the object's public fields; the box's
 * points arrive at a listener on the event bus. Gameplay has to be started before the box may
 * score.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/core/event_bus.hpp"
#include "game/level/barriers.hpp"
#include "game/run/run_test_support.hpp"

namespace {

class ScoreWatcher : public engine::Component {
public:
    // A null payload adds 1, so a total of 25 shows that the box's Score really came with the
    // event.
    void onScore(const int* points) { total += points ? *points : 1; }
    int total = 0;
};

class BarriersTest : public run_test::RunTest {};

TEST_F(BarriersTest, RisingBarrierRestsDownThenStaysUpForHalfItsDownTime) {
    openLevel("LV0");
    engine::GameObject& top = engine_.createObject("Top");
    top.transform().setPosition({0.0f, 3.0f, 0.0f});
    engine::GameObject& o = engine_.createObject("Barrier");
    auto& barrier = o.addComponent<game::BarrierBlack>();
    barrier.pos1 = &top.transform();
    // The barrier stays down 2.5 s and then up for half of that, 1.25 s, so it drops again at 3.75
    // s.
    seconds(2.4);
    EXPECT_FALSE(barrier.isUp);
    seconds(0.3);
    EXPECT_TRUE(barrier.isUp);
    seconds(0.9);  // 3.6 s
    EXPECT_TRUE(barrier.isUp);
    EXPECT_GT(o.transform().position().y, 1.0f);
    seconds(0.3);  // past 3.75 s
    EXPECT_FALSE(barrier.isUp);
    EXPECT_LT(barrier.countTimeUp, 0.5f);
}

TEST_F(BarriersTest, ScoringBoxScoresOnceAndOnlyDuringGameplay) {
    openLevel("LV0");
    ScoreWatcher& w = engine_.createObject("w").addComponent<ScoreWatcher>();
    game::RegisterListener(w, game::EventID::OnPostScore, &ScoreWatcher::onScore);
    engine::GameObject& o = engine_.createObject("Box");
    auto& body = o.addComponent<engine::Rigidbody2D>();
    body.setGravityScale(0.0f);
    o.addComponent<engine::BoxCollider2D>();
    auto& box = o.addComponent<game::WoodBoxSpecial>();
    box.Score = 25;
    frames(1);
    body.setVelocity({12.0f, 0.0f});
    frames(2);
    EXPECT_FALSE(box.isGoal);
    EXPECT_EQ(w.total, 0);

    gm().StartPlayerGame();
    body.setVelocity({12.0f, 0.0f});
    frames(3);
    EXPECT_TRUE(box.isGoal);
    EXPECT_EQ(w.total, 25);
}

}  // namespace
