/*
 * Builds small scenes around hinge, wheel, fixed and distance joints, runs them for a set time and
 * compares where the bodies end up with hand-worked figures. Tests make their own Engine, add a
 * joint component to one body and, unless it is to hold to the world, connect it to a second. The
 * joint() handle tells whether the physics joint exists at that moment, apart from the component,
 * which may be disabled or waiting for its other body. Expected values carry tolerances because
 * the solver works in discrete steps.
 */
#include <gtest/gtest.h>

#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/distance_joint2d.hpp"
#include "engine/physics/fixed_joint2d.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/wheel_joint2d.hpp"
#include "physics_test_util.hpp"

namespace engine::test {
namespace {

// The limit not under test is set to kUnbreakable in each row, so a break can be put down to the
// one that is finite.
struct BreakCase {
    const char* name;
    float breakForce;
    float breakTorque;
    Vec2 anchor;
    bool breaks;
};

class HingeBreak : public ::testing::TestWithParam<BreakCase> {};

// A 1 kg box hangs from the world on a hinge: the pin carries its weight (9.81 N), and an
// anchor off the centre adds a torque when the box swings.
TEST_P(HingeBreak, BreaksOnlyAboveItsLimit) {
    const BreakCase& p = GetParam();
    Engine e;
    Rigidbody2D& box = makeBox(e, "box", {0.0f, 5.0f});
    auto& log = box.gameObject().addComponent<CallbackLog>();
    auto& hinge = box.gameObject().addComponent<HingeJoint2D>();
    hinge.setAnchor(p.anchor);
    hinge.setBreakForce(p.breakForce);
    hinge.setBreakTorque(p.breakTorque);
    hinge.setUseLimits(true);
    hinge.setLimits(0.0f, 0.0f);  // a held lever: the pin takes the torque of the weight
    // Taken before the run because a break destroys the component: from then on the plain
    // reference must not be used, while the Ref can still be asked.
    Ref<HingeJoint2D> ref(hinge);
    runFor(e, 1.0f);
    if (p.breaks) {
        EXPECT_EQ(log.count("jointBreak"), 1);
        EXPECT_FALSE(ref) << "a broken joint's component is destroyed";
        // Free fall for a second covers 0.5 * 9.81 = 4.9, from 5 down to about 0.1, so a break
        // some frames into the run still passes.
        EXPECT_LT(box.position().y, 2.0f);
    } else {
        EXPECT_EQ(log.count("jointBreak"), 0);
        // An ASSERT, since the next line reads through the plain hinge reference and needs the
        // component alive.
        ASSERT_TRUE(ref);
        EXPECT_NEAR(hinge.reactionForce().length(), 9.81f, 0.5f);
        EXPECT_NEAR(box.position().y, 5.0f, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Physics, HingeBreak,
    ::testing::Values(
        BreakCase{"ForceBelowLimit", 20.0f, Joint2D::kUnbreakable, {0, 0}, false},
        BreakCase{"ForceAboveLimit", 5.0f, Joint2D::kUnbreakable, {0, 0}, true},
        BreakCase{
            "TorqueBelowLimit", Joint2D::kUnbreakable, 10.0f, {0.5f, 0}, false},  // torque 4.9 N m
        BreakCase{"TorqueAboveLimit", Joint2D::kUnbreakable, 2.0f, {0.5f, 0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Chassis with one wheel on a wheel joint, standing on the floor.
struct Car {
    // These point at components owned by the engine, so a Car must not be used after its Engine is
    // gone.
    Rigidbody2D* chassis;
    Rigidbody2D* wheel;
    WheelJoint2D* joint;
};

// The heights have to agree: the wheel's radius of 0.5 puts its centre at y = 0.5 on a floor at 0,
// and the chassis at 1.2 with an anchor of -0.7 meets it there. The joint therefore starts without
// any stretch to correct.
Car makeCar(Engine& e) {
    makeGround(e, 200.0f);
    Rigidbody2D& chassis = makeBox(e, "chassis", {0.0f, 1.2f}, {2.0f, 0.4f});
    chassis.setFreezeRotation(true);  // one wheel: keep the chassis from tipping over
    GameObject& w = makeObject(e, "wheel", {0.0f, 0.5f});
    auto& wheel = w.addComponent<Rigidbody2D>();
    w.addComponent<CircleCollider2D>().setRadius(0.5f);
    w.getComponent<CircleCollider2D>()->setFriction(1.0f);
    auto& joint = chassis.gameObject().addComponent<WheelJoint2D>();
    joint.setAnchor({0.0f, -0.7f});
    joint.setConnectedBody(&wheel);
    // The joint is to use the anchor given next, the wheel's own centre, instead of one worked out
    // from where the bodies stand.
    joint.setAutoConfigureConnectedAnchor(false);
    joint.setConnectedAnchor({0.0f, 0.0f});
    return {&chassis, &wheel, &joint};
}

TEST(WheelJoint, NegativeMotorSpeedDrivesToTheRight) {
    for (float speed : {-720.0f, 720.0f}) {
        Engine e;
        Car car = makeCar(e);
        car.joint->setMaxMotorTorque(200.0f);
        // The test never calls setUseMotor, yet the motor is expected to be on once a torque has
        // been set.
        EXPECT_TRUE(car.joint->useMotor());
        car.joint->setMotorSpeed(speed);
        runFor(e, 2.0f);
        float x = car.chassis->position().x;
        // Negative is clockwise, which rolls to the right on a floor. At 720 degrees per second a
        // wheel of radius 0.5 covers about 6.3 units a second, so 2.0 leaves ample room for
        // speeding up and slip.
        if (speed < 0.0f) {
            EXPECT_GT(x, 2.0f) << "speed " << speed;
            EXPECT_LT(car.wheel->angularVelocity(), -300.0f);
        } else {
            EXPECT_LT(x, -2.0f) << "speed " << speed;
        }
        // The wheel turns at the motor speed relative to the chassis, in degrees per second.
        EXPECT_NEAR(car.joint->jointSpeed(), speed, 40.0f);
    }
}

TEST(WheelJoint, SuspensionHoldsTheChassisAndFrequencyZeroIsRigid) {
    for (float frequency : {4.0f, 0.0f}) {
        Engine e;
        Car car = makeCar(e);
        car.joint->setFrequency(frequency);
        car.joint->setDampingRatio(0.7f);
        runFor(e, 2.0f);
        // The sign depends on the direction of the suspension axis; only the size of the travel
        // matters here.
        float sag = std::abs(car.joint->jointTranslation());
        if (frequency > 0.0f) {
            // A mass on a 4 Hz spring sinks by about g / (2 pi f)^2 = 9.81 / 632 = 0.016, and the
            // bounds are set wide around that.
            EXPECT_GT(sag, 0.005f);
            EXPECT_LT(sag, 0.5f);
        } else {
            EXPECT_LT(sag, 0.01f);
        }
        // No motor speed was set, so the car has to settle without creeping sideways.
        EXPECT_NEAR(car.chassis->position().x, 0.0f, 0.05f);
    }
}

TEST(HingeJoint, GripAddedAtRunTimeHoldsTheHandOnTheBody) {
    Engine e;
    Rigidbody2D& car = makeBox(e, "car", {0.0f, 0.0f}, {2.0f, 1.0f});
    car.setGravityScale(0.0f);
    Rigidbody2D& hand = makeBox(e, "hand", {1.5f, 0.5f}, {0.2f, 0.2f});
    hand.setGravityScale(0.0f);
    runFor(e, 0.05f);

    auto& grip = hand.gameObject().addComponent<HingeJoint2D>();
    grip.setConnectedBody(&car);
    // Switched off only after connecting: the anchor found at that moment is expected to stay. The
    // hand at (1.5, 0.5) seen from the car at the origin gives x = 1.5.
    grip.setAutoConfigureConnectedAnchor(false);
    grip.setBreakForce(3000.0f);
    EXPECT_NE(grip.joint(), nullptr);
    Vec2 held = grip.connectedAnchor();
    EXPECT_NEAR(held.x, 1.5f, 0.05f);  // the connected anchor was placed under the hand

    car.setVelocity({5.0f, 0.0f});
    runFor(e, 1.0f);
    // Two bodies of equal mass share the 5 units per second as about 2.5 each, so the car gets
    // past 2 but nowhere near 5.
    EXPECT_GT(car.position().x, 2.0f);  // the hand's mass shares the car's momentum
    // The held anchor is in the car's local space. Taking it through the car's transform keeps the
    // comparison right when the pull on the off-centre hand has turned the car.
    Vec2 gap = hand.position() - car.transform().transformPoint(Vec3{held}).xy();
    EXPECT_LT(gap.length(), 0.05f);
}

TEST(HingeJoint, DisablingRemovesAndEnablingRecreates) {
    Engine e;
    Rigidbody2D& box = makeBox(e, "box", {0.0f, 5.0f});
    auto& hinge = box.gameObject().addComponent<HingeJoint2D>();
    runFor(e, 0.5f);
    EXPECT_NEAR(box.position().y, 5.0f, 0.01f);
    hinge.setEnabled(false);
    EXPECT_EQ(hinge.joint(), nullptr);
    runFor(e, 0.5f);
    float fallen = box.position().y;
    // Half a second of free fall is about 1.2 units, from 5 to 3.8.
    EXPECT_LT(fallen, 4.0f);
    hinge.setEnabled(true);
    EXPECT_NE(hinge.joint(), nullptr);
    // Clears the fall speed of roughly 4.9, so that the box is pinned at rest at the height just
    // recorded.
    box.setVelocity({});
    runFor(e, 0.5f);
    // Re-made from its settings: the connected anchor follows the anchor again.
    EXPECT_NEAR(box.position().y, fallen, 0.05f);
}

TEST(HingeJoint, WaitsForAConnectedBodyCreatedLater) {
    Engine e;
    Rigidbody2D& a = makeBox(e, "a", {0.0f, 5.0f});
    GameObject& bObject = makeObject(e, "b", {1.0f, 5.0f});
    // While b is inactive its Rigidbody2D has no physics body to attach to, so the hinge has to
    // hold back instead of pinning a to the world.
    bObject.setActive(false);
    auto& b = bObject.addComponent<Rigidbody2D>();
    bObject.addComponent<BoxCollider2D>();
    auto& hinge = a.gameObject().addComponent<HingeJoint2D>();
    hinge.setConnectedBody(&b);
    EXPECT_EQ(hinge.joint(), nullptr);
    bObject.setActive(true);
    // Allows one frame for the waiting hinge to find b's body; the test does not say at which
    // point within it the joint appears.
    e.frame();
    EXPECT_NE(hinge.joint(), nullptr);
}

// A hinge that never had a connected body pins to the world, as the tests above rely on. A
// connection lost through destruction must not be taken for that case: the joint goes and the box
// falls.
TEST(HingeJoint, DestroyedConnectedBodyDoesNotPinToTheWorld) {
    Engine e;
    Rigidbody2D& a = makeBox(e, "a", {0.0f, 5.0f});
    Rigidbody2D& b = makeBox(e, "b", {1.0f, 5.0f});
    b.setBodyType(BodyType2D::static_);
    auto& hinge = a.gameObject().addComponent<HingeJoint2D>();
    hinge.setConnectedBody(&b);
    runFor(e, 0.5f);
    EXPECT_NEAR(a.position().y, 5.0f, 0.01f);
    e.destroy(b.gameObject());
    runFor(e, 1.0f);
    EXPECT_EQ(hinge.joint(), nullptr);
    EXPECT_LT(a.position().y, 3.0f);
}

TEST(HingeJoint, LimitsAndMotorInDegrees) {
    Engine e;
    Rigidbody2D& arm = makeBox(e, "arm", {0.0f, 5.0f}, {2.0f, 0.2f});
    arm.setGravityScale(0.0f);
    auto& hinge = arm.gameObject().addComponent<HingeJoint2D>();
    hinge.setAnchor({-1.0f, 0.0f});
    hinge.setUseMotor(true);
    hinge.setMaxMotorTorque(1000.0f);
    hinge.setMotorSpeed(90.0f);
    hinge.setUseLimits(true);
    hinge.setLimits(-10.0f, 45.0f);
    // At 90 degrees per second 0.2 s turns the arm by about 18 degrees, still short of the 45
    // degree limit, so the speed read next is the motor's own. A further second would reach 108
    // without the limit.
    runFor(e, 0.2f);
    EXPECT_NEAR(hinge.jointSpeed(), 90.0f, 5.0f);
    runFor(e, 1.0f);
    EXPECT_NEAR(hinge.jointAngle(), 45.0f, 1.5f);
    // The arm started unrotated and is hinged to the world, so its rotation and the joint angle
    // are the same number.
    EXPECT_NEAR(arm.rotation(), 45.0f, 1.5f);
}

TEST(FixedAndDistanceJoints, HoldTheirBodies) {
    Engine e;
    Rigidbody2D& anchor = makeBox(e, "anchor", {0.0f, 5.0f});
    anchor.setBodyType(BodyType2D::static_);
    Rigidbody2D& welded = makeBox(e, "welded", {1.0f, 5.0f});
    welded.gameObject().addComponent<FixedJoint2D>().setConnectedBody(&anchor);
    Rigidbody2D& hanging = makeBox(e, "hanging", {3.0f, 5.0f}, {0.2f, 0.2f});
    auto& rope = hanging.gameObject().addComponent<DistanceJoint2D>();
    rope.setConnectedBody(&anchor);
    EXPECT_NE(rope.joint(), nullptr);
    // No length was set: it comes from the distance between the bodies, 3 - 0 = 3.
    EXPECT_NEAR(rope.distance(), 3.0f, 1e-3f);
    // The time matters for the last check. Released level with the anchor, a pendulum of length 3
    // swings with a period of about 4.1 s, so 3 s finds it near the bottom, whereas about 2 s
    // would find it high on the far side.
    runFor(e, 3.0f);
    EXPECT_NEAR(welded.position().y, 5.0f, 0.02f);
    EXPECT_NEAR(welded.rotation(), 0.0f, 1.0f);
    EXPECT_NEAR(Vec2::distance(hanging.position(), anchor.position()), 3.0f, 0.02f);
    EXPECT_LT(hanging.position().y, 4.0f);  // swung down on the rope
}

}  // namespace
}  // namespace engine::test
