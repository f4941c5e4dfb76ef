// A caller that knows its bodies have come to rest puts them to sleep together with all they
// lean on: one body alone would be woken again by a neighbour still awake.
#include <gtest/gtest.h>

#include "engine/physics/hinge_joint2d.hpp"
#include "physics_test_util.hpp"

namespace engine::test {
namespace {

// Two boxes stacked on the floor, a third (weightless, so nothing tips) held beside the top one
// by a hinge, and a fourth apart from them all.
class StackFixture : public ::testing::Test {
protected:
    void SetUp() override {
        makeGround(e);
        lower = &makeBox(e, "lower", {0.0f, 0.5f});
        upper = &makeBox(e, "upper", {0.0f, 1.5f});
        hanging = &makeBox(e, "hanging", {2.0f, 1.5f}, {0.5f, 0.5f});
        hanging->setGravityScale(0.0f);
        auto& hinge = hanging->gameObject().addComponent<HingeJoint2D>();
        hinge.setConnectedBody(upper);
        apart = &makeBox(e, "apart", {8.0f, 0.5f});
        runFor(e, 0.2f);
    }

    void expectAwake(bool lowerAwake, bool upperAwake, bool hangingAwake, bool apartAwake) {
        EXPECT_EQ(lower->isAwake(), lowerAwake);
        EXPECT_EQ(upper->isAwake(), upperAwake);
        EXPECT_EQ(hanging->isAwake(), hangingAwake);
        EXPECT_EQ(apart->isAwake(), apartAwake);
    }

    Engine e;
    Rigidbody2D* lower = nullptr;
    Rigidbody2D* upper = nullptr;
    Rigidbody2D* hanging = nullptr;
    Rigidbody2D* apart = nullptr;
};

TEST_F(StackFixture, SleepsWhatTouchesAndWhatIsJointedAndStaysAsleep) {
    ASSERT_TRUE(e.physics().sleepIsland(*lower, 0.5f, 90.0f));
    expectAwake(false, false, false, true);
    e.physics().step(0.02f);
    expectAwake(false, false, false, true);
}

TEST_F(StackFixture, SomethingStillMovingKeepsTheWholeIslandAwake) {
    // Freezing the held box mid-swing would show.
    hanging->setAngularVelocity(180.0f);
    ASSERT_FALSE(e.physics().sleepIsland(*lower, 0.5f, 90.0f));
    expectAwake(true, true, true, true);
}

TEST_F(StackFixture, AnythingThatHitsTheIslandWakesIt) {
    ASSERT_TRUE(e.physics().sleepIsland(*lower, 0.5f, 90.0f));
    apart->setVelocity({-20.0f, 0.0f});
    runFor(e, 0.5f);
    EXPECT_TRUE(lower->isAwake());
}

}  // namespace
}  // namespace engine::test
