/*
 * Checks how the player controller throws the stickman out of the vehicle, and how the hands hold
 * on until then. Events drive the launch: one post sets the aim, and the wall post applies it to
 * every body, moves the sprites to another sorting layer and releases the grips. Grip tests build
 * a car body and call SetHandControl or the hand component directly, then inspect the hinges on
 * the hands. Leaving a tagged trigger zone is the other way out. Most tests run one frame after
 * building the stickman so that its components have started.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "game/core/event_bus.hpp"
#include "game/core/physics_utils.hpp"
#include "ragdoll_rig.hpp"

namespace {

using ragdoll_test::RagdollTest;

struct LaunchCase {
    const char* name;
    engine::Vec2 aim;
    float k;  // expected share of rateJump
};

class LaunchTable : public RagdollTest, public ::testing::WithParamInterface<LaunchCase> {};

// The wall hit throws every body along the aim, k x rateJump, as one 0.02 s step's worth.
TEST_P(LaunchTable, ThrowsAlongTheAimWithTheAngleFactor) {
    const LaunchCase& c = GetParam();
    ragdoll_test::Stickman s = stickman();
    frames(1);
    s.pc->rateJump = 1500.0f;
    // A starting velocity that differs from every expected result shows that the launch replaces
    // the old motion and does not add to it.
    for (auto* body : s.bodies()) {
        body->setVelocity({3.0f, -7.0f});
    }
    auto* bus = game::EventDispatcher::instance(engine_);
    // The aim has to be posted before the wall hit, because the throw uses the aim held at that
    // moment.
    bus->PostEvent(game::EventID::OnGetDirecArrow, engine::Vec3{c.aim.x, c.aim.y, 0.0f});
    bus->PostEvent(game::EventID::OnCarCollisionWall);

    // Only the direction of the aim matters. An aim of (2, 2) throws no harder than (1, 1).
    const engine::Vec2 dir = c.aim.normalized();
    // With k = 1 this is 1500 x 0.02 = 30 units per second, and at forty-five degrees 45 / 70 x
    // 30, about 19.3.
    const float speed = c.k * 1500.0f * 0.02f;
    EXPECT_TRUE(s.pc->isJumped);
    for (auto* body : s.bodies()) {
        EXPECT_NEAR(body->velocity().x, dir.x * speed, 1e-3f) << body->gameObject().name();
        EXPECT_NEAR(body->velocity().y, dir.y * speed, 1e-3f) << body->gameObject().name();
    }
    for (auto* sprite : s.root->getComponentsInChildren<engine::SpriteRenderer>(true)) {
        EXPECT_EQ(sprite->sortingLayerName(), "Player");
    }
}

// The expected shares fit (90 - angle) held between 20 and 70, then divided by 70. At 20 degrees
// that gives 70 / 70 = 1, at 45 degrees 45 / 70, and straight up the lower bound of 20 / 70. Aims
// below the horizon stay capped at 1, and a backwards aim of 135 degrees falls to the lower bound.
INSTANTIATE_TEST_SUITE_P(Ragdoll, LaunchTable,
                         ::testing::Values(LaunchCase{"straightRight", {1.0f, 0.0f}, 1.0f},
                                           LaunchCase{"twentyAboveHorizon",
                                                      {std::cos(20.0f * engine::kDeg2Rad),
                                                       std::sin(20.0f * engine::kDeg2Rad)},
                                                      1.0f},
                                           LaunchCase{"fortyFive", {2.0f, 2.0f}, 45.0f / 70.0f},
                                           LaunchCase{"straightUp", {0.0f, 1.0f}, 20.0f / 70.0f},
                                           LaunchCase{"belowHorizon", {1.0f, -0.3f}, 1.0f},
                                           LaunchCase{"backwards", {-1.0f, 1.0f}, 20.0f / 70.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RagdollTest, DefaultAimIsFortyFiveDegrees) {
    ragdoll_test::Stickman s = stickman();
    frames(1);
    EXPECT_EQ(s.pc->ArrowDirec, (engine::Vec2{2.0f, 2.0f}));
    // Unlike the launch velocity above, this value carries no 0.02 s step factor: 0.707 x 7 x 45 /
    // 70 is about 3.18 on each axis.
    const engine::Vec2 f = game::PlayerController::launchForce(s.pc->ArrowDirec, 7.0f);
    EXPECT_NEAR(f.x, std::sqrt(0.5f) * 7.0f * 45.0f / 70.0f, 1e-4f);
}

TEST_F(RagdollTest, ASecondWallOrAnEarlyExitDoesNotThrowAgain) {
    ragdoll_test::Stickman s = stickman();
    frames(1);
    s.pc->rateJump = 1000.0f;
    auto* bus = game::EventDispatcher::instance(engine_);
    bus->PostEvent(game::EventID::OnCarCollisionWall);
    // Zeroed between the two posts so that a second throw would show. No frame runs in between, so
    // gravity cannot change the value either.
    s.root->getComponent<engine::Rigidbody2D>()->setVelocity({0.0f, 0.0f});
    bus->PostEvent(game::EventID::OnCarCollisionWall);
    EXPECT_EQ(s.root->getComponent<engine::Rigidbody2D>()->velocity().length(), 0.0f);

    ragdoll_test::Stickman out = stickman({10.0f, 5.0f}, false);
    // The second stickman also needs its start frame. Without it, a missing throw could just mean
    // that its controller was not yet running.
    frames(1);
    out.pc->isOutCar = true;
    bus->PostEvent(game::EventID::OnCarCollisionWall);
    EXPECT_FALSE(out.pc->isJumped) << "already out of the vehicle";
}

// A vehicle body the hands can grip.
class GripTest : public RagdollTest {
protected:
    // The car has no gravity and its centre lies one unit below the hands, which lets a test tell
    // holding at the grip point from being pulled to the car's centre.
    GripTest() {
        car = &box("Car", {0.3f, 4.0f}, {2.0f, 1.0f}, 9, true);
        carBody = car->getComponent<engine::Rigidbody2D>();
    }
    // A hand also carries the hinge that ties it to the torso, so grips are picked out by the body
    // they connect to.
    static std::vector<engine::HingeJoint2D*> gripsOf(engine::GameObject* hand,
                                                      engine::Rigidbody2D* to) {
        std::vector<engine::HingeJoint2D*> out;
        for (auto* j : hand->getComponents<engine::HingeJoint2D>()) {
            if (j->connectedBody() == to) {
                out.push_back(j);
            }
        }
        return out;
    }
    engine::GameObject* car = nullptr;
    engine::Rigidbody2D* carBody = nullptr;
};

TEST_F(GripTest, HandsGripTheVehicleAndLetGoAtTheLaunch) {
    ragdoll_test::Stickman s = stickman();
    frames(1);
    const engine::Vec3 before = s.hands[0]->transform().position();
    s.pc->SetHandControl(carBody, true);
    for (auto* hand : s.hands) {
        auto grips = gripsOf(hand, carBody);
        ASSERT_EQ(grips.size(), 1u);
        EXPECT_EQ(grips[0]->breakForce(), 3000.0f);
        EXPECT_EQ(grips[0]->breakTorque(), 3000.0f);
        EXPECT_FALSE(grips[0]->autoConfigureConnectedAnchor());
    }
    // Kinematic, so the weight of the stickman cannot slow the car: 5 units per second for 0.2 s
    // moves it exactly 1 unit.
    carBody->setIsKinematic(true);
    carBody->setVelocity({5.0f, 0.0f});
    seconds(0.2);
    const engine::Vec3 dragged = s.hands[0]->transform().position();
    EXPECT_NEAR(dragged.x, before.x + 1.0f, 0.15f) << "the hand goes with the vehicle";
    EXPECT_NEAR(dragged.y, before.y, 0.15f) << "held where it gripped, not pulled to the car";

    game::EventDispatcher::instance(engine_)->PostEvent(game::EventID::OnCarCollisionWall);
    for (auto* hand : s.hands) {
        // Letting go keeps the hinge component but disables it and clears its body, so `hin` is
        // still valid to read after the launch.
        auto* grip = hand->getComponent<game::StickmanhandControl>()->hin.get();
        ASSERT_NE(grip, nullptr);
        EXPECT_FALSE(grip->enabled());
        EXPECT_EQ(grip->connectedBody(), nullptr);
    }
}

TEST_F(GripTest, MotorbikeRidersGripWeaker) {
    ragdoll_test::Stickman s = stickman();
    frames(1);
    // Has to be set before the grip, since the break limit is chosen when the hinge is made.
    s.pc->isPlayerMotor = true;
    s.pc->SetHandControl(carBody, true);
    EXPECT_EQ(gripsOf(s.hands[1], carBody).at(0)->breakForce(), 2000.0f);
}

// `hin` remembers only the newest hinge. A second grip replaces the pointer while the first hinge
// stays connected, so repeated releases act on the second one and never reach the first.
TEST_F(GripTest, EachGripAddsAJointAndLettingGoReleasesOnlyTheLast) {
    ragdoll_test::Stickman s = stickman();
    frames(1);
    auto* hand = s.hands[0]->getComponent<game::StickmanhandControl>();
    hand->SetIsGrabMobile();  // before any grip: nothing
    hand->SetIsGrabMobile(nullptr, true);
    EXPECT_FALSE(hand->hin) << "no vehicle body: no hinge pinning the hand to the world";
    hand->SetIsGrabMobile(carBody, true);
    engine::HingeJoint2D* first = hand->hin.get();
    hand->SetIsGrabMobile(carBody, true);
    engine::HingeJoint2D* second = hand->hin.get();
    ASSERT_NE(first, second);
    hand->SetIsGrabMobile();
    hand->SetIsGrabMobile();
    EXPECT_TRUE(first->enabled());
    EXPECT_EQ(first->connectedBody(), carBody);
    EXPECT_FALSE(second->enabled());
}

// The body's own joints take 25000 at start; grips made earlier (seating happens during the
// level's set-up, before the stickman starts) keep their 3000.
TEST_F(GripTest, BodyJointLimitsLeaveGripsAlone) {
    ragdoll_test::Stickman s = stickman();
    s.pc->SetHandControl(carBody, true);  // before the stickman's start
    frames(1);
    int body = 0;
    for (auto* joint : s.root->getComponentsInChildren<engine::HingeJoint2D>(true)) {
        // The connected body is what separates a grip from a body joint here, as both are hinges
        // under the same root.
        if (joint->connectedBody() == carBody) {
            EXPECT_EQ(joint->breakForce(), 3000.0f);
            EXPECT_EQ(joint->breakTorque(), 3000.0f);
        } else {
            ++body;
            EXPECT_EQ(joint->breakForce(), 25000.0f);
            EXPECT_EQ(joint->breakTorque(), 25000.0f);
            EXPECT_FALSE(joint->autoConfigureConnectedAnchor());
        }
    }
    // One hinge for the thigh and one for each of the two hands.
    EXPECT_EQ(body, 3);
    for (auto* rb : s.bodies()) {
        EXPECT_EQ(rb->mass(), 1.0f);
        EXPECT_FALSE(rb->useAutoMass());
    }
}

TEST_F(GripTest, LeavingTheSeatZonePostsOnceAndLetsGo) {
    ragdoll_test::Stickman s = stickman();
    frames(1);
    s.pc->SetHandControl(carBody, true);
    struct Counter : engine::Component {
        RAGDRIVE_TYPE(Counter, engine::Component)
    public:
        void hear() { ++n; }
        int n = 0;
    };
    auto& counter = engine_.createObject("c").addComponent<Counter>();
    game::EventDispatcher::instance(engine_)->RegisterListener(game::EventID::OnOutCar, counter,
                                                               &Counter::hear);
    engine::GameObject& zone = box("Zone", {0.0f, 5.0f}, {3.0f, 3.0f}, 0);
    zone.setTag("OUTCAR2");
    auto* trigger = zone.getComponent<engine::Collider2D>();
    // The exit handler is called twice in a row. The second call finds the stickman already out
    // and must not post again.
    s.pc->onTriggerExit(*trigger);
    s.pc->onTriggerExit(*trigger);
    EXPECT_EQ(counter.n, 1);
    EXPECT_TRUE(s.pc->isOutCar);
    EXPECT_FALSE(s.hands[0]->getComponent<game::StickmanhandControl>()->hin->enabled());
}

TEST_F(RagdollTest, LeavingTheSeatCheckMovesTheSpritesToTheThrownLayerAfterASecond) {
    ragdoll_test::Stickman s = stickman();
    frames(1);
    engine::GameObject& zone = box("Check", {0.0f, 5.0f}, {3.0f, 3.0f}, 0);
    zone.setTag("CheckOutCar");
    s.pc->onTriggerExit(*zone.getComponent<engine::Collider2D>());
    EXPECT_FALSE(s.pc->isOutCar) << "the check zone is not the seat zone";
    // 54 frames, just short of the one second delay. The next 12 frames bring the total to 1.1 s,
    // when the whole stickman must have changed layer.
    seconds(0.9);
    EXPECT_EQ(s.thigh->layer(), 20);
    seconds(0.2);
    EXPECT_EQ(s.thigh->layer(), game::PlayerController::kThrownLayer);
    EXPECT_EQ(s.root->layer(), game::PlayerController::kThrownLayer);
}

}  // namespace
