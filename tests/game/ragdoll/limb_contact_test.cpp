/*
 * Pins down which contacts hurt the stickman, which ground it, and which events they post. Most
 * tests call a limb's enter, stay or exit handler directly with a hand-made contact, then read the
 * fracture count, the limb's flags or an event counter. One test instead lets a falling body meet
 * the ground through the physics step. The scene begins before gameplay, so a test that needs
 * damage has to call play() or set the state itself first.
 */
#include <gtest/gtest.h>

#include "game/core/event_bus.hpp"
#include "game/run/logic_manager.hpp"
#include "ragdoll_rig.hpp"

namespace {

using ragdoll_test::RagdollTest;

// Counts the posts of one event.
struct EventCounter : engine::Component {
    RAGDRIVE_TYPE(EventCounter, engine::Component)
public:
    // Any post raises the count, but `last` changes only when the payload is a float, so an event
    // with another payload or none leaves it at its old value.
    void hear(const game::EventParam& p) {
        ++count;
        if (const float* f = p.as<float>()) {
            last = *f;
        }
    }
    int count = 0;
    float last = 0.0f;
};

// The single frame lets the limbs and controllers start before a test touches them. The state is
// left as it was, so tests choose when play begins.
class LimbContactTest : public RagdollTest {
protected:
    LimbContactTest() {
        s = stickman();
        ground = &box("Ground", {0.0f, -1.0f}, {40.0f, 1.0f}, ragdoll_test::kGroundLayer);
        frames(1);
    }

    // Each call makes its own listener object, so counters for different events stay independent.
    // Posts made before the call are not counted, which is why tests register before they hit.
    EventCounter& listen(game::EventID id) {
        auto& c = engine_.createObject("listener").addComponent<EventCounter>();
        game::EventDispatcher::instance(engine_)->RegisterListener(id, c, &EventCounter::hear);
        return c;
    }

    // Going straight to the handler gives the exact speed and lets no time pass, so two hits in a
    // row fall in the same instant.
    void hit(engine::GameObject& part, engine::GameObject& other, float speed) {
        s.limb(&part).onCollisionEnter(contact(part, other, speed));
    }

