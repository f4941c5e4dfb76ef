/*
 * Checks when components receive their hooks and how long objects live, across activation,
 * destruction and scene switches, and then how transforms combine. Most lifecycle tests attach a
 * Probe that appends to a journal, drive the engine with frame(), and compare positions in that
 * journal. Awake and enable come as soon as a component is added to an active object, start waits
 * for a frame, and destruction waits for the end of one. Ref handles are used wherever an object
 * may be gone by the time it is examined.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace {

using engine::Component;
using engine::Engine;
using engine::GameObject;

// Writes every hook it receives into a shared journal as "<name>.<hook>".
class Probe : public Component {
    RAGDRIVE_TYPE(Probe, Component)
public:
    // Lets a test add a Probe only as something to search for. Its journal stays null, so its
    // hooks record nothing.
    Probe() = default;
    Probe(std::vector<std::string>* journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* hook) {
        if (journal_) {
            journal_->push_back(name_ + "." + hook);
        }
    }
    // Borrowed, not owned. Destroy hooks still write through it while the engine is torn down.
    std::vector<std::string>* journal_ = nullptr;
    std::string name_;
};

// Gives the first occurrence, or j.size() when the entry is missing. A missing entry thus counts
// as later than every present one, and comparing with j.size() tests for absence.
size_t indexOf(const std::vector<std::string>& j, const std::string& s) {
    for (size_t i = 0; i < j.size(); ++i) {
        if (j[i] == s) {
            return i;
        }
    }
    return j.size();
}

TEST(Lifecycle, LoadedSceneAwakesEverythingBeforeAnyStart) {
    std::vector<std::string> j;  // outlives the engine, whose teardown still reports
    Engine e;
    e.scenes().setBuildList({"A"});
    e.scenes().registerScene("A", [&](Engine& en) {
        for (const char* n : {"a", "b", "c"}) {
            en.createObject(n).addComponent<Probe>(&j, n);
        }
    });
    e.scenes().switchNow("A");
    e.frame();
    // The latest of the three awakes. If even one is missing, the maximum becomes j.size() and the
    // assertion below fails.
    size_t lastAwake =
        std::max({indexOf(j, "a.awake"), indexOf(j, "b.awake"), indexOf(j, "c.awake")});
    size_t firstStart =
        std::min({indexOf(j, "a.start"), indexOf(j, "b.start"), indexOf(j, "c.start")});
    ASSERT_LT(lastAwake, j.size());
    ASSERT_LT(firstStart, j.size());
    EXPECT_LT(lastAwake, firstStart);
    EXPECT_LT(indexOf(j, "a.start"), indexOf(j, "a.update"));
}

TEST(Lifecycle, AwakeRunsInsideAddOutsideABatch) {
    std::vector<std::string> j;  // outlives the engine, whose teardown still reports
    Engine e;
    e.createObject("x").addComponent<Probe>(&j, "x");
    // Checked before any frame, which shows that both hooks ran inside addComponent itself.
    EXPECT_EQ(j, (std::vector<std::string>{"x.awake", "x.enable"}));
    e.frame();
    EXPECT_EQ(j, (std::vector<std::string>{"x.awake", "x.enable", "x.start", "x.update"}));
}

TEST(Lifecycle, InactiveObjectWakesWhenFirstActivated) {
    std::vector<std::string> j;  // outlives the engine, whose teardown still reports
    Engine e;
    GameObject& parent = e.createObject("parent");
    parent.setActive(false);
    // The child's own flag is on, but its parent is off, so it is not active in the hierarchy and
    // its awake is held back.
    GameObject& child = e.createObject("child", &parent.transform());
    child.addComponent<Probe>(&j, "child");
    e.frame();
    EXPECT_TRUE(j.empty());
    parent.setActive(true);
    // setActive wakes the child before returning; only start is left for the next frame.
    EXPECT_EQ(j, (std::vector<std::string>{"child.awake", "child.enable"}));
    e.frame();
    // Start must come directly before the first update. Here the journal holds awake, enable,
    // start, update, so the indices are 2 and 3.
    EXPECT_EQ(indexOf(j, "child.start") + 1, indexOf(j, "child.update"));
}

TEST(Lifecycle, DisabledComponentSkipsUpdatesAndStartWaits) {
    std::vector<std::string> j;  // outlives the engine, whose teardown still reports
    Engine e;
    auto& p = e.createObject("x").addComponent<Probe>(&j, "x");
    p.setEnabled(false);
    e.frame();
    EXPECT_EQ(indexOf(j, "x.start"), j.size());
    // Disable was recorded by setEnabled, and it is still the last entry after a full frame, so
    // that frame called no hook on the component.
    EXPECT_EQ(j.back(), "x.disable");
    p.setEnabled(true);
    e.frame();
    EXPECT_LT(indexOf(j, "x.start"), indexOf(j, "x.update"));
}

TEST(Lifecycle, DestroyIsDeferredAndHandlesReadNullAfterwards) {
    std::vector<std::string> j;  // outlives the engine, whose teardown still reports
    Engine e;
    GameObject& go = e.createObject("x");
    GameObject& child = e.createObject("child", &go.transform());
    auto& probe = child.addComponent<Probe>(&j, "child");
    // A plain reference would dangle once the object is destroyed; a Ref can still be asked and
    // then reads as null.
    engine::Ref<GameObject> ref(go);
    engine::Ref<Probe> childProbe(probe);
    e.frame();
    e.destroy(go);
    EXPECT_TRUE(ref) << "still alive until the end of the frame";
    // The destroy hook is deferred together with the object, so nothing has been recorded yet.
    EXPECT_EQ(indexOf(j, "child.destroy"), j.size());
    e.frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childProbe) << "children go with their parent";
    EXPECT_LT(indexOf(j, "child.disable"), indexOf(j, "child.destroy"));
    EXPECT_EQ(e.find("child"), nullptr);
}

TEST(Lifecycle, DelayedDestroyWaitsScaledTime) {
    Engine e;
    GameObject& go = e.createObject("x");
    engine::Ref<GameObject> ref(go);
    e.destroy(go, 0.5f);
    // Set after the destroy call, so the delay must follow the time scale as it is while waiting,
    // not as it was when requested.
    e.time().setTimeScale(0.5f);
    for (int i = 0; i < 55; ++i) {  // 0.92 s real = 0.46 s scaled
        e.frame();
    }
    EXPECT_TRUE(ref);
    // Ten more frames make 65, about 1.08 s real or 0.54 s scaled, which is past the 0.5 s delay.
    // Counted in real time, the object would already have gone after some 30 frames.
    for (int i = 0; i < 10; ++i) {
        e.frame();
    }
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    std::vector<std::string> j;  // outlives the engine, whose teardown still reports
    Engine e;
    GameObject& go = e.createObject("x");
    auto& probe = go.addComponent<Probe>(&j, "x");
    engine::Ref<Probe> ref(probe);
    // Passing the component rather than its object removes only that component.
    e.destroy(probe);
    e.frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go.getComponent<Probe>(), nullptr);
    EXPECT_TRUE(go.alive());
}

TEST(Lifecycle, PersistentObjectsSurviveASceneSwitch) {
    Engine e;
    e.scenes().setBuildList({"A", "B"});
    e.scenes().registerScene("A", [](Engine& en) { en.createObject("sceneA"); });
    e.scenes().registerScene("B", [](Engine& en) { en.createObject("sceneB"); });
    e.scenes().switchNow("A");
    // Created while A is active, so only the call below keeps it from going with A. Its child is
    // never marked and survives through its parent.
    GameObject& kept = e.createObject("kept");
    GameObject& keptChild = e.createObject("keptChild", &kept.transform());
    e.dontDestroyOnLoad(kept);
    engine::Ref<GameObject> a(e.find("sceneA"));
    ASSERT_TRUE(a);
    ASSERT_TRUE(e.scenes().loadScene("B"));
    EXPECT_TRUE(a) << "the switch waits for the end of the frame";
    e.frame();
    EXPECT_FALSE(a);
    EXPECT_NE(e.find("kept"), nullptr);
    EXPECT_NE(e.find("keptChild"), nullptr);
    EXPECT_NE(e.find("sceneB"), nullptr);
    EXPECT_EQ(e.scenes().activeSceneName(), "B");
    EXPECT_EQ(e.scenes().activeSceneIndex(), 1);

    // Leaving a kept parent brings the object back into the active scene.
    keptChild.transform().setParent(nullptr);
    // keptChild now belongs to B, so leaving B destroys it, while kept stays.
    e.scenes().loadScene("A");
    e.frame();
    EXPECT_NE(e.find("kept"), nullptr);
    EXPECT_EQ(e.find("keptChild"), nullptr);
}

TEST(Lifecycle, UnknownSceneIsRefused) {
    Engine e;
    e.scenes().setBuildList({"A"});
    EXPECT_FALSE(e.scenes().loadScene("Nope"));
    // The build list has one entry, so 7 is out of range. The refusals show as false or a null
    // operation, not as exceptions.
    EXPECT_FALSE(e.scenes().loadScene(7));
    EXPECT_EQ(e.scenes().loadSceneAsync("Nope"), nullptr);
}

TEST(Lifecycle, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    Engine e;
    e.scenes().setBuildList({"A", "B"});
    e.scenes().registerScene("A", [](Engine&) {});
    e.scenes().registerScene("B", [](Engine& en) { en.createObject("inB"); });
    e.scenes().switchNow("A");
    auto op = e.scenes().loadSceneAsync("B");
    ASSERT_TRUE(op);
    // Set before the first frame, so that no frame can activate the scene before the hold is in
    // place.
    op->allowSceneActivation = false;
    for (int i = 0; i < 10; ++i) {
        e.frame();
    }
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(e.scenes().activeSceneName(), "A");
    op->allowSceneActivation = true;
    // With the loading already done, a single frame is enough to activate B and finish the
    // operation.
    e.frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(e.scenes().activeSceneName(), "B");
    EXPECT_NE(e.find("inB"), nullptr);
}

TEST(Lifecycle, FindsSeeActiveObjectsInCreationOrder) {
    Engine e;
    GameObject& a = e.createObject("a");
    a.setTag("Player");
    GameObject& b = e.createObject("b");
    b.setTag("Player");
    GameObject& c = e.createObject("c");
    c.setTag("Player");
    // Switched off after tagging: b keeps its tag but drops out of both searches, leaving a and c
    // in the order they were created.
    b.setActive(false);
    auto tagged = e.findGameObjectsWithTag("Player");
    ASSERT_EQ(tagged.size(), 2u);
    EXPECT_EQ(tagged[0], &a);
    EXPECT_EQ(tagged[1], &c);
    EXPECT_EQ(e.find("b"), nullptr);
}

TEST(Lifecycle, GetComponentInChildrenAndParents) {
    Engine e;
    GameObject& root = e.createObject("root");
    GameObject& mid = e.createObject("mid", &root.transform());
    GameObject& leaf = e.createObject("leaf", &mid.transform());
    auto& p = mid.addComponent<Probe>();
    EXPECT_EQ(root.getComponentInChildren<Probe>(), &p);
    EXPECT_EQ(leaf.getComponentInParent<Probe>(), &p);
    EXPECT_EQ(mid.getComponentInParent<Probe>(), &p) << "self counts";
    mid.setActive(false);
    // The same component is hidden from a plain search once its object is off, and passing true
    // brings it back.
    EXPECT_EQ(root.getComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<Probe>(true), &p);
}

}  // namespace

namespace {

// The scale sits two levels above the child, with a plain parent between, so 1 becomes 2 only if
// scales pass through every level. Turning the parent by 90 degrees takes (1, 0) to (0, 1), and
// the grandparent's scale then makes it (0, 2).
TEST(TransformTest, AncestorScalesApplyAllTheWayDown) {
    engine::Engine e;
    auto& grand = e.createObject("grand");
    grand.transform().setLocalScale({2, 2, 1});
    auto& parent = e.createObject("parent", &grand.transform());
    auto& child = e.createObject("child", &parent.transform());
    child.transform().setLocalPosition({1, 0, 0});
    EXPECT_NEAR(child.transform().position().x, 2.0f, 1e-5f);
    parent.transform().setLocalRotation(engine::Quat::fromZ(90.0f));
    engine::Vec3 p = child.transform().position();
    EXPECT_NEAR(p.x, 0.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    // Undoes scale and rotation together, so the world point (0, 2) returns to the child's local
    // (1, 0).
    engine::Vec3 back = parent.transform().inverseTransformPoint(p);
    EXPECT_NEAR(back.x, 1.0f, 1e-5f);
    EXPECT_NEAR(back.y, 0.0f, 1e-5f);
    // A world position has to be converted back through both ancestors: (4, 4) halves to (2, 2)
    // and turns by -90 degrees to a local (2, -2).
    child.transform().setPosition({4, 4, 0});
    EXPECT_NEAR(child.transform().position().x, 4.0f, 1e-5f);
    EXPECT_NEAR(child.transform().position().y, 4.0f, 1e-5f);
}

}  // namespace
