// A control is its bound key and its virtual button together: one press edge when the first of
// them goes down, one release edge when the last lets go.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/input/virtual_buttons.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/settings/key_bindings.hpp"

namespace {

using game::settings::Action;
using game::settings::KeyBindings;

// Feeds raw presses and releases to an engine that runs no full frames and reads the gas control
// back as held, down and up.
class ControlEdges : public ::testing::Test {
protected:
    // The defaulted comparison lets a test check all three flags in one expectation.
    struct Edges {
        bool held, down, up;
        bool operator==(const Edges&) const = default;
    };
    // Changes are applied in the order given, and beginFrame then turns them into this frame's
    // edges. Several changes in one call therefore fall into the same frame, while separate calls
    // are separate frames.
    Edges step(std::initializer_list<std::pair<bool, const char*>> changes) {
        for (auto [press, button] : changes) {
            press ? engine_.input().press(button) : engine_.input().release(button);
        }
        engine_.input().beginFrame();
        auto& keys = KeyBindings::of(engine_);
        return {keys.held(Action::gas), keys.down(Action::gas), keys.up(Action::gas)};
    }
    engine::Engine engine_;
};

TEST_F(ControlEdges, KeyAndButtonMakeOneControl) {
    EXPECT_EQ(step({{true, "key:Right"}}), (Edges{true, true, false}));
    EXPECT_EQ(step({{true, "gas"}}), (Edges{true, false, false})) << "a second source is no press";
    EXPECT_EQ(step({{false, "key:Right"}}), (Edges{true, false, false}));
    EXPECT_EQ(step({{false, "gas"}}), (Edges{false, false, true}));
    // Pressed and let go before the frame begins, the key is no longer held, yet both edges are
    // reported.
    EXPECT_EQ(step({{true, "key:Right"}, {false, "key:Right"}}), (Edges{false, true, true}))
        << "a tap within one frame is seen";
    EXPECT_EQ(step({{true, "key:S"}}), (Edges{false, false, false})) << "not a gas key";
    EXPECT_EQ(step({{false, "key:S"}, {true, "key:D"}}), (Edges{true, true, false}))
        << "D drives the gas while it keeps its default keys";
}

TEST_F(ControlEdges, ARebindingMovesTheControlToTheNewKey) {
    // Rebinding replaces the whole default set of the control, so Right and D both stop driving
    // the gas, and the choice is saved in the preferences.
    ASSERT_TRUE(KeyBindings::of(engine_).rebind(Action::gas, "G"));
    EXPECT_EQ(engine_.prefs().getString("key-gas"), "G");
    EXPECT_EQ(step({{true, "key:Right"}}), (Edges{false, false, false}));
    EXPECT_EQ(step({{true, "key:D"}}), (Edges{false, false, false})) << "nor its second key";
    EXPECT_EQ(step({{true, "key:G"}}), (Edges{true, true, false}));
}

TEST_F(ControlEdges, ASecondKeyTakenByAnotherControlDrivesOnlyThatOne) {
    // D is a default second key of the gas. Giving it to the brake takes it away from the gas, so
    // one key does not drive two controls.
    ASSERT_TRUE(KeyBindings::of(engine_).rebind(Action::brake, "D"));
    EXPECT_EQ(step({{true, "key:D"}}), (Edges{false, false, false}));
}

}  // namespace
