/*
 * Checks that widgets call component methods named in their bindings. A binding holds a target
 * component, a method name and the kind of argument: a constant stored in the binding, or the
 * widget's own value when left automatic. The tests put a widget on a canvas, attach bindings,
 * feed pointer events or a click by name, and compare the calls that a recording component has
 * collected. Listeners added from code are watched next to the bindings, since a binding that
 * fails must not stop them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_slider.hpp"
#include "engine/ui/ui_toggle.hpp"
#include "ui_test_support.hpp"

namespace {

using engine::Canvas;
using engine::Component;
using engine::Engine;
using engine::GameObject;
using engine::MethodArg;
using engine::TypeBuilder;
using engine::UIBinding;
using engine::UiSystem;
using engine::Vec2;
using uitest::screenAt;
using uitest::tap;

// What scene data binds widgets to.
class LevelMenu : public Component {
    RAGDRIVE_TYPE(LevelMenu, Component)
public:
    // Bindings look methods up by these strings, which need not match the C++ names:
    // "SlideWallValue" leads to slide().
    static void reflect(TypeBuilder& t) {
        t.method("SetLevel", &LevelMenu::setLevel)
            .method("SetSound", &LevelMenu::setSound)
            .method("SlideWallValue", &LevelMenu::slide)
            .method("OpenShop", &LevelMenu::openShop)
            .method("Show", &LevelMenu::show);
    }
    // Each method adds one line with its argument to calls, so a single comparison covers which
    // methods ran, in what order and with what values.
    void setLevel(int v) { calls.push_back("SetLevel " + std::to_string(v)); }
    void setSound(bool on) { calls.push_back(std::string("SetSound ") + (on ? "on" : "off")); }
    void slide(float v) { calls.push_back("Slide " + std::to_string(v)); }
    void openShop(std::string page) { calls.push_back("OpenShop " + page); }
    void show() { calls.push_back("Show"); }
    std::vector<std::string> calls;
};

// Registers no methods, so a binding that targets it has to find its method elsewhere on the
// object.
class Other : public Component {
    RAGDRIVE_TYPE(Other, Component)
};

// Leaves the constant fields of the binding alone; a test that picks a constant kind sets the
// matching one afterwards.
UIBinding bind(Component& target, const char* method,
               UIBinding::Arg arg = UIBinding::Arg::automatic) {
    UIBinding b;
    b.target = &target;
    b.method = method;
    b.argument = arg;
    return b;
}

// The engine owns the canvas and the menu. The raw pointers stay good until the engine goes or a
// test destroys the object.
class UiBindings : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = &uitest::makeCanvas(e);
        menu = &e.createObject("menu").addComponent<LevelMenu>();
    }
    Engine e;
    Canvas* canvas = nullptr;
    LevelMenu* menu = nullptr;
};

TEST_F(UiBindings, ButtonCallsMethodsByNameWithTheirConstantArgument) {
    uitest::ButtonProbe level;
    uitest::makeButton(e, canvas->gameObject(), "btnLevel3", {0, 0}, {100, 100}, level);
    UIBinding b = bind(*menu, "SetLevel", UIBinding::Arg::integer);
    b.intValue = 3;
    level.button->onClick.push_back(b);
    UIBinding s = bind(*menu, "OpenShop", UIBinding::Arg::text);
    s.stringValue = "vehicle";
    // Two bindings on one click run in the order in which they were added.
    level.button->onClick.push_back(s);

    tap(e, screenAt({50, 50}));
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"SetLevel 3", "OpenShop vehicle"}));
}

TEST_F(UiBindings, ArgumentOfTheWrongKindCallsNothing) {
    uitest::ButtonProbe btn;
    uitest::makeButton(e, canvas->gameObject(), "btn", {0, 0}, {100, 100}, btn);
    // SetLevel takes an int, so a boolean constant does not match and is not converted.
    UIBinding b = bind(*menu, "SetLevel", UIBinding::Arg::boolean);
    btn.button->onClick.push_back(b);
    tap(e, screenAt({50, 50}));
    EXPECT_TRUE(menu->calls.empty());
    EXPECT_EQ(btn.clicks, 1) << "code listeners still run";
}

TEST_F(UiBindings, TargetNamingAnotherComponentFindsTheMethodOnItsObject) {
    auto& other = menu->gameObject().addComponent<Other>();
    uitest::ButtonProbe btn;
    uitest::makeButton(e, canvas->gameObject(), "btn", {0, 0}, {100, 100}, btn);
    // Show is registered by LevelMenu, which sits on the same object as the target.
    btn.button->onClick.push_back(bind(other, "Show"));
    tap(e, screenAt({50, 50}));
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"Show"}));
}

TEST_F(UiBindings, DestroyedTargetIsSkipped) {
    uitest::ButtonProbe btn;
    uitest::makeButton(e, canvas->gameObject(), "btn", {0, 0}, {100, 100}, btn);
    btn.button->onClick.push_back(bind(*menu, "Show"));
    e.destroy(menu->gameObject());
    // Lets the destruction take effect before the tap. The binding stays in the button's list, and
    // menu no longer points to a live component.
    e.frame();
    tap(e, screenAt({50, 50}));
    EXPECT_EQ(btn.clicks, 1);
}

TEST_F(UiBindings, HoldButtonBindsPressAndRelease) {
    uitest::ButtonProbe run;
    uitest::makeButton(e, canvas->gameObject(), "btnRunGame", {0, 0}, {100, 100}, run);
    UIBinding down = bind(*menu, "SetSound", UIBinding::Arg::boolean);
    down.boolValue = true;
    // A copy, so that press and release differ in the constant alone.
    UIBinding up = down;
    up.boolValue = false;
    run.button->onPress.push_back(down);
    run.button->onRelease.push_back(up);
    // Pushing only queues the event; the engine handles it in the next frame.
    e.pointer().push({engine::PointerEvent::Kind::down, screenAt({50, 50}), 0});
    e.frame();
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"SetSound on"}));
    // A frame with the button held down and no new event; the exact list below shows that holding
    // adds no further call.
    e.frame();
    e.pointer().push({engine::PointerEvent::Kind::up, screenAt({50, 50}), 0});
    e.frame();
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"SetSound on", "SetSound off"}));
}

TEST_F(UiBindings, SliderPassesItsValue) {
    GameObject& go = e.createObject("SlideWall", &canvas->transform());
    uitest::placeRect(go, {100, 100}, {400, 40});
    go.addComponent<engine::UIImage>();
    auto& slider = go.addComponent<engine::UISlider>();
    slider.setRange(0, 2);
    GameObject& fill = e.createObject("fill", &go.transform());
    auto& fr = fill.addComponent<engine::UIRect>();
    // No size of its own, so the width measured below is just the share of the slider that the
    // fill covers.
    fr.sizeDelta = {};
    slider.fillRect = &fr;
    slider.onValueChanged.push_back(bind(*menu, "SlideWallValue"));
    std::vector<float> seen;
    slider.addListener([&](float v) { seen.push_back(v); });

    // The slider starts at x = 100 and is 400 wide, so x = 400 lies at 300 / 400 = 0.75, which in
    // the range 0 to 2 is 1.5.
    e.pointer().push({engine::PointerEvent::Kind::down, screenAt({400, 120}), 0});  // 3/4 along
    e.frame();
    EXPECT_FLOAT_EQ(slider.value(), 1.5f);
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"Slide " + std::to_string(1.5f)}));
    e.pointer().push({engine::PointerEvent::Kind::move, screenAt({0, 120}), 0});  // past the start
    // The release at the same place changes nothing, so listeners hear 0 once, from the move.
    e.pointer().push({engine::PointerEvent::Kind::up, screenAt({0, 120}), 0});
    e.frame();
    EXPECT_EQ(seen, (std::vector<float>{1.5f, 0.0f}));
    EXPECT_NEAR(fr.screenRect().w, 0.0f, 1e-3f);

    slider.setValueWithoutNotify(1.0f);
    // No frame runs after the change, so the layout is redone by hand. A value of 1 out of 2 fills
    // half of 400, that is 200.
    UiSystem::of(e).layout();
    EXPECT_NEAR(fr.screenRect().w, 200.0f, 1e-3f) << "the fill follows the value";
    EXPECT_EQ(seen.size(), 2u);
    // Above the range, so it is held at the maximum of 2.
    slider.setValue(5.0f);
    EXPECT_FLOAT_EQ(slider.value(), 2.0f);
    EXPECT_FALSE(e.input().click("SlideWall")) << "a slider is not pressed by name";
}

TEST_F(UiBindings, ToggleFlipsOnClickAndPassesItsState) {
    GameObject& go = e.createObject("ToggleWall", &canvas->transform());
    uitest::placeRect(go, {0, 0}, {50, 50});
    go.addComponent<engine::UIImage>();
    auto& toggle = go.addComponent<engine::UIToggle>();
    GameObject& check = e.createObject("CheckMark", &go.transform());
    auto& mark = check.addComponent<engine::UIImage>();
    toggle.graphic = &mark;
    // Gives the toggle a known starting state, so that the first click turns it on.
    toggle.setIsOnWithoutNotify(false);
    // With the automatic argument the method receives the new state, which is why one binding
    // reports both "on" and "off".
    toggle.onValueChanged.push_back(bind(*menu, "SetSound"));

    tap(e, screenAt({25, 25}));
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(mark.enabled());
    // A click by name flips the toggle just as the tap did, and takes effect at once, with no
    // frame in between.
    EXPECT_TRUE(e.input().click("ToggleWall"));
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(mark.enabled());
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"SetSound on", "SetSound off"}));
    // The toggle is off already.
    toggle.setIsOn(false);
    EXPECT_EQ(menu->calls.size(), 2u) << "no change, no call";
}

TEST_F(UiBindings, ClickByNameGoesThroughTheEngineInput) {
    uitest::ButtonProbe x;
    uitest::makeButton(e, canvas->gameObject(), "btnX", {0, 0}, {100, 100}, x);
    UIBinding b = bind(*menu, "SetLevel", UIBinding::Arg::integer);
    b.intValue = 7;
    x.button->onClick.push_back(b);
    // Between frames, as the input script plays.
    EXPECT_TRUE(e.input().click("btnX"));
    // Checked without running a frame, so the binding has to be called inside click() itself.
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"SetLevel 7"}));
    x.object->setActive(false);
    // An inactive button cannot be clicked by name: the result is false and neither the binding
    // nor the listener runs again.
    EXPECT_FALSE(e.input().click("btnX"));
    EXPECT_EQ(x.clicks, 1);
}

}  // namespace
