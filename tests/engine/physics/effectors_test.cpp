/*
 * Checks what effectors do to bodies inside their trigger volumes. An effector sits on the same
 * object as a trigger collider, whose shape decides which bodies are reached, and a physics step
 * then applies its force to them. The point and area tests switch gravity off and take single
 * steps, so a velocity is simply force / mass * 0.02. The floating test keeps gravity and runs for
 * 15 s until the box has settled or sunk, and the last test calls submergedPart directly on a
 * Box2D fixture.
 */
#include <gtest/gtest.h>

#include "engine/physics/area_effector2d.hpp"
#include "engine/physics/buoyancy_effector2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/point_effector2d.hpp"
#include "physics_test_util.hpp"

namespace engine::test {
namespace {

class PointEffectorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Without gravity, a velocity found in these tests can come only from the effector.
        e.physics().setGravity({0.0f, 0.0f});
        GameObject& blast = makeObject(e, "blast", {0.0f, 0.0f});
        auto& circle = blast.addComponent<CircleCollider2D>();
        circle.setRadius(3.0f);
        // As a trigger, the circle lets bodies stay inside; a solid one would push them out by
        // itself.
        circle.setIsTrigger(true);
        effector = &blast.addComponent<PointEffector2D>();
        effector->setForceMagnitude(50.0f);
    }

    Engine e;
    PointEffector2D* effector = nullptr;
};

TEST_F(PointEffectorFixture, PushesEveryBodyInsideAwayFromTheCentre) {
    Rigidbody2D& right = makeBox(e, "right", {1.5f, 0.0f}, {0.5f, 0.5f});
    Rigidbody2D& below = makeBox(e, "below", {0.0f, -1.0f}, {0.5f, 0.5f});
    Rigidbody2D& far = makeBox(e, "far", {10.0f, 0.0f}, {0.5f, 0.5f});
    e.physics().step(0.02f);
    EXPECT_NEAR(right.velocity().x, 50.0f * 0.02f, 1e-3f);  // mass 1, one step
    EXPECT_NEAR(right.velocity().y, 0.0f, 1e-4f);
    // This box is 1 m from the centre and the other one 1.5 m, yet both gain 1 m/s: with these
    // settings the push does not weaken with distance.
    EXPECT_NEAR(below.velocity().y, -50.0f * 0.02f, 1e-3f);
    // At x = 10 the box is well outside the radius of 3. The comparison is exact because no force
    // at all may reach it.
    EXPECT_EQ(far.velocity(), Vec2{});
}

TEST_F(PointEffectorFixture, MaskAndEnabledGateThePush) {
    Rigidbody2D& masked = makeBox(e, "masked", {1.0f, 0.0f}, {0.5f, 0.5f});
    masked.gameObject().setLayer(20);
    // Clears bit 20 and leaves all others set, so every layer but that of the masked box is
    // pushed.
    effector->setColliderMask(~(1 << 20));
    Rigidbody2D& other = makeBox(e, "other", {-1.0f, 0.0f}, {0.5f, 0.5f});
    effector->setEnabled(false);
    e.physics().step(0.02f);
    EXPECT_EQ(other.velocity(), Vec2{});
    // Both boxes are already inside when the effector comes on, so the push must not depend on a
    // body entering anew.
    effector->setEnabled(true);
    e.physics().step(0.02f);
    EXPECT_EQ(masked.velocity(), Vec2{});
    EXPECT_LT(other.velocity().x, 0.0f);
}

TEST(AreaEffector, PushesAlongItsAngleRotatedWithTheObject) {
    Engine e;
    e.physics().setGravity({0.0f, 0.0f});
    GameObject& wind = makeObject(e, "wind", {0.0f, 0.0f});
    wind.transform().setEulerAngles({0.0f, 0.0f, 90.0f});
    auto& zone = wind.addComponent<BoxCollider2D>();
    // The zone is square, so turning it by 90 degrees leaves the covered area as it was and
    // changes only the direction of the push.
    zone.setSize({4.0f, 4.0f});
    zone.setIsTrigger(true);
    auto& area = wind.addComponent<AreaEffector2D>();
    area.setForceMagnitude(10.0f);
    area.setForceAngle(0.0f);  // along the object's x axis, which points up
    Rigidbody2D& box = makeBox(e, "box", {0.5f, 0.0f}, {0.5f, 0.5f});
    e.physics().step(0.02f);
    EXPECT_NEAR(box.velocity().x, 0.0f, 1e-4f);
    EXPECT_NEAR(box.velocity().y, 0.2f, 1e-4f);
    // The angle 0 now means the world's x axis, whatever the object's rotation, so the second step
    // adds its 10 * 0.02 = 0.2 to x.
    area.setUseGlobalAngle(true);
    e.physics().step(0.02f);
    EXPECT_NEAR(box.velocity().x, 0.2f, 1e-4f);
}

