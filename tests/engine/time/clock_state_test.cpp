// The clocks and the random generator can be handed to a second engine, which then runs on.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/random.hpp"
#include "engine/time/time.hpp"

namespace {

// Seven frames at half scale give 7 / 120 = 0.0583 s of scaled time, which is no whole number of
// 0.01 s steps. The copied state therefore has to carry the remainder, or the step counts drift
// apart.
TEST(ClockState, ASecondClockRestoredFromTheStateRunsTheSameSteps) {
    engine::Time a;
    a.setTimeScale(0.5f);
    for (int i = 0; i < 7; ++i) {
        a.beginFrame(1.0 / 60.0);
        a.takeFixedSteps(8);
    }
    engine::Time b;
    b.restore(a.state());
    for (int i = 0; i < 50; ++i) {
        a.beginFrame(0.013 * (i % 3 + 1));
        b.beginFrame(0.013 * (i % 3 + 1));
        // The call advances the clock it is made on, so it runs once per frame on each.
        ASSERT_EQ(a.takeFixedSteps(8), b.takeFixedSteps(8)) << "frame " << i;
    }
    EXPECT_EQ(a.timeExact(), b.timeExact());
    EXPECT_EQ(a.unscaledTimeExact(), b.unscaledTimeExact());
    EXPECT_EQ(a.frameCount(), b.frameCount());
    EXPECT_EQ(a.smoothDeltaTime(), b.smoothDeltaTime());
}

TEST(ClockState, TheRandomStateRoundTripsAndGarbageIsRefused) {
    engine::Random a(7);
    a.range(0, 100);
    // Seeded differently from a, so equal numbers can come only from the restored state.
    engine::Random b(1);
    ASSERT_TRUE(b.restore(a.state()));
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
    }
    // A refused restore must leave the generator as it was, including when a valid state merely
    // has something appended.
    const std::string before = b.state();
    for (const std::string& bad :
         {std::string(), std::string("12 ab"), std::string("1 2 3"), before + " 9"}) {
        EXPECT_FALSE(b.restore(bad)) << bad;
        EXPECT_EQ(b.state(), before);
    }
}

}  // namespace
