/*
 * Drives coroutines through whole engine frames and checks when each kind of wait resumes and what
 * ends a routine. A routine is started on a component, runs at once up to its first wait, and goes
 * on from there in later calls to Engine::frame(). The routines report through references to
 * locals of the test, so those locals have to outlive the routine's last resume. Frame counts in
 * the tests rest on a frame lasting 1/60 s.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.hpp"

namespace {

using engine::Component;
using engine::Engine;
using engine::Routine;

// Adds nothing of its own; the tests need a component because startCoroutine() is called on one.
class Host : public Component {
    RAGDRIVE_TYPE(Host, Component)
};

Routine realtimeWait(float seconds, bool& done) {
    co_await engine::waitRealtime(seconds);
    done = true;
}

// Counts before it waits, so the start itself gives 1 and each resume adds one more.
Routine countFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await engine::nextFrame();
    }
}

Routine child(std::vector<int>& order) {
    order.push_back(2);
    co_await engine::nextFrame();
    order.push_back(3);
}

// The numbers pushed here and in child() give the expected overall order, 1 to 4.
Routine parent(std::vector<int>& order) {
    order.push_back(1);
    co_await child(order);
    order.push_back(4);
}

void runFrames(Engine& e, int n) {
    for (int i = 0; i < n; ++i) {
        e.frame();
    }
}

TEST(Coroutine, StartingRunsToTheFirstWait) {
    Engine e;
    auto& h = e.createObject("h").addComponent<Host>();
    int frames = 0;
    h.startCoroutine(countFrames(frames));
    EXPECT_EQ(frames, 1);
    runFrames(e, 3);
    EXPECT_EQ(frames, 4);
}

TEST(Coroutine, RealtimeWaitCompletesWhileTimeScaleIsZero) {
    Engine e;
    auto& h = e.createObject("h").addComponent<Host>();
    e.time().setTimeScale(0.0f);
    bool done = false;
    h.startCoroutine(realtimeWait(0.5f, done));
    // 29 frames fall just short of 0.5 s; the two further frames reach 31 / 60 = 0.517 s, which
    // leaves room for rounding.
    runFrames(e, 29);  // 0.483 s
    EXPECT_FALSE(done);
    runFrames(e, 2);
    EXPECT_TRUE(done);
}

TEST(Coroutine, ScaledWaitStretchesWithTimeScale) {
    Engine e;
    auto& h = e.createObject("h").addComponent<Host>();
    bool done = false;
    // The flag is a parameter and not a capture: parameters are kept in the coroutine frame, while
    // captures live in the lambda object, a temporary that is gone before the routine resumes.
    h.startCoroutine([](bool& d) -> Routine {
        co_await engine::waitSeconds(1.0f);
        d = true;
    }(done));
    e.time().setTimeScale(0.5f);
    runFrames(e, 110);  // 0.92 s scaled
    EXPECT_FALSE(done);
    // 122 frames in all: 122 / 60 * 0.5 = 1.017 s of scaled time.
    runFrames(e, 12);
    EXPECT_TRUE(done);
}

TEST(Coroutine, RoutineStopsWithItsObject) {
    struct Case {
        const char* name;
        bool destroy;
    };
    for (Case c : {Case{"deactivated", false}, Case{"destroyed", true}}) {
        SCOPED_TRACE(c.name);
        Engine e;
        auto& go = e.createObject("h");
        auto& h = go.addComponent<Host>();
        int frames = 0;
        h.startCoroutine(countFrames(frames));
        runFrames(e, 2);
        if (c.destroy) {
            e.destroy(go);
        } else {
            go.setActive(false);
        }
        e.frame();  // a destroyed object lives to the end of this frame
        // Read after the extra frame, because a routine of a destroyed object may still have
        // counted during it.
        int before = frames;
        runFrames(e, 3);
        EXPECT_EQ(frames, before);
        // Only the deactivated object can be used again; after the destruction, go and h refer to
        // objects that no longer exist.
        if (!c.destroy) {
            go.setActive(true);
            runFrames(e, 3);
            EXPECT_EQ(frames, before) << "a stopped routine does not come back";
        }
        EXPECT_EQ(e.coroutines().count(), 0u);
    }
}

// Both routines count 1 when started. The stopped one stays there, while its neighbour on the same
// component gains one in each of the two frames.
TEST(Coroutine, StopByHandle) {
    Engine e;
    auto& h = e.createObject("h").addComponent<Host>();
    int a = 0, b = 0;
    auto ha = h.startCoroutine(countFrames(a));
    h.startCoroutine(countFrames(b));
    h.stopCoroutine(ha);
    runFrames(e, 2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

TEST(Coroutine, NestedRoutineRunsInsideItsParent) {
    Engine e;
    auto& h = e.createObject("h").addComponent<Host>();
    std::vector<int> order;
    h.startCoroutine(parent(order));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // One frame is enough for both remaining numbers: the child resumes, pushes 3 and ends, and
    // the parent continues in the same frame without waiting for the next.
    e.frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(e.coroutines().count(), 0u);
}

TEST(Coroutine, WaitUntilIsAskedOncePerFrame) {
    Engine e;
    auto& h = e.createObject("h").addComponent<Host>();
    int asked = 0;
    bool done = false;
    h.startCoroutine([](int& n, bool& d) -> Routine {
        // Counts its own calls and turns true on the third. Two frames give two calls, so starting
        // the routine does not ask the condition.
        co_await engine::waitUntil([&n] { return ++n >= 3; });
        d = true;
    }(asked, done));
    runFrames(e, 2);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(done);
    e.frame();
    EXPECT_TRUE(done);
}

TEST(Coroutine, FixedStepWaitResumesAfterPhysicsSteps) {
    Engine e;
    auto& h = e.createObject("h").addComponent<Host>();
    int steps = 0;
    h.startCoroutine([](int& n) -> Routine {
        for (;;) {
            co_await engine::waitFixedStep();
            ++n;
        }
    }(steps));
    runFrames(e, 60);
    // 60 frames make one second, which holds 50 steps of 0.02 s. The routine counts after its
    // wait, so starting it adds nothing.
    EXPECT_EQ(steps, 50);
}

}  // namespace