// One box and where it should end up. It covers 1 m^2, so its mass is also its density, and at
// rest the submerged share equals the mass: with 0.25, a quarter is under water and the centre is
// at 0.5 - 0.25 = 0.25.
struct FloatCase {
    const char* name;
    float mass;
    float restingY;  // centre of a 1 m box; NaN: sinks
};

class Buoyancy : public ::testing::TestWithParam<FloatCase> {};

TEST_P(Buoyancy, BoxFloatsAtItsDensityOrSinks) {
    Engine e;
    GameObject& water = makeObject(e, "water", {0.0f, -5.0f});
    auto& volume = water.addComponent<BoxCollider2D>();
    volume.setSize({20.0f, 10.0f});
    volume.setIsTrigger(true);
    auto& buoyancy = water.addComponent<BuoyancyEffector2D>();
    buoyancy.setSurfaceLevel(5.0f);  // the top of the volume, y = 0
    // The drag takes the energy out of the bobbing after the drop from y = 2; the check for a low
    // final speed depends on it.
    buoyancy.setLinearDrag(4.0f);
    Rigidbody2D& box = makeBox(e, "box", {0.0f, 2.0f});
    box.setMass(GetParam().mass);
    runFor(e, 15.0f);
    float y = box.position().y;
    // NaN is not equal even to itself, so the sinking case has to be recognised with isnan and not
    // by comparing.
    if (std::isnan(GetParam().restingY)) {
        // The box is fully under water from y = -0.5 on, so a centre below -3 means sinking and
        // not a deep bob.
        EXPECT_LT(y, -3.0f);
    } else {
        // Floating: the displaced water weighs what the box does.
        EXPECT_NEAR(y, GetParam().restingY, 0.05f);
        EXPECT_LT(box.velocity().length(), 0.05f);
    }
}

// The case name becomes part of the test name, so GoogleTest needs it to be unique and made of
// letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Physics, Buoyancy,
                         ::testing::Values(FloatCase{"HalfAsDense", 0.5f, 0.0f},
                                           FloatCase{"QuarterAsDense", 0.25f, 0.25f},
                                           FloatCase{"Denser", 2.0f,
                                                     std::numeric_limits<float>::quiet_NaN()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Buoyancy, SubmergedPartOfACircle) {
    Engine e;
    GameObject& ball = makeObject(e, "ball", {0.0f, 0.0f});
    ball.addComponent<Rigidbody2D>();
    auto& circle = ball.addComponent<CircleCollider2D>();
    circle.setRadius(1.0f);
    // Taken after setRadius, so that the fixture measured is the one with the radius of 1.
    const b2Fixture& f = *circle.fixtures().front();
    const float pi = 3.14159265f;
    // The surface passes through the centre: half the disc is under, with area pi / 2, and its
    // centroid lies 4r / (3 * pi), about 0.42, below the centre.
    SubmergedPart half = submergedPart(f, 0.0f);
    EXPECT_NEAR(half.area, pi / 2.0f, 1e-4f);
    EXPECT_NEAR(half.centroid.y, -4.0f / (3.0f * pi), 1e-4f);
    // The two ends of the range: a surface above the whole circle gives the full area, one below
    // it gives none.
    EXPECT_NEAR(submergedPart(f, 2.0f).area, pi, 1e-4f);
    EXPECT_NEAR(submergedPart(f, -2.0f).area, 0.0f, 1e-6f);
    SubmergedPart most = submergedPart(f, 0.5f);
    EXPECT_GT(most.area, pi / 2.0f);
    EXPECT_LT(most.centroid.y, 0.0f);
}

}  // namespace
}  // namespace engine::test
