/*
 * Checks that actions handed to the shared manager run at the right moment: at once for zero
 * ticks, after a number of frames for whole ticks, and after real seconds for a float delay. They
 * must run once, ignore the time scale and survive the object that asked for them. The last test
 * covers the step loop that coroutines can wait on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core_test_support.hpp"
#include "game/core/coroutine_manager.hpp"

namespace {

using game::CoroutineManager;

class CoroutineManagerTest : public core_test::CoreTest {
protected:
    CoroutineManager& manager() { return *CoroutineManager::instance(engine_); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine_.frame();
        }
    }
};

TEST_F(CoroutineManagerTest, ZeroTicksRunsTheActionBeforeReturning) {
    int calls = 0;
    // The type of the delay picks the overload: 0L means ticks, while 0.5f further down means
    // seconds. Nothing is left to wait for here, so the returned handle is empty.
    engine::Coroutine c = manager().RunAction([&] { ++calls; }, 0L);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(c);
}

TEST_F(CoroutineManagerTest, TicksAreFrames) {
    int calls = 0;
    manager().RunAction([&] { ++calls; }, 3L);
    frames(2);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    frames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(CoroutineManagerTest, TimedActionsRunInRealTimeWhateverTheTimeScale) {
    engine_.time().setTimeScale(0.0f);
    int calls = 0;
    int nonDelta = 0;
    manager().RunAction([&] { ++calls; }, 0.5f);
    manager().RunActionNonDeltaTime([&] { ++nonDelta; }, 0.5f);
    // 29 frames are about 0.483 s, just short of the delay; two more make 0.517 s.
    frames(29);  // headless frames are 1/60 s
    EXPECT_EQ(calls, 0);
    frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(nonDelta, 1);
}

engine::Routine countAfterFrames(int& calls, int n) {
    for (int i = 0; i < n; ++i) {
        co_await engine::nextFrame();
    }
    ++calls;
}

TEST_F(CoroutineManagerTest, ActionOutlivesAnAskerThatGoesInactive) {
    engine::GameObject& asker = engine_.createObject("particle");
    engine::Component& own = asker.addComponent<engine::Component>();
    int ownCalls = 0;
    int managed = 0;
    // The same kind of wait is started on the asker itself for contrast: switching the asker off
    // stops its own routine but not the manager's.
    own.startCoroutine(countAfterFrames(ownCalls, 2));
    manager().RunAction([&] { ++managed; }, 2L);
    asker.setActive(false);  // returned to its pool
    frames(3);
    EXPECT_EQ(ownCalls, 0);
    EXPECT_EQ(managed, 1);
}

TEST_F(CoroutineManagerTest, WhileLoopChecksBeforeEachStepAndYieldsAFrameBetween) {
    struct Case {
        float start;
        std::vector<float> seen;
    };
    for (const Case& c : {Case{0.0f, {0.0f, 0.25f, 0.5f, 0.75f}}, Case{1.0f, {}}}) {
        std::vector<float> seen;
        // The routine reaches its captures through this lambda object, so body must live until the
        // routine ends. That is why it has a name, and why the frames below run inside the same
        // loop pass.
        auto body = [&]() -> engine::Routine {
            co_await CoroutineManager::whileLoop(
                c.start, [](float p) { return p < 1.0f; }, [](float p) { return p + 0.25f; },
                [&](float p) { seen.push_back(p); });
        };
        manager().startCoroutine(body());
        EXPECT_EQ(seen.size(), c.seen.empty() ? 0u : 1u) << "first step runs at once";
        // From 0 the steps take the first call and three frames, and the check at 1.0 ends the
        // loop. Six frames leave room to catch a step too many.
        frames(6);
        EXPECT_EQ(seen, c.seen) << "start " << c.start;
    }
}

}  // namespace
