/*
 * Checks the level's hazards and its box counter at their limits: explosive blocks, spikes, wind
 * and pay bands. Most hits are not simulated: hitBy() makes a collision of a chosen speed and the
 * test passes it to the script's handler, so the threshold is met exactly. Frames are run first to
 * let a script start, and afterwards where a fuse or a push needs time to act. Results are read
 * from the scripts' fields, the body's velocity, the list of played sounds and the goal's score.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/sound_manager.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/level/goals/level_goal_manager.hpp"
#include "game/level/hazards/ro.hpp"
#include "game/level/hazards/tnt.hpp"
#include "game/level/hazards/trap.hpp"
#include "game/level/hazards/winds.hpp"
#include "game/level/proving_ground.hpp"
#include "support/game_engine_test.hpp"

namespace {

// Layers 20 and 23, the two that the weak-touch cases use.
constexpr int kPlayerMask = (1 << 20) | (1 << 23);

// Builds the collision as self would receive it. The whole speed lies along y, so the length of
// the relative velocity is exactly the speed given. The body is looked up on the other object and
// stays null if it has none, so a test that expects a push must add one before the call.
engine::Collision2D hitBy(engine::GameObject& self, engine::GameObject& other, float speed) {
    engine::Collision2D c;
    c.thisObject = &self;
    c.otherObject = &other;
    c.otherRigidbody = other.getComponent<engine::Rigidbody2D>();
    c.relativeVelocity = {0.0f, speed};
    engine::ContactPoint2D p;
    p.point = {self.transform().position().x, self.transform().position().y};
    p.normal = {0.0f, 1.0f};
    c.contacts.push_back(p);
    return c;
}

// One hit on one block. The fuse flag picks the script and also the field that shows the result,
// and sets is the expected answer.
struct TntCase {
    const char* name;
    float speed;
    int layer;
    bool fuse;
    bool sets;
};

class TntTest : public test_support::GameEngineTest,
                public ::testing::WithParamInterface<TntCase> {};

TEST_P(TntTest, AHardHitOrAnyTouchFromItsLayersSetsItOff) {
    const TntCase& t = GetParam();
    auto& block = engine_.createObject("TNT");
    auto& other = engine_.createObject("crate");
    other.setLayer(t.layer);
    game::TNTScipts* tnt = t.fuse ? &block.addComponent<game::TNTTimeScript>()
                                  : &block.addComponent<game::TNTScipts>();
    tnt->ColLayerMask = kPlayerMask;
    frames(1);
    tnt->onCollisionEnter(hitBy(block, other, t.speed));
    // The fuse block answers by starting its timer, the plain one by becoming active. The cast is
    // valid because the same flag chose the type created above. At 8.1 the hit is worth 25 x 8.1 =
    // 202.5, over 200; at 7.9 it is 197.5.
    const bool set = t.fuse ? static_cast<game::TNTTimeScript*>(tnt)->isTime : tnt->isActive;
    EXPECT_EQ(set, t.sets) << t.name;
}

// MaxCol 200 < 25 v from v 8 on; the fuse block's 500 from v 20 on.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, TntTest,
    ::testing::Values(TntCase{"Slow", 7.9f, 0, false, false}, TntCase{"Fast", 8.1f, 0, false, true},
                      TntCase{"WeakTouchFromTheStickman", 0.5f, 23, false, true},
                      TntCase{"WeakTouchInTheCar", 0.5f, 20, false, true},
                      TntCase{"FuseSlow", 19.9f, 0, true, false},
                      TntCase{"FuseFast", 20.1f, 0, true, true},
                      TntCase{"FuseTouch", 0.1f, 23, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

class HazardTest : public test_support::GameEngineTest {};

TEST_F(HazardTest, TntBlastsOnceThenGoesAndAFuseBurnsItsTime) {
    auto& block = engine_.createObject("TNT");
    auto& tnt = block.addComponent<game::TNTTimeScript>();
    frames(1);
    // The reference turns false once the block is destroyed. After that, tnt and block must no
    // longer be used.
    engine::Ref<engine::GameObject> alive(block);
    tnt.isTime = true;
    seconds(2.9);
    EXPECT_FALSE(tnt.exploded());
    tnt.isTime = true;  // touched again: the fuse goes on, it does not start over
    // 3.1 s since the first touch. A fuse restarted at 2.9 s would have burnt for only 0.2 s and
    // would not have gone off yet.
    seconds(0.2);
    EXPECT_TRUE(tnt.exploded());
    seconds(0.6);
    EXPECT_FALSE(alive) << "gone after maxExplo";
    int explosions = 0;
    for (auto& r : engine_.module<engine::SoundManager>()->played()) {
        explosions += r.clip == "explosion" ? 1 : 0;
    }
    EXPECT_EQ(explosions, 1);
}

struct TrapCase {
    float damage;
    bool hurts;
};

class TrapTest : public test_support::GameEngineTest,
                 public ::testing::WithParamInterface<TrapCase> {};

TEST_P(TrapTest, HurtsOnlyAboveItsDamage) {
    auto& trap = engine_.createObject("Trap");
    auto& spikes = trap.addComponent<game::TrapBehaviourScript1>();
    // The added 1 is the bit of layer 0, where the crate stays because the test sets no layer on
    // it.
    spikes.LayerCollision = kPlayerMask | 1;
    auto& crate = engine_.createObject("crate");
    crate.transform().setPosition({0, 1, 0});
    auto& body = crate.addComponent<engine::Rigidbody2D>();
    body.setGravityScale(0.0f);
    frames(1);
    // Damage is 5 times the speed, so dividing by 5 gives the speed that causes it: 1.5 needs 0.3
    // and does not hurt yet, as the limit itself is excluded.
    spikes.onCollisionEnter(hitBy(trap, crate, GetParam().damage / 5.0f));
    EXPECT_EQ(spikes.hits, GetParam().hurts ? 1 : 0);
    // The push changes the velocity only when physics steps, so frames have to pass before it is
    // read.
    engine_.frame();
    engine_.frame();
    // Pushed across the line to the trap: (d.y, d.x) = (1, 0).
    EXPECT_EQ(body.velocity().x > 0.1f, GetParam().hurts) << body.velocity().x;
}

INSTANTIATE_TEST_SUITE_P(Damage, TrapTest,
                         ::testing::Values(TrapCase{1.4f, false}, TrapCase{1.5f, false},
                                           TrapCase{1.51f, true}, TrapCase{135.0f, true}));

TEST_F(HazardTest, TrapIgnoresLayersOutsideItsMask) {
    auto& trap = engine_.createObject("Trap");
    auto& spikes = trap.addComponent<game::TrapBehaviourScript1>();
    spikes.LayerCollision = kPlayerMask;
    auto& crate = engine_.createObject("crate");
    frames(1);
    // A speed of 30 makes 150 damage, far above the limit of 1.5, so nothing but the layer mask
    // can refuse this hit.
    spikes.onCollisionEnter(hitBy(trap, crate, 30.0f));
    EXPECT_EQ(spikes.hits, 0);
}

TEST(WindTest, EveryDirectionAndAnyOtherValueBlowsRight) {
    using D = game::windsScript::Direction;
    EXPECT_EQ(game::windsScript::directionOf(D::up), (engine::Vec2{0, 1}));
    EXPECT_EQ(game::windsScript::directionOf(D::down), (engine::Vec2{0, -1}));
    EXPECT_EQ(game::windsScript::directionOf(D::left), (engine::Vec2{-1, 0}));
    EXPECT_EQ(game::windsScript::directionOf(D::right), (engine::Vec2{1, 0}));
    // 7 names no direction and has to fall through to the default, right.
    EXPECT_EQ(game::windsScript::directionOf(static_cast<D>(7)), (engine::Vec2{1, 0}));
}

class RoTest : public test_support::GameEngineTest {
protected:
    // Runs a frame before handing the counter over, so the script has started. A goal manager that
    // should receive the pay is created before this call.
    game::Ro& counter() {
        auto& o = engine_.createObject("BoxCounter");
        auto& ro = o.addComponent<game::Ro>();
        frames(1);
        return ro;
    }
};

TEST_F(RoTest, EachBandPaysOnceOnItsFirstArrival) {
    auto& goals = engine_.createObject("goal").addComponent<game::Level1GoalManager>();
    game::Ro& ro = counter();
    // Num 1/3/5, scores 10/20/30: arrivals 1..6.
    const int expectBand[] = {1, 0, 2, 0, 3, 0};
    // Running totals: 10, then 10 + 20 = 30, then 30 + 30 = 60. They stay flat on the arrivals
    // that pay nothing.
    const int expectStats[] = {10, 10, 30, 30, 60, 60};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ro.arrive(), expectBand[i]) << "arrival " << i + 1;
        EXPECT_EQ(goals.goal.Stats.numStats, expectStats[i]) << "arrival " << i + 1;
    }
    EXPECT_EQ(goals.goal.progress, game::GoalProgress::completed);
    EXPECT_EQ(ro.CountBox, 6);
}

TEST_F(RoTest, NoArrivalNoPayAndAJumpPastABandSkipsIt) {
    game::Ro& ro = counter();
    EXPECT_FALSE(ro.isdavao1);
    ro.CountBox = 3;  // as if three arrived before the count began
    // This is the fourth arrival: past 3 but short of 5, so band 2 pays its 20 and the 10 of band
    // 1 is left out.
    EXPECT_EQ(ro.arrive(), 2);
    EXPECT_FALSE(ro.isdavao1) << "band 1 is never paid once passed";
    // This test creates no goal manager, so the pay is read from the counter's own goal.
    EXPECT_EQ(ro.goal.Stats.numStats, 20);
}

}  // namespace
