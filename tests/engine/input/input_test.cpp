/*
 * Follows input from SDL events down to named buttons and pointer events. The first tests work on
 * the button state alone, the next put bindings in front of it, and the SDL tests feed hand-made
 * events through the whole chain. Held state changes at once, while the down and up edges and the
 * pointer events appear after the next beginFrame, so tests of those must call it before they
 * look. Raw sources such as keys are buttons too, beside the controls bound to them.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/input_bindings.hpp"
#include "engine/input/pointer.hpp"
#include "engine/input/sdl_input.hpp"
#include "engine/input/virtual_buttons.hpp"

namespace {

using engine::VirtualButtons;

// Gathers the three answers about one button so that a test compares them together and a failure
// prints all of them.
struct Edges {
    bool held, down, up;
    bool operator==(const Edges&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Edges& e) {
    return os << "{held " << e.held << ", down " << e.down << ", up " << e.up << "}";
}
Edges edges(const VirtualButtons& b, std::string_view name) {
    return {b.held(name), b.downThisFrame(name), b.upThisFrame(name)};
}

TEST(VirtualButtonsTest, WentDownHoldsForExactlyOneFrame) {
    VirtualButtons b;
    b.press("gas");
    EXPECT_EQ(edges(b, "gas"), (Edges{true, false, false}));  // seen from the next frame
    b.beginFrame();
    EXPECT_EQ(edges(b, "gas"), (Edges{true, true, false}));
    b.beginFrame();
    EXPECT_EQ(edges(b, "gas"), (Edges{true, false, false}));
    b.release("gas");
    b.beginFrame();
    // The release is treated like the press: its edge appears in the frame after the call and is
    // gone in the next one.
    EXPECT_EQ(edges(b, "gas"), (Edges{false, false, true}));
    b.beginFrame();
    EXPECT_EQ(edges(b, "gas"), (Edges{false, false, false}));
}

TEST(VirtualButtonsTest, PressAndReleaseInOneFrameAreBothSeen) {
    VirtualButtons b;
    b.press("Direc");
    b.release("Direc");
    b.beginFrame();
    // The button is no longer held when the frame begins, but a tap shorter than a frame must
    // still show both edges or game code would miss it.
    EXPECT_EQ(edges(b, "Direc"), (Edges{false, true, true}));
    b.beginFrame();
    EXPECT_EQ(edges(b, "Direc"), (Edges{false, false, false}));
}

TEST(VirtualButtonsTest, RawKeysAreButtonsOfTheirOwn) {
    VirtualButtons b;
    b.press("key:Space");  // as a script step {"press":"key:Space"} does
    b.beginFrame();
    EXPECT_TRUE(b.keyHeld("Space"));
    EXPECT_TRUE(b.keyDown("Space"));
    EXPECT_FALSE(b.held("gas"));
    // Releasing everything must still produce an up edge, so code waiting for the release sees it.
    b.releaseAll();
    b.beginFrame();
    EXPECT_FALSE(b.keyHeld("Space"));
    EXPECT_TRUE(b.keyUp("Space"));
}

TEST(InputBindingsTest, ButtonHeldWhileAnySourceIsDown) {
    VirtualButtons b;
    std::vector<std::string> changes;
    // The listener runs as changes happen, without beginFrame, so the list records their exact
    // order.
    b.addListener([&](const VirtualButtons::Change& c) {
        changes.push_back((c.kind == VirtualButtons::Change::Kind::press ? "+" : "-") + c.name);
    });
    engine::InputBindings bind(b);
    bind.bind("key:Right", "gas");
    bind.bind("key:D", "gas");
    bind.sourceDown("key:Right");
    bind.sourceDown("key:D");
    bind.sourceDown("key:D");  // repeated report
    bind.sourceUp("key:Right");
    EXPECT_TRUE(b.held("gas"));
    bind.sourceUp("key:D");
    EXPECT_FALSE(b.held("gas"));
    // Both keys feed one button: gas goes down with the first key and up with the last. The
    // repeated report leaves no entry and needs no second release, and a raw key is reported
    // before the bound button.
    EXPECT_EQ(changes, (std::vector<std::string>{"+key:Right", "+gas", "+key:D", "-key:Right",
                                                 "-key:D", "-gas"}));
}

TEST(InputBindingsTest, TwoGamepadsAreCountedApart) {
    VirtualButtons b;
    engine::InputBindings bind(b);
    bind.bindDefaults();
    bind.sourceDown("pad:a", 1);
    bind.sourceDown("pad:a", 2);
    // The same source name is held on two devices. Dropping device 1 must take away its own hold
    // only, so gas stays down until device 2 lets go.
    bind.releaseDevice(1);
    EXPECT_TRUE(b.held("gas"));
    bind.sourceUp("pad:a", 2);
    EXPECT_FALSE(b.held("gas"));
}

TEST(InputBindingsTest, RebindingWhileHeldReleasesWhatWasPressed) {
    VirtualButtons b;
    engine::InputBindings bind(b);
    bind.bind("pad:y", "gas");
    bind.sourceDown("pad:y");
    // The binding changes between press and release. The button pressed under the old binding must
    // not stay stuck, and the release must not press the new one.
    bind.clear();
    bind.bind("pad:y", "Reset");
    bind.sourceUp("pad:y");
    EXPECT_FALSE(b.held("gas"));
    EXPECT_FALSE(b.held("Reset"));
}

class SdlInputTest : public ::testing::Test {
protected:
    // Builds a zeroed key event with just the fields the tests vary, and also checks that the
    // input layer reports it as handled.
    void key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        EXPECT_TRUE(input_.handle(e));
    }
    void axis(Uint8 which, float fraction) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        // Axis and button events carry the same device id, so they count as one gamepad.
        e.caxis.which = 7;
        e.caxis.axis = which;
        // Turns a fraction into SDL's axis range, where 1.0 is the largest value, 32767; 0.6
        // becomes 19660.
        e.caxis.value = static_cast<Sint16>(fraction * 32767);
        EXPECT_TRUE(input_.handle(e));
    }
    void pad(Uint32 type, SDL_GameControllerButton button) {
        SDL_Event e{};
        e.type = type;
        e.cbutton.which = 7;
        e.cbutton.button = static_cast<Uint8>(button);
        EXPECT_TRUE(input_.handle(e));
    }

    VirtualButtons buttons_;
    engine::PointerInput pointer_;
    // Declared last because it is built from the two members above, and members are initialised in
    // the order of declaration.
    engine::SdlInput input_{buttons_, pointer_};
};

struct KeyCase {
    SDL_Keycode key;
    const char* button;
};

// Keys arrive as raw buttons only: the game maps them to its controls as the player bound them.
TEST_F(SdlInputTest, KeysArriveAsRawButtons) {
    // The back key is listed twice because one press holds two buttons, the raw Escape and Pause;
    // each row checks one of them.
    const KeyCase cases[] = {{SDLK_RIGHT, "key:Right"},   {SDLK_d, "key:D"},
                             {SDLK_r, "key:R"},           {SDLK_SPACE, "key:Space"},
                             {SDLK_ESCAPE, "key:Escape"}, {SDLK_AC_BACK, "key:Escape"},
                             {SDLK_AC_BACK, "Pause"}};
    for (const KeyCase& c : cases) {
        key(SDL_KEYDOWN, c.key);
        EXPECT_TRUE(buttons_.held(c.button)) << c.button;
        key(SDL_KEYUP, c.key);
        EXPECT_FALSE(buttons_.held(c.button)) << c.button;
    }
    key(SDL_KEYDOWN, SDLK_RIGHT);
    // Without a binding set by the game, the right arrow must not drive the car control.
    EXPECT_FALSE(buttons_.held("gas"));
}

TEST_F(SdlInputTest, KeyRepeatIsNotAPress) {
    int presses = 0;
    // Counts every change of this key, releases included; none is sent in this test, so the number
    // equals the presses.
    buttons_.addListener(
        [&](const VirtualButtons::Change& c) { presses += c.name == "key:Right" ? 1 : 0; });
    key(SDL_KEYDOWN, SDLK_RIGHT);
    key(SDL_KEYDOWN, SDLK_RIGHT, true);
    key(SDL_KEYDOWN, SDLK_RIGHT, true);
    EXPECT_EQ(presses, 1);
}

TEST_F(SdlInputTest, TriggersPressPastHalfAndReleaseBelowAQuarter) {
    // Two thresholds keep a trigger resting near one value from flickering: 0.4 on the way up does
    // not press, while 0.3 on the way down still holds.
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.4f);
    EXPECT_FALSE(buttons_.held("gas"));
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.6f);
    EXPECT_TRUE(buttons_.held("gas"));
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.3f);  // between the thresholds: still held
    EXPECT_TRUE(buttons_.held("gas"));
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.1f);
    EXPECT_FALSE(buttons_.held("gas"));
    axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1.0f);
    EXPECT_TRUE(buttons_.held("Brake"));
}

TEST_F(SdlInputTest, GamepadButtons) {
    // Start appears twice since it holds both Pause and the raw Escape, like the back key.
    const std::pair<SDL_GameControllerButton, const char*> cases[] = {
        {SDL_CONTROLLER_BUTTON_A, "gas"},       {SDL_CONTROLLER_BUTTON_X, "Direc"},
        {SDL_CONTROLLER_BUTTON_BACK, "Reset"},  {SDL_CONTROLLER_BUTTON_B, "Brake"},
        {SDL_CONTROLLER_BUTTON_START, "Pause"}, {SDL_CONTROLLER_BUTTON_START, "key:Escape"}};
    for (auto [button, name] : cases) {
        pad(SDL_CONTROLLERBUTTONDOWN, button);
        EXPECT_TRUE(buttons_.held(name)) << name;
        pad(SDL_CONTROLLERBUTTONUP, button);
        EXPECT_FALSE(buttons_.held(name)) << name;
    }
}

TEST_F(SdlInputTest, LosingFocusReleasesHeldKeys) {
    key(SDL_KEYDOWN, SDLK_RIGHT);
    key(SDL_KEYDOWN, SDLK_SPACE);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Key-up events may go to another window once focus is lost, so held keys would stay stuck
    // without this release.
    input_.handle(e);
    EXPECT_FALSE(buttons_.keyHeld("Right"));
    EXPECT_FALSE(buttons_.keyHeld("Space"));
    key(SDL_KEYDOWN, SDLK_RIGHT);  // pressing again after focus returns works
    EXPECT_TRUE(buttons_.keyHeld("Right"));
}

TEST_F(SdlInputTest, MouseAndTouchBecomePointerEventsInViewPixels) {
    input_.setWindowSize(200, 100);
    // Stands in for a view shifted by 10 pixels, so a position that skipped the conversion would
    // show up in x.
    input_.setToView([](engine::Vec2 p) { return engine::Vec2{p.x - 10, p.y}; });
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 50;
    e.button.y = 40;
    input_.handle(e);
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 1234;
    // SDL gives touch positions as fractions of the window: (0.5, 0.25) of 200 by 100 is (100,
    // 25), and the view shift makes it (90, 25).
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    input_.handle(e);
    // SDL's mouse copy of the touch is not a second pointer.
    SDL_Event copy{};
    copy.type = SDL_MOUSEBUTTONDOWN;
    copy.button.which = SDL_TOUCH_MOUSEID;
    copy.button.button = SDL_BUTTON_LEFT;
    input_.handle(copy);
    // The event is reused, so the finger id and position from the touch above are still in it.
    e.type = SDL_FINGERUP;
    input_.handle(e);
    pointer_.beginFrame();
    const auto& ev = pointer_.events();
    // Mouse down, finger down and finger up make three events; a fourth would mean that the copied
    // mouse event got through.
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].id, 0);
    EXPECT_EQ(ev[0].position, (engine::Vec2{40, 40}));
    // The finger is given the small id 1, not SDL's 1234, and keeps it until it is lifted; 0
    // belongs to the mouse.
    EXPECT_EQ(ev[1].id, 1);
    EXPECT_EQ(ev[1].kind, engine::PointerEvent::Kind::down);
    EXPECT_EQ(ev[1].position, (engine::Vec2{90, 25}));
    EXPECT_EQ(ev[2].kind, engine::PointerEvent::Kind::up);
    EXPECT_EQ(ev[2].id, 1);
}

}  // namespace

namespace {

TEST(PointerInputTest, DeltaIsThisFramesMovement) {
    engine::PointerInput p;
    p.push({engine::PointerEvent::Kind::move, {10, 10}, 0});
    p.beginFrame();
    p.push({engine::PointerEvent::Kind::move, {14, 9}, 0});
    p.push({engine::PointerEvent::Kind::move, {20, 5}, 0});
    p.beginFrame();
    // Both moves of the frame count together, measured from the last position of the frame before:
    // (20, 5) - (10, 10) = (10, -5).
    EXPECT_EQ(p.delta(), (engine::Vec2{10, -5}));
    p.beginFrame();  // no movement: no delta left over from the last frame
    EXPECT_EQ(p.delta(), (engine::Vec2{0, 0}));
}

}  // namespace
