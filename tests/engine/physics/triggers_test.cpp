/*
 * Runs an engine through whole frames with overlapping 2D box colliders and checks which trigger
 * and collision callbacks get logged. Each test builds its scene, attaches a CallbackLog to at
 * least one object, advances time, then counts entries by callback name. The counts accumulate
 * over the whole test, so an expected 1 also proves that the callback did not repeat later.
 */
#include <gtest/gtest.h>

#include "physics_test_util.hpp"

namespace engine::test {
namespace {

struct MoverCase {
    const char* name;
    BodyType2D moverType;
    bool moverIsTrigger;  // otherwise the zone is the trigger
};

class KinematicTrigger : public ::testing::TestWithParam<MoverCase> {};

// A mover driven only by its transform passes through a static zone.
TEST_P(KinematicTrigger, EntersStaysAndExitsOnce) {
    const MoverCase& p = GetParam();
    Engine e;
    GameObject& zone = makeObject(e, "zone", {5.0f, 0.0f});
    zone.addComponent<BoxCollider2D>().setSize({2.0f, 2.0f});
    // Exactly one of the two colliders is the trigger in each case, yet both logs must receive the
    // callbacks.
    zone.getComponent<BoxCollider2D>()->setIsTrigger(!p.moverIsTrigger);
    auto& zoneLog = zone.addComponent<CallbackLog>();

    GameObject& mover = makeObject(e, "mover", {0.0f, 0.0f});
    auto& rb = mover.addComponent<Rigidbody2D>();
    rb.setBodyType(p.moverType);
    mover.addComponent<BoxCollider2D>().setIsTrigger(p.moverIsTrigger);
    auto& moverLog = mover.addComponent<CallbackLog>();

    // Stays -1 if no enter is ever logged, which then fails the lower bound below.
    int enteredAtFrame = -1;
    for (int frame = 0; frame < 120; ++frame) {
        // Moves 0.1 units a frame, from x = 0 to 11.9, so the mover goes right through the zone (x
        // 4 to 6) and leaves it well before the loop ends. Rewriting y as 0 each frame also stops
        // gravity from carrying the dynamic mover away.
        mover.transform().setPosition({frame * 0.1f, 0.0f, 0.0f});
        e.frame();
        if (enteredAtFrame < 0 && moverLog.count("triggerEnter") > 0) {
            enteredAtFrame = frame;
        }
    }
    EXPECT_EQ(moverLog.count("triggerEnter"), 1);
    EXPECT_EQ(moverLog.count("triggerExit"), 1);
    EXPECT_GT(moverLog.count("triggerStay"), 5);
    EXPECT_EQ(zoneLog.count("triggerEnter"), 1);
    EXPECT_EQ(zoneLog.count("triggerExit"), 1);
    // Fatal on purpose: the next line dereferences this entry.
    ASSERT_NE(moverLog.first("triggerEnter"), nullptr);
    EXPECT_EQ(moverLog.first("triggerEnter")->other->gameObject().name(), "zone");
    EXPECT_EQ(zoneLog.first("triggerEnter")->other->gameObject().name(), "mover");
    // The boxes first overlap once the mover passes x = 3.5 (frames without a step wait).
    EXPECT_GE(enteredAtFrame, 34);
    EXPECT_LE(enteredAtFrame, 38);
    EXPECT_EQ(moverLog.count("collisionEnter"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, KinematicTrigger,
    ::testing::Values(MoverCase{"KinematicMoverStaticZone", BodyType2D::kinematic, false},
                      MoverCase{"KinematicTriggerMover", BodyType2D::kinematic, true},
                      MoverCase{"DynamicMover", BodyType2D::dynamic, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Triggers, TwoStaticCollidersNeverReport) {
    Engine e;
    GameObject& zone = makeObject(e, "zone", {0.0f, 0.0f});
    zone.addComponent<BoxCollider2D>().setIsTrigger(true);
    auto& log = zone.addComponent<CallbackLog>();
    // Overlaps the zone, but neither object has a Rigidbody2D.
    makeObject(e, "wall", {0.2f, 0.0f}).addComponent<BoxCollider2D>();
    runFor(e, 0.5f);
    EXPECT_TRUE(log.entries.empty());
}

TEST(Triggers, TurningATriggerSolidEndsTheTriggerAndStartsAContact) {
    Engine e;
    GameObject& zone = makeObject(e, "zone", {0.0f, 0.0f});
    auto& zoneCollider = zone.addComponent<BoxCollider2D>();
    zoneCollider.setSize({4.0f, 1.0f});
    zoneCollider.setIsTrigger(true);
    Rigidbody2D& box = makeBox(e, "box", {0.0f, 0.6f});
    // Without gravity the box stays put, so only the change to the zone can alter the contact.
    box.setGravityScale(0.0f);
    auto& log = box.gameObject().addComponent<CallbackLog>();
    runFor(e, 0.2f);
    EXPECT_EQ(log.count("triggerEnter"), 1);
    EXPECT_EQ(log.count("collisionEnter"), 0);

    zoneCollider.setIsTrigger(false);  // the box now overlaps a solid
    runFor(e, 0.1f);
    EXPECT_EQ(log.count("triggerExit"), 1);
    EXPECT_EQ(log.count("collisionEnter"), 1);
    EXPECT_EQ(log.count("triggerEnter"), 1);
}

TEST(Triggers, ExitWhenTheZoneIsDisabled) {
    Engine e;
    GameObject& zone = makeObject(e, "zone", {0.0f, 0.0f});
    auto& zoneCollider = zone.addComponent<BoxCollider2D>();
    zoneCollider.setSize({4.0f, 4.0f});
    zoneCollider.setIsTrigger(true);
    Rigidbody2D& box = makeBox(e, "box", {0.0f, 0.0f});
    box.setGravityScale(0.0f);
    auto& log = box.gameObject().addComponent<CallbackLog>();
    runFor(e, 0.2f);
    // An exit means nothing unless the box was inside first, so stop here otherwise.
    ASSERT_EQ(log.count("triggerEnter"), 1);
    zoneCollider.setEnabled(false);
    runFor(e, 0.2f);
    EXPECT_EQ(log.count("triggerExit"), 1);
    EXPECT_EQ(log.count("triggerEnter"), 1);
}

}  // namespace
}  // namespace engine::test
