/*
 * Checks that the activation log names the scenes that really became active, in order, and nothing
 * else. switchNow takes effect at once, while loadScene and loadSceneAsync only make a request
 * that a later frame() carries out, so each request here is followed by a frame before the log is
 * read.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace {

using engine::Engine;
using Log = std::vector<std::string>;

class ActivationLogTest : public ::testing::Test {
protected:
    // The order of the build list fixes the scene indices: Menu is 0, Loading 1 and Level 2. The
    // builders are empty because only the switches matter.
    ActivationLogTest() {
        e_.scenes().setBuildList({"Menu", "Loading", "Level"});
        for (const char* name : {"Menu", "Loading", "Level"}) {
            e_.scenes().registerScene(name, [](Engine&) {});
        }
    }
    const Log& log() { return e_.scenes().activationLog(); }
    Engine e_;
};

TEST_F(ActivationLogTest, ListsEverySwitchInOrderWithRepeats) {
    e_.scenes().switchNow("Menu");
    e_.scenes().loadScene("Loading");
    e_.frame();
    // Index 2 is Level, and the log records it by name.
    e_.scenes().loadScene(2);
    e_.frame();
    // Reloading the same scene is a fresh activation.
    e_.scenes().loadScene("Level");
    e_.frame();
    EXPECT_EQ(log(), (Log{"Menu", "Loading", "Level", "Level"}));
}

TEST_F(ActivationLogTest, HeldAsyncLoadIsListedOnlyOnceActivated) {
    e_.scenes().switchNow("Loading");
    auto op = e_.scenes().loadSceneAsync("Level");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    for (int i = 0; i < 5; ++i) {
        e_.frame();
    }
    EXPECT_EQ(log(), (Log{"Loading"}));
    op->allowSceneActivation = true;
    e_.frame();
    EXPECT_EQ(log(), (Log{"Loading", "Level"}));
}

TEST_F(ActivationLogTest, RefusedAndBrokenScenesAreNotListed) {
    // The exception thrown while building surfaces through failure() and does not escape from
    // frame().
    e_.scenes().registerScene("Broken", [](Engine&) { throw std::runtime_error("bad data"); });
    e_.scenes().switchNow("Menu");
    EXPECT_FALSE(e_.scenes().loadScene("Nowhere"));
    EXPECT_EQ(e_.scenes().loadSceneAsync("Nowhere"), nullptr);
    e_.frame();
    e_.scenes().loadScene("Broken");
    e_.frame();
    EXPECT_FALSE(e_.failure().empty());
    EXPECT_EQ(log(), (Log{"Menu"}));
}

}  // namespace