    ragdoll_test::Stickman s;
    engine::GameObject* ground = nullptr;
};

struct FractureCase {
    const char* name;
    game::GameState state;
    float speed;  // D = 5 x speed
    // Also the expected number of score posts, and above zero it means the fracture mark must be
    // shown.
    int fractures;
};

class FractureTable : public LimbContactTest, public ::testing::WithParamInterface<FractureCase> {};

TEST_P(FractureTable, CountsOnlyHardContactsInPlay) {
    const FractureCase& c = GetParam();
    gm().setgameState(c.state);
    EventCounter& score = listen(game::EventID::OnPostScore);
    engine::GameObject& mark = engine_.createObject("fracture", &s.thigh->transform());
    // Hidden first, so that an active mark at the end can only come from the hit.
    mark.setActive(false);
    s.thigh->getComponent<game::StickmanPhysicsController>()->fractureMark = &mark;
    hit(*s.thigh, *ground, c.speed);
    EXPECT_EQ(fractures(), c.fractures);
    EXPECT_EQ(score.count, c.fractures) << "every fracture refreshes the score";
    EXPECT_EQ(mark.activeSelf(), c.fractures > 0) << "the broken limb shows its mark";
}

INSTANTIATE_TEST_SUITE_P(
    Ragdoll, FractureTable,
    ::testing::Values(FractureCase{"before_gameplay", game::GameState::before_gameplay, 100.0f, 0},
                      FractureCase{"after_gameplay", game::GameState::after_gameplay, 100.0f, 0},
                      FractureCase{"exactly150", game::GameState::gameplay, 30.0f, 0},
                      FractureCase{"justAbove150", game::GameState::gameplay, 30.01f, 1},
                      FractureCase{"soft", game::GameState::gameplay, 5.0f, 0},
                      FractureCase{"veryHard", game::GameState::gameplay, 200.0f, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LimbContactTest, BeforeGameplayAContactIsNotEvenBlocking) {
    hit(*s.thigh, *ground, 100.0f);
    EXPECT_FALSE(s.limb(s.thigh).isBlock);
    EXPECT_FALSE(s.limb(s.thigh).isGrounded);
    play();
    hit(*s.thigh, *ground, 100.0f);
    EXPECT_EQ(fractures(), 1) << "the first contact in play counts at once";
}

TEST_F(LimbContactTest, OneLimbCountsOncePerBlockWindowInRealTime) {
    play();
    hit(*s.thigh, *ground, 100.0f);
    seconds(0.1);
    hit(*s.thigh, *ground, 100.0f);
    EXPECT_EQ(fractures(), 1) << "blocked for 0.25 s after an accepted contact";
    hit(*s.root, *ground, 100.0f);
    EXPECT_EQ(fractures(), 2) << "another limb has its own block";
    seconds(0.2);
    hit(*s.thigh, *ground, 100.0f);
    EXPECT_EQ(fractures(), 3) << "accepted again after 0.3 s";
}

TEST_F(LimbContactTest, FreeTrialCountsFracturesButPostsNoScore) {
    // Set before play starts, so the whole run counts as a trial. The fracture is still recorded
    // and only the score event is held back.
    game::LogicManager::instance(engine_)->setisFreeTrial(true);
    play();
    EventCounter& score = listen(game::EventID::OnPostScore);
    hit(*s.thigh, *ground, 100.0f);
    EXPECT_EQ(fractures(), 1);
    EXPECT_EQ(score.count, 0);
}

TEST_F(LimbContactTest, GroundLayerSetsGroundedAndOnlyNonGroundExitsClearIt) {
    play();
    // The prop sits on layer 0, outside the grounded mask, so it stands for anything that is not
    // ground.
    engine::GameObject& prop = box("Prop", {5.0f, 0.0f}, {1.0f, 1.0f}, 0);
    hit(*s.thigh, *ground, 1.0f);
    EXPECT_TRUE(s.limb(s.thigh).isGrounded);
    s.limb(s.thigh).onCollisionExit(contact(*s.thigh, *ground, 0.0f));
    EXPECT_TRUE(s.limb(s.thigh).isGrounded) << "leaving ground keeps the flag";
    s.limb(s.thigh).onCollisionExit(contact(*s.thigh, prop, 0.0f));
    EXPECT_FALSE(s.limb(s.thigh).isGrounded);
}

// Layers 9 and 10 (vehicle and wheels) never hurt, shove or ground the stickman.
class IgnoredLayer : public LimbContactTest, public ::testing::WithParamInterface<int> {};

TEST_P(IgnoredLayer, NoDamageNoShoveNoGround) {
    play();
    engine::GameObject& other = box("Car", {3.0f, 5.0f}, {1.0f, 1.0f}, GetParam(), true);
    auto* controller = s.thigh->getComponent<game::StickmanPhysicsController>();
    // The ignored layer is added to the grounded mask on purpose. Without that, the limb would
    // stay ungrounded simply because the mask leaves the layer out, and the test would prove
    // nothing.
    controller->groundedLayerMask |= 1 << GetParam();
    int raised = 0;
    controller->OnLimbCollisionDamage.AddListener(
        [&](const game::CollisionDamageArgs&, game::StickmanPhysicsLimb&) { ++raised; });
    hit(*s.thigh, other, 100.0f);
    s.limb(s.thigh).onCollisionStay(contact(*s.thigh, other, 0.0f));
    // One frame lets a shove, if there were one, turn into velocity. The box has no gravity, so
    // its speed stays exactly zero unless something pushes it.
    frames(1);
    EXPECT_EQ(fractures(), 0);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(s.limb(s.thigh).isGrounded);
    EXPECT_EQ(other.getComponent<engine::Rigidbody2D>()->velocity().length(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Ragdoll, IgnoredLayer, ::testing::Values(9, 10));

// The thigh is at (0, 4.5) and the crate at (3, 5), so the direction from limb to crate is (3,
// 0.5) and both velocity parts must come out positive.
TEST_F(LimbContactTest, OtherLayersAreShovedAwayFromTheLimb) {
    play();
    engine::GameObject& other = box("Crate", {3.0f, 5.0f}, {1.0f, 1.0f}, 0, true);
    hit(*s.thigh, other, 1.0f);
    frames(1);
    const engine::Vec2 v = other.getComponent<engine::Rigidbody2D>()->velocity();
    EXPECT_GT(v.x, 0.0f) << "pushed along other - limb";
    EXPECT_GT(v.y, 0.0f);
}

TEST_F(LimbContactTest, WallChairOnAnIgnoredLayerStillReportsTheHit) {
    play();
    EventCounter& chair = listen(game::EventID::OnGetDameWhenPlayerCollisionWallChair);
    engine::GameObject& seat = box("Seat", {0.0f, 4.0f}, {1.0f, 0.2f}, 9);
    seat.setTag("WallChair");
    hit(*s.thigh, seat, 12.0f);
    EXPECT_EQ(chair.count, 1);
    EXPECT_FLOAT_EQ(chair.last, 120.0f) << "10 x relative speed";
    EXPECT_EQ(fractures(), 0);
}

// Two different limbs leave the zone and both posts are expected, so this event is not limited to
// once per stickman.
TEST_F(LimbContactTest, LeavingAnOutcarContactPostsEveryTime) {
    play();
    EventCounter& out = listen(game::EventID::OnOutCar);
    engine::GameObject& zone = box("Seat", {0.0f, 4.0f}, {1.0f, 0.2f}, 9);
    zone.setTag("OUTCAR");
    s.limb(s.thigh).onCollisionExit(contact(*s.thigh, zone, 0.0f));
    s.limb(s.root).onCollisionExit(contact(*s.root, zone, 0.0f));
    EXPECT_EQ(out.count, 2);
}

// Limbs knocking into each other are not hits with the world: no fracture, no block that would
// hide the ground contact that follows, and leaving one does not unground the limb.
TEST_F(LimbContactTest, OwnPartsAreNotTheWorld) {
    play();
    hit(*s.thigh, *s.root, 100.0f);
    EXPECT_EQ(fractures(), 0);
    EXPECT_FALSE(s.limb(s.thigh).isBlock);
    hit(*s.thigh, *ground, 1.0f);
    EXPECT_TRUE(s.limb(s.thigh).isGrounded);
    s.limb(s.thigh).onCollisionExit(contact(*s.thigh, *s.hands[0], 0.0f));
    EXPECT_TRUE(s.limb(s.thigh).isGrounded);

    // Not registered as the run's player, so the run still follows the first stickman and this one
    // is just another object to hit.
    ragdoll_test::Stickman other = stickman({0.0f, 8.0f}, false);
    frames(1);
    // Outlasts the 0.25 s block that the earlier ground contact may have left on the thigh.
    seconds(0.3);
    hit(*s.thigh, *other.root, 100.0f);
    EXPECT_EQ(fractures(), 1) << "another stickman is part of the world";
}

// The whole path through the physics step: a limb falling hard onto the ground breaks once.
TEST_F(RagdollTest, AHardLandingCountsOneFracturePerLimbContact) {
    box("Ground", {0.0f, -1.0f}, {40.0f, 1.0f}, ragdoll_test::kGroundLayer);
    engine::GameObject& rock = part("rock", nullptr, {0.0f, 1.0f}, game::PhysicsLimbType::root);
    // The rock is built without stickman(), so the run controller has to be told by hand who its
    // player is.
    gm().Player = &rock;
    gm()._PlayerCtrl = &rock.addComponent<game::PlayerController>();
    frames(1);
    play();
    // The speed gives D of about 5 x 40 = 200, above the limit of 150, and the short drop is over
    // within a few frames. The rest of the second checks that resting contacts add no more.
    rock.getComponent<engine::Rigidbody2D>()->setVelocity({0.0f, -40.0f});
    seconds(1.0);
    EXPECT_EQ(fractures(), 1) << "lying on the ground afterwards adds nothing";
    EXPECT_TRUE(rock.getComponent<game::StickmanPhysicsLimb>()->isGrounded);
}

// The return value tells whether the request was taken. A second tint is refused while the first
// runs, and once the colour is back to normal a new one is accepted.
TEST_F(LimbContactTest, DamageTintRunsOnceAtATime) {
    auto& limb = s.limb(s.thigh);
    EXPECT_TRUE(limb.DamageColorAnimation({0, 0, 0, 1}, {1, 0, 0, 1}, 0.1f, 0.3f));
    EXPECT_FALSE(limb.DamageColorAnimation({0, 0, 0, 1}, {0, 1, 0, 1}, 0.1f, 0.3f));
    frames(3);
    EXPECT_GT(limb.spriteRenderer->color().r, 0.0f) << "tinting towards red";
    seconds(1.0);
    EXPECT_EQ(limb.spriteRenderer->color(), limb.normalLimbColor);
    EXPECT_TRUE(limb.DamageColorAnimation({0, 0, 0, 1}, {1, 0, 0, 1}, 0.1f, 0.3f));
}

TEST_F(LimbContactTest, PurchasedSkinCountsFracturesWithoutFeedback) {
    play();
    auto* controller = s.thigh->getComponent<game::StickmanPhysicsController>();
    // Turns off the visible feedback for this controller only. The fracture count must not depend
    // on it.
    controller->isFreeSkin = false;
    hit(*s.thigh, *ground, 100.0f);
    EXPECT_EQ(fractures(), 1);
    EXPECT_FALSE(s.limb(s.thigh).damageColorAnimation);
    EXPECT_FALSE(controller->isDisPlaybones);
}

TEST_F(LimbContactTest, ThresholdContactRaisesOnlyTheRawNotification) {
    play();
    auto* controller = s.thigh->getComponent<game::StickmanPhysicsController>();
    int computed = 0;
    int raw = 0;
    controller->OnLimbCollision.AddListener([&](const engine::Collision2D&,
                                                game::StickmanPhysicsLimb&,
                                                const game::LimbCollisionDamage&) { ++computed; });
    controller->OnLimbCollisionDamage.AddListener(
        [&](const game::CollisionDamageArgs&, game::StickmanPhysicsLimb&) { ++raw; });
    // b = 25 x speed; T = 150 gives speed 6 exactly at the threshold.
    hit(*s.thigh, *ground, 6.0f);
    EXPECT_EQ(computed, 0);
    EXPECT_EQ(raw, 1);
    EXPECT_FALSE(controller->isDisPlaybones);
}

}  // namespace
