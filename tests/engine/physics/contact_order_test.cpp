#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics_test_util.hpp"

namespace engine::test {
namespace {

// Boxes created left to right land right to left (each one lower than the one before), so
// the tracker meets their pairs with the floor in the reverse of the pairs' order. Events
// must still come out in pair order, whatever order the pairs were first seen in: replays and
// golden runs depend on it.
class LandingOrderFixture : public ::testing::Test {
protected:
    static constexpr int kBoxes = 6;

    void SetUp() override {
        GameObject& ground = makeGround(e);
        groundLog = &ground.addComponent<CallbackLog>();
        for (int i = 0; i < kBoxes; ++i) {
            Vec2 at{-7.5f + 3.0f * static_cast<float>(i), 1.0f + 0.6f * (kBoxes - i)};
            names.push_back("box" + std::to_string(i));
            makeBox(e, names.back(), at);
        }
    }

    // Names of the other objects in the floor's events of `kind`, from `from` on.
    std::vector<std::string> others(const std::string& kind, size_t from = 0) const {
        std::vector<std::string> out;
        for (size_t i = from; i < groundLog->entries.size(); ++i) {
            const CallbackLog::Entry& entry = groundLog->entries[i];
            if (entry.kind == kind) {
                out.push_back(entry.collision.otherObject->name());
            }
        }
        return out;
    }

    // A few fixed steps' stays: every step lists the boxes in the order they were made. Boxes
    // at rest sleep and send none: they are woken first.
    void expectStaysInPairOrder() {
        for (const std::string& name : names) {
            e.find(name)->getComponent<Rigidbody2D>()->wakeUp();
        }
        size_t from = groundLog->entries.size();
        runFor(e, 0.1f);
        std::vector<std::string> stays = others("collisionStay", from);
        ASSERT_FALSE(stays.empty());
        ASSERT_EQ(stays.size() % names.size(), 0u);
        for (size_t i = 0; i < stays.size(); ++i) {
            EXPECT_EQ(stays[i], names[i % names.size()]) << "stay " << i;
        }
    }

    Engine e;
    CallbackLog* groundLog = nullptr;
    std::vector<std::string> names;
};

TEST_F(LandingOrderFixture, BoxesLandOneByOneFromTheLastMade) {
    std::vector<std::string> reversed(names.rbegin(), names.rend());
    runFor(e, 2.0f);
    EXPECT_EQ(others("collisionEnter"), reversed);
}

TEST_F(LandingOrderFixture, StaysOfOneStepComeInPairOrder) {
    runFor(e, 2.0f);
    expectStaysInPairOrder();
}

TEST_F(LandingOrderFixture, ARemovedColliderEndsItsPairsInPairOrder) {
    runFor(e, 2.0f);
    size_t from = groundLog->entries.size();
    groundLog->gameObject().getComponent<BoxCollider2D>()->setEnabled(false);
    runFor(e, 0.1f);
    EXPECT_EQ(others("collisionExit", from), names);
}

TEST_F(LandingOrderFixture, PairsMadeAgainAfterAnExitKeepTheirOrder) {
    runFor(e, 2.0f);
    auto* floor = groundLog->gameObject().getComponent<BoxCollider2D>();
    floor->setEnabled(false);
    runFor(e, 0.1f);
    // Lift the boxes back over the floor, now in the order they were made, and land them
    // again: the freed pairs are made anew and must not keep their old state or place.
    int i = 0;
    for (const std::string& name : names) {
        GameObject* box = e.find(name);
        ASSERT_NE(box, nullptr);
        auto* rb = box->getComponent<Rigidbody2D>();
        rb->setVelocity({0.0f, 0.0f});
        box->transform().setPosition(Vec3{Vec2{-7.5f + 3.0f * static_cast<float>(i), 1.0f}});
        ++i;
    }
    floor->setEnabled(true);
    size_t from = groundLog->entries.size();
    runFor(e, 1.0f);
    std::vector<std::string> enters = others("collisionEnter", from);
    EXPECT_EQ(enters.size(), names.size());
    expectStaysInPairOrder();
}

}  // namespace
}  // namespace engine::test
