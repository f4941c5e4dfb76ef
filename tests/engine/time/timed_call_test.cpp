/*
 * Checks calls made by method name, both delayed ones counted in scaled game time and direct ones
 * with an argument. A component registers its methods under string names, and the engine fires due
 * calls while Engine::frame() runs. The frame counts sit just before and just after the due time
 * at 1/60 s per frame, so rounding does not decide a test.
 */
#include <gtest/gtest.h>

#include "engine/engine.hpp"

namespace {

using engine::Component;
using engine::Engine;

class Caller : public Component {
    RAGDRIVE_TYPE(Caller, Component)
public:
    // These strings, and not the C++ names, are what invoke(), sendMessage() and callMethod() are
    // given in the tests.
    static void reflect(engine::TypeBuilder& t) {
        t.method("Tick", &Caller::tick);
        t.method("SetLevel", &Caller::setLevel);
    }
    void tick() { ++ticks; }
    void setLevel(int v) { level = v; }
    int ticks = 0;
    int level = 0;
};

void runFrames(Engine& e, int n) {
    for (int i = 0; i < n; ++i) {
        e.frame();
    }
}

TEST(TimedCall, OnceAfterDelayInScaledTime) {
    Engine e;
    auto& c = e.createObject("c").addComponent<Caller>();
    e.time().setTimeScale(0.5f);
    c.invoke("Tick", 1.0f);
    EXPECT_TRUE(c.isInvoking("Tick"));
    runFrames(e, 118);  // 0.983 s scaled
    EXPECT_EQ(c.ticks, 0);
    // 121 frames in all: 121 / 60 * 0.5 = 1.008 s of scaled time.
    runFrames(e, 3);
    EXPECT_EQ(c.ticks, 1);
    EXPECT_FALSE(c.isInvoking("Tick"));
    runFrames(e, 120);
    EXPECT_EQ(c.ticks, 1);
}

// About 16 periods of 0.001 s pass in one frame, yet the missed ones are not made up for.
TEST(TimedCall, RepeatingFasterThanFramesFiresOncePerFrame) {
    Engine e;
    auto& c = e.createObject("c").addComponent<Caller>();
    c.invokeRepeating("Tick", 0.0f, 0.001f);
    runFrames(e, 10);
    EXPECT_EQ(c.ticks, 10);
}

TEST(TimedCall, RepeatingAtRate) {
    Engine e;
    auto& c = e.createObject("c").addComponent<Caller>();
    c.invokeRepeating("Tick", 5.0f, 0.5f);
    // 299 frames are 4.983 s, just before the first call; two more make 5.017 s. The next 60
    // frames end at 6.017 s and so take in the calls at 5.5 and 6.0.
    runFrames(e, 60 * 5 - 1);
    EXPECT_EQ(c.ticks, 0);
    runFrames(e, 2);
    EXPECT_EQ(c.ticks, 1);
    runFrames(e, 60);  // two more periods
    EXPECT_EQ(c.ticks, 3);
}

TEST(TimedCall, CancelAllAndDisabledOwnerStillRuns) {
    Engine e;
    auto& c = e.createObject("c").addComponent<Caller>();
    c.invoke("Tick", 0.1f);
    c.setEnabled(false);
    runFrames(e, 10);
    EXPECT_EQ(c.ticks, 1) << "timed calls run while their owner is disabled";
    c.invokeRepeating("Tick", 0.0f, 0.1f);
    c.invoke("Tick", 0.5f);
    // Without a name it drops both the repeating and the single call. The repeating one has no
    // delay, so the unchanged count also shows that it does not fire inside invokeRepeating().
    c.cancelInvoke();
    runFrames(e, 60);
    EXPECT_EQ(c.ticks, 1);
    EXPECT_FALSE(c.isInvoking());
}

TEST(TimedCall, EndsWhenOwnerIsDestroyed) {
    Engine e;
    auto& go = e.createObject("c");
    auto& c = go.addComponent<Caller>();
    c.invokeRepeating("Tick", 0.0f, 0.1f);
    e.destroy(go);
    e.frame();
    // Half a second covers several periods of the call. The component is gone by now, so c must
    // not be read here.
    EXPECT_NO_FATAL_FAILURE(runFrames(e, 30));
}

TEST(MethodByName, CallsWithMatchingArgumentOnly) {
    Engine e;
    auto& go = e.createObject("c");
    auto& c = go.addComponent<Caller>();
    EXPECT_TRUE(go.sendMessage("SetLevel", engine::MethodArg{7}));
    EXPECT_EQ(c.level, 7);
    // The method exists but takes an int. The string is refused with a false result, and level
    // keeps the 7 set before.
    EXPECT_FALSE(c.callMethod("SetLevel", engine::MethodArg{std::string("x")}));
    EXPECT_FALSE(go.sendMessage("NoSuchMethod"));
    EXPECT_EQ(c.level, 7);
}

}  // namespace
