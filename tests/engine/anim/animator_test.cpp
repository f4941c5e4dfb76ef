/*
 * Tests the animator by its visible effects: events called, states entered, values written to
 * child objects, and errors raised for bad data. Most controllers are parsed from inline JSON; one
 * is loaded as an asset. Time moves in two ways: whole engine frames, counted as 60 to the second,
 * or a direct advance call where an exact step matters. Receiver and TintProbe record what the
 * animator did, and the tests compare those records.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/anim_module.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/tintable.hpp"
#include "engine/assets/resources.hpp"
#include "engine/engine.hpp"

namespace {

using engine::Animator;
using engine::AnimatorController;
using engine::Color;
using engine::Component;
using engine::Engine;
using engine::GameObject;
using engine::Json;

// Counts the calls animation events make by name.
class Receiver : public Component {
    RAGDRIVE_TYPE(Receiver, Component)
public:
    static void reflect(engine::TypeBuilder& b) {
        // Events look methods up by these strings, so the JSON has to use them and not the C++
        // names.
        b.method("Ping", &Receiver::ping)
            .method("Count", &Receiver::count)
            .method("DisableAnimator", &Receiver::disableAnimator);
    }
    void ping() { ++pings; }
    void count(int n) { counts.push_back(n); }
    void disableAnimator() {
        ++disables;
        // The result is used directly, so the receiver must sit on the same object as the
        // Animator.
        getComponent<Animator>()->setEnabled(false);
    }
    int pings = 0;
    int disables = 0;
    std::vector<int> counts;
};

// Gives colour and sprite tracks a target and keeps the last value set for each.
class TintProbe : public Component, public engine::Tintable {
    RAGDRIVE_TYPE(TintProbe, Component)
public:
    void setAnimatedColor(Color c) override { color = c; }
    void setAnimatedSprite(const std::string& s) override { sprite = s; }
    Color color{0, 0, 0, 0};
    std::string sprite;
};

// The file name is only a label passed to the parser; the data comes from the string.
std::shared_ptr<const AnimatorController> controller(const char* json) {
    return std::make_shared<AnimatorController>(
        AnimatorController::fromJson(Json::parse(json), "test.json"));
}

// One state of length 1 with one event, so an event time reads both as seconds and as a fraction
// of the pass.
std::string oneState(bool loop, float eventTime, const char* function = "Ping") {
    return R"({"states": [{"name": "A", "length": 1, "loop": )" +
           std::string(loop ? "true" : "false") + R"(, "events": [{"time": )" +
           std::to_string(eventTime) + R"(, "function": ")" + function + R"("}]}]})";
}

// Each test gets a fresh engine with one object carrying both the receiver and the animator. The
// raw pointers refer to objects created by `e` and are of use only while it lives.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        e.addModule(std::make_unique<engine::AnimationModule>(e));
        object = &e.createObject("Panel");
        receiver = &object->addComponent<Receiver>();
        animator = &object->addComponent<Animator>();
    }
    void seconds(float s) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not
        // lose one: 0.1 seconds is 6 frames, 0.4 is 24.
        for (int i = 0, n = static_cast<int>(s * 60.0f + 0.5f); i < n; ++i) {
            e.frame();
        }
    }

    Engine e;
    GameObject* object = nullptr;
    Receiver* receiver = nullptr;
    Animator* animator = nullptr;
};

// One row of the event table; `calls` is the expected number of Ping calls after `seconds`.
struct EventCase {
    bool loop;
    float eventTime;
    float seconds;
    int calls;
};
// GoogleTest finds this by argument lookup and uses it to describe a failing parameter instead of
// dumping its bytes, so it must stay in the namespace of EventCase.
void PrintTo(const EventCase& c, std::ostream* os) {
    *os << (c.loop ? "loop" : "once") << " event at " << c.eventTime << " over " << c.seconds
        << " s";
}

// AnimatorTest already derives from Test, so only the parameter interface is added here.
class AnimatorEvents : public AnimatorTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnimatorEvents, CallsTheMethodOncePerPass) {
    const EventCase& c = GetParam();
    animator->setController(controller(oneState(c.loop, c.eventTime).c_str()));
    seconds(c.seconds);
    EXPECT_EQ(receiver->pings, c.calls);
}

// The looping rows end half a second away from the nearest event, so a frame of rounding cannot
// change their count. The last row stops at 0.4, before its event at 0.5.
INSTANTIATE_TEST_SUITE_P(Passes, AnimatorEvents,
                         ::testing::Values(EventCase{true, 0.5f, 3.0f, 3},   // 0.5, 1.5, 2.5
                                           EventCase{true, 0.0f, 2.5f, 3},   // 0, 1, 2
                                           EventCase{true, 1.0f, 2.5f, 2},   // 1, 2
                                           EventCase{false, 1.0f, 3.0f, 1},  // at the end, once
                                           EventCase{false, 0.0f, 3.0f, 1},  // at the start
                                           EventCase{false, 0.5f, 0.4f, 0}));

TEST_F(AnimatorTest, ALongStepStillCallsOncePerPassCrossed) {
    animator->setController(controller(oneState(true, 0.5f).c_str()));
    animator->advance(2.75f);  // passes 0, 1 and 2 each reach 0.5
    EXPECT_EQ(receiver->pings, 3);
    // A step of zero crosses no event time, so the count must not move.
    animator->advance(0.0f);
    EXPECT_EQ(receiver->pings, 3);
}

TEST_F(AnimatorTest, EventPassesItsConstantArgument) {
    animator->setController(controller(R"({"states": [{"name": "A", "length": 1, "events": [
        {"time": 0.25, "function": "Count", "argType": "int", "intArg": 7}]}]})"));
    seconds(0.5f);
    // Comparing the whole list checks the value and also that the event came exactly once.
    EXPECT_EQ(receiver->counts, (std::vector<int>{7}));
}

TEST_F(AnimatorTest, EventThatDisablesTheAnimatorStopsItCleanly) {
    // Both events are due at the same time, with the disabling one listed first. Zero pings shows
    // that the rest of that step's events are dropped, and the 3 seconds leave room for later
    // passes that must not happen either.
    animator->setController(controller(R"({"states": [{"name": "A", "length": 1, "loop": true,
        "events": [{"time": 0.5, "function": "DisableAnimator"},
                   {"time": 0.5, "function": "Ping"}]}]})"));
    seconds(3.0f);
    EXPECT_EQ(receiver->disables, 1);
    EXPECT_EQ(receiver->pings, 0);
    EXPECT_FALSE(animator->enabled());
}

// Shared by the parameter tests. Idle leaves for Run on the trigger and for Open while the bool is
// set; Run goes back by itself when it has played through. The empty "from" of the last transition
// lets it start in any state.
const char* kScore = R"({
    "parameters": [
        {"name": "run", "type": "trigger"},
        {"name": "lockcanopen", "type": "bool"},
        {"name": "stage", "type": "int"}
    ],
    "states": [
        {"name": "Idle", "length": 1, "loop": true},
        {"name": "Run", "length": 0.5, "loop": false},
        {"name": "Open", "length": 1, "loop": true},
        {"name": "Far", "length": 1, "loop": true}
    ],
    "transitions": [
        {"from": "Idle", "to": "Run", "conditions": [{"parameter": "run", "mode": "if"}]},
        {"from": "Run", "to": "Idle", "hasExitTime": true, "exitTime": 1},
        {"from": "Idle", "to": "Open", "conditions": [{"parameter": "lockcanopen", "mode": "if"}]},
        {"from": "Open", "to": "Idle", "conditions": [{"parameter": "lockcanopen", "mode": "ifNot"}]},
        {"from": "", "to": "Far", "conditions": [{"parameter": "stage", "mode": "greater", "threshold": 2}]}
    ]
})";

TEST_F(AnimatorTest, TriggerFiresOneTransitionAndIsConsumed) {
    animator->setController(controller(kScore));
    seconds(0.1f);
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->setTrigger("run");
    seconds(1.0f / 60.0f);
    EXPECT_EQ(animator->currentState(), "Run");
    // A trigger still set here would send Idle straight back to Run later in the test.
    EXPECT_FALSE(animator->getBool("run"));
    seconds(0.6f);  // Run ends, back by exit time, and the trigger does not fire again
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
    animator->setController(controller(kScore));
    animator->setTrigger("run");
    // No frame runs between setting and resetting, so the trigger is gone before the frames below
    // can act on it.
    animator->resetTrigger("run");
    seconds(0.5f);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, BoolAndIntConditionsAndAnyStateTransitions) {
    animator->setController(controller(kScore));
    animator->setBool("lockcanopen", true);
    seconds(0.1f);
    EXPECT_EQ(animator->currentState(), "Open");
    animator->setBool("lockcanopen", false);
    seconds(0.1f);
    EXPECT_EQ(animator->currentState(), "Idle");
    // "greater" is strict: 2 does not pass the threshold of 2, while 3 does.
    animator->setInteger("stage", 2);
    seconds(0.1f);
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->setInteger("stage", 3);
    seconds(0.1f);
    EXPECT_EQ(animator->currentState(), "Far");
    seconds(0.5f);  // an any-state transition does not restart its own target
    // About 0.6 seconds of Far have played by now. The stage condition still holds, so a restart
    // on every frame would keep the time near 0.
    EXPECT_GT(animator->normalizedTime(), 0.5f);
}

TEST_F(AnimatorTest, UnknownParameterIsIgnored) {
    animator->setController(controller(kScore));
    animator->setTrigger("nope");
    animator->setBool("run", true);  // a trigger is not a bool
    // Shorter than the 0.5 seconds of Run, so a transition taken by mistake would still show as
    // Run.
    seconds(0.2f);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, TracksDriveChildrenByPath) {
    GameObject& arm = e.createObject("Arm", &object->transform());
    GameObject& hand = e.createObject("Hand", &arm.transform());
    GameObject& light = e.createObject("Light", &object->transform());
    auto& tint = hand.addComponent<TintProbe>();
    // Paths start at the animator's own object, which makes Arm/Hand its grandchild. The track for
    // Missing has no target and must not disturb the others.
    animator->setController(controller(R"({"states": [{"name": "A", "length": 1, "loop": false,
        "tracks": [
            {"path": "Arm", "property": "position", "keys": [
                {"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [10, 0, 0]}]},
            {"path": "Arm/Hand", "property": "color", "keys": [
                {"time": 0, "color": [1, 1, 1, 0]}, {"time": 1, "color": [1, 1, 1, 2]}]},
            {"path": "Arm/Hand", "property": "sprite", "keys": [
                {"time": 0, "sprite": "a"}, {"time": 0.75, "sprite": "b"}]},
            {"path": "Light", "property": "active", "keys": [
                {"time": 0, "on": true}, {"time": 0.4, "on": false}]},
            {"path": "Missing", "property": "scale", "keys": [{"time": 0, "value": [2, 2, 1]}]}
        ]}]})"));
    // Halfway through, position and alpha are interpolated to 5 and 1. Sprite and active tracks
    // step instead: "b" is not due until 0.75, while the light went off at 0.4.
    seconds(0.5f);
    EXPECT_NEAR(arm.transform().localPosition().x, 5.0f, 0.1f);
    EXPECT_NEAR(tint.color.a, 1.0f, 0.02f);  // unclamped on the way to 2
    EXPECT_EQ(tint.sprite, "a");
    EXPECT_FALSE(light.activeSelf());
    // At 1.5 seconds the state, which does not loop, is past its end and holds its last keys.
    seconds(1.0f);
    EXPECT_FLOAT_EQ(arm.transform().localPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(tint.color.a, 2.0f);
    EXPECT_EQ(tint.sprite, "b");
}

TEST_F(AnimatorTest, TransitionWithADurationBlendsSharedTracks) {
    GameObject& arm = e.createObject("Arm", &object->transform());
    animator->setController(controller(R"({
        "parameters": [{"name": "go", "type": "trigger"}],
        "states": [
            {"name": "A", "length": 1, "tracks": [{"path": "Arm", "property": "position",
                "keys": [{"time": 0, "value": [0, 0, 0]}]}]},
            {"name": "B", "length": 1, "tracks": [{"path": "Arm", "property": "position",
                "keys": [{"time": 0, "value": [10, 0, 0]}]}]}
        ],
        "transitions": [{"from": "A", "to": "B", "duration": 0.5,
                         "conditions": [{"parameter": "go", "mode": "if"}]}]
    })"));
    animator->advance(0.1f);
    animator->setTrigger("go");
    // A zero step is enough to take the transition. The new state is reported at once, though the
    // blend still has weight 0 and the arm stays at A's position.
    animator->advance(0.0f);
    EXPECT_EQ(animator->currentState(), "B");
    EXPECT_TRUE(animator->inTransition());
    EXPECT_FLOAT_EQ(arm.transform().localPosition().x, 0.0f);
    // 0.25 of the 0.5 second blend gives weight 0.5, so the arm is halfway between 0 and 10.
    animator->advance(0.25f);
    EXPECT_NEAR(arm.transform().localPosition().x, 5.0f, 1e-4f);
    animator->advance(0.25f);
    EXPECT_FALSE(animator->inTransition());
    EXPECT_FLOAT_EQ(arm.transform().localPosition().x, 10.0f);
}

TEST_F(AnimatorTest, ReEnablingStartsOverFromTheDefaultState) {
    animator->setController(controller(kScore));
    animator->setBool("lockcanopen", true);
    seconds(0.1f);
    // Stops the test unless Open was reached, as finding Idle afterwards would otherwise prove
    // nothing.
    ASSERT_EQ(animator->currentState(), "Open");
    animator->setEnabled(false);
    // No frame follows, so switching off and on must itself have reset both the state and the
    // parameters.
    animator->setEnabled(true);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FALSE(animator->getBool("lockcanopen"));
}

TEST_F(AnimatorTest, FrameRateQuantisesSampling) {
    GameObject& arm = e.createObject("Arm", &object->transform());
    animator->setController(controller(R"({"states": [{"name": "A", "length": 1, "loop": false,
        "tracks": [{"path": "Arm", "property": "position", "keys": [
                {"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [10, 0, 0]}]}]}]})"));
    // Four samples a second put sampling times 0.25 apart. 0.4 is taken down to 0.25, giving 2.5;
    // without the steps it would be 4, and rounding to the nearest would give 5.
    animator->setFrameRate(4.0f);
    animator->advance(0.4f);
    EXPECT_FLOAT_EQ(arm.transform().localPosition().x, 2.5f);
}

TEST(AnimatorControllerData, LoadsThroughResourcesAsADataAsset) {
    engine::EngineConfig cfg;
    // Puts the asset root at the test's own data folder, where the load below looks for
    // Anim/Blink.
    cfg.assetRoot = std::filesystem::path(RAGDRIVE_SOURCE_DIR) / "tests/engine/anim/data";
    Engine e(cfg);
    engine::AnimationModule::install(e);
    auto blink = e.resources().load<AnimatorController>("Anim/Blink");
    ASSERT_TRUE(blink);
    GameObject& g = e.createObject("Star");
    auto& receiver = g.addComponent<Receiver>();
    auto& animator = g.addComponent<Animator>();
    animator.setController(blink);
    // 15 frames are a quarter of a second at 60 to the second.
    for (int i = 0; i < 15; ++i) {
        e.frame();
    }
    EXPECT_NEAR(g.transform().localScale().x, 1.1f, 0.01f);
    animator.setTrigger("run");
    // Long enough for the triggered state to play, call Ping once and return to Idle.
    for (int i = 0; i < 60; ++i) {
        e.frame();
    }
    EXPECT_EQ(receiver.pings, 1);
    EXPECT_EQ(animator.currentState(), "Idle");
}

TEST(AnimatorControllerData, BrokenReferencesNameTheirPlace) {
    struct Case {
        const char* json;
        const char* pointer;
    };
    // Each row breaks one rule: an undefined target state, an undeclared parameter, a bool mode on
    // an int, a repeated state name and a number where a bool belongs. For the repeated name the
    // pointer leads to the second entry. The pointers begin with /fields although the JSON here
    // has no such level.
    const Case cases[] = {
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})",
         "/fields/transitions/0/to"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [
            {"parameter": "x"}]}]})",
         "/fields/transitions/0/conditions/0/parameter"},
        {R"({"parameters": [{"name": "n", "type": "int"}], "states": [{"name": "A"}],
            "transitions": [{"to": "A", "conditions": [{"parameter": "n", "mode": "if"}]}]})",
         "/fields/transitions/0/conditions/0/mode"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "/fields/states/1/name"},
        {R"({"states": [{"name": "A", "loop": 3}]})", "/fields/states/0/loop"},
    };
    for (const Case& c : cases) {
        try {
            AnimatorController::fromJson(Json::parse(c.json), "Anim/x.json");
            // Reached only if the broken data was accepted. The failure is not fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const engine::DataError& err) {
            EXPECT_EQ(err.pointer(), c.pointer) << err.what();
            EXPECT_EQ(err.file(), "Anim/x.json");
        }
    }
}

}  // namespace
