// The engine calls per-frame and physics hooks only on components whose type overrides them;
// these check that skipping the others loses no call.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../physics/physics_test_util.hpp"
#include "engine/engine.hpp"

namespace {

using engine::Component;
using engine::Engine;
using engine::GameObject;
namespace Hook = engine::Hook;

using Journal = std::vector<std::string>;

class Counter : public Component {
    RAGDRIVE_TYPE(Counter, Component)
public:
    Journal* journal = nullptr;
    std::string name;
    void fixedUpdate() override { note("fixed"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }

protected:
    void note(const char* hook) {
        if (journal) {
            journal->push_back(name + "." + hook);
        }
    }
};

// Overrides nothing itself: inherits Counter's hooks.
class QuietCounter : public Counter {
    RAGDRIVE_TYPE(QuietCounter, Counter)
};

class OnlyLate : public Component {
    RAGDRIVE_TYPE(OnlyLate, Component)
public:
    int late = 0;
    void lateUpdate() override { ++late; }
};

// No type information of its own: its hooks come from the type it was added as.
struct Unregistered : Component {
    int updates = 0;
    void update() override { ++updates; }
};

TEST(HookLists, TypesSayWhichHooksTheyOverride) {
    EXPECT_EQ(Counter::staticType().hooks, Hook::fixedUpdate | Hook::update | Hook::lateUpdate);
    EXPECT_EQ(QuietCounter::staticType().hooks, Counter::staticType().hooks);
    EXPECT_EQ(OnlyLate::staticType().hooks, Hook::lateUpdate);
    EXPECT_EQ(engine::test::CallbackLog::staticType().hooks, ~0u)
        << "a type without its own information cannot say";
    Engine e;
    GameObject& o = e.createObject();
    EXPECT_EQ(o.addComponent<Unregistered>().hooks(), Hook::update);
    EXPECT_EQ(o.addComponent<engine::test::CallbackLog>().hooks() & Hook::update, 0u);
}

TEST(HookLists, OverriddenHooksAreCalledInScriptOrderAndOthersNot) {
    Engine e;
    Journal j;
    GameObject& o = e.createObject();
    auto& a = o.addComponent<Counter>();
    a.journal = &j;
    a.name = "a";
    auto& late = o.addComponent<OnlyLate>();
    auto& b = o.addComponent<QuietCounter>();
    b.journal = &j;
    b.name = "b";
    auto& u = o.addComponent<Unregistered>();
    e.frame();
    std::vector<std::string> updates;
    for (const std::string& s : j) {
        if (s.ends_with(".update")) {
            updates.push_back(s);
        }
    }
    EXPECT_EQ(updates, (std::vector<std::string>{"a.update", "b.update"}));
    EXPECT_EQ(late.late, 1);
    EXPECT_EQ(u.updates, 1);
}

// Adds a component to another object from inside an update.
class Spawner : public Component {
    RAGDRIVE_TYPE(Spawner, Component)
public:
    Journal* journal = nullptr;
    GameObject* target = nullptr;
    Component* enableLater = nullptr;
    int frame = 0;
    void update() override {
        if (++frame != 2) {
            return;
        }
        auto& c = target->addComponent<Counter>();
        c.journal = journal;
        c.name = "added";
        if (enableLater) {
            enableLater->setEnabled(true);
        }
    }
};

TEST(HookLists, ComponentsAddedOrEnabledMidFrameGetTheirNextHooks) {
    Engine e;
    Journal j;
    GameObject& host = e.createObject("host");
    GameObject& target = e.createObject("target");
    auto& sleeper = target.addComponent<Counter>();
    sleeper.journal = &j;
    sleeper.name = "enabled";
    sleeper.setEnabled(false);
    auto& s = host.addComponent<Spawner>();
    s.journal = &j;
    s.target = &target;
    s.enableLater = &sleeper;
    e.frame();
    e.frame();  // both join during the update pass: they start next frame
    EXPECT_EQ(std::count(j.begin(), j.end(), "added.update"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "enabled.update"), 0);
    e.frame();
    for (const char* who : {"added", "enabled"}) {
        std::string name(who);
        EXPECT_EQ(std::count(j.begin(), j.end(), name + ".update"), 1) << who;
        EXPECT_EQ(std::count(j.begin(), j.end(), name + ".late"), 1) << who;
    }
}

// Handles collision enter only.
class EnterOnly : public Component {
    RAGDRIVE_TYPE(EnterOnly, Component)
public:
    int enters = 0;
    void onCollisionEnter(const engine::Collision2D&) override { ++enters; }
};

TEST(HookLists, ContactEventsReachEveryHandler) {
    using namespace engine::test;
    Engine e;
    GameObject& ground = makeGround(e);
    auto& groundEnter = ground.addComponent<EnterOnly>();
    GameObject& root = makeObject(e, "root", {0.0f, 3.0f});
    root.addComponent<engine::Rigidbody2D>();
    auto& rootLog = root.addComponent<CallbackLog>();
    auto& rootEnter = root.addComponent<EnterOnly>();
    GameObject& foot = makeObject(e, "foot", {0.0f, 2.0f}, &root.transform());
    foot.addComponent<engine::BoxCollider2D>();
    auto& footEnter = foot.addComponent<EnterOnly>();
    runFor(e, 2.0f);
    EXPECT_EQ(groundEnter.enters, 1);
    EXPECT_EQ(rootEnter.enters, 1);
    EXPECT_EQ(footEnter.enters, 1);
    EXPECT_EQ(rootLog.count("collisionEnter"), 1);
    EXPECT_GT(rootLog.count("collisionStay"), 10) << "the body's object hears the stays";
    root.transform().setPosition({0.0f, 10.0f, 0.0f});
    runFor(e, 0.1f);
    EXPECT_EQ(rootLog.count("collisionExit"), 1);
}

// Handles collision stays only.
class StayOnly : public Component {
    RAGDRIVE_TYPE(StayOnly, Component)
public:
    int stays = 0;
    void onCollisionStay(const engine::Collision2D&) override { ++stays; }
};

// Stays are made only for pairs with a listener: one on either side, or on a body's object
// above a child collider, is enough.
TEST(HookLists, StaysReachAListenerOnAnySide) {
    using namespace engine::test;
    for (int where = 0; where < 3; ++where) {
        Engine e;
        GameObject& ground = makeGround(e);
        GameObject& root = makeObject(e, "root", {0.0f, 3.0f});
        root.addComponent<engine::Rigidbody2D>();
        GameObject& foot = makeObject(e, "foot", {0.0f, 2.0f}, &root.transform());
        foot.addComponent<engine::BoxCollider2D>();
        foot.addComponent<EnterOnly>();  // a handler of another hook changes nothing
        GameObject* listener[] = {&ground, &root, &foot};
        auto& stay = listener[where]->addComponent<StayOnly>();
        runFor(e, 2.0f);
        EXPECT_GT(stay.stays, 10) << listener[where]->name();
    }
}

// An object's hook set follows its components: a stay listener added while the pair already
// touches hears the next step, and one destroyed leaves nothing for the sweep to deliver to.
TEST(HookLists, AListenerAddedOrRemovedMidContactIsHeardOrDropped) {
    using namespace engine::test;
    Engine e;
    makeGround(e);
    GameObject& box = makeObject(e, "box", {0.0f, 0.5f});
    box.addComponent<engine::Rigidbody2D>();
    box.addComponent<engine::BoxCollider2D>();
    runFor(e, 0.5f);
    EXPECT_FALSE(box.anyHandles(Hook::collisionStay));
    auto& stay = box.addComponent<StayOnly>();
    EXPECT_TRUE(box.anyHandles(Hook::collisionStay));
    runFor(e, 0.1f);
    EXPECT_GT(stay.stays, 0) << "added while touching";
    e.destroy(stay);
    runFor(e, 0.1f);
    EXPECT_FALSE(box.anyHandles(Hook::collisionStay)) << "swept with its component";
}

}  // namespace
