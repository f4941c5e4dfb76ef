// activeInHierarchy is remembered between structure changes; every change that can flip it
// must still be seen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../physics/physics_test_util.hpp"
#include "engine/engine.hpp"

namespace {

using engine::Engine;
using engine::GameObject;

// Holds references into one case's engine, so it must not outlive that engine. root holds mid, mid
// holds leaf, and other stands apart.
struct Tree {
    GameObject& root;
    GameObject& mid;
    GameObject& leaf;
    GameObject& other;
};

TEST(ActiveInHierarchy, FollowsEveryChangeAboveIt) {
    struct Case {
        std::string what;
        std::function<void(Tree&)> change;
        // What leaf should report after the change, whichever object was touched.
        bool leafActive;
    };
    const Case cases[] = {
        {"nothing", [](Tree&) {}, true},
        {"root off", [](Tree& t) { t.root.setActive(false); }, false},
        {"mid off", [](Tree& t) { t.mid.setActive(false); }, false},
        {"leaf off", [](Tree& t) { t.leaf.setActive(false); }, false},
        {"root off and on",
         [](Tree& t) {
             t.root.setActive(false);
             t.root.setActive(true);
         },
         true},
        {"moved under an inactive object",
         [](Tree& t) {
             t.other.setActive(false);
             t.leaf.transform().setParent(&t.other.transform());
         },
         false},
        {"moved out from under an inactive one",
         [](Tree& t) {
             t.mid.setActive(false);
             t.leaf.transform().setParent(nullptr);
         },
         true},
    };
    for (const Case& c : cases) {
        // A new engine for each case keeps one case's switches and moves from reaching the next.
        Engine e;
        using engine::test::makeObject;
        GameObject& root = makeObject(e, "root", {});
        GameObject& mid = makeObject(e, "mid", {}, &root.transform());
        GameObject& leaf = makeObject(e, "leaf", {}, &mid.transform());
        GameObject& other = makeObject(e, "other", {});
        Tree t{root, mid, leaf, other};
        // This call matters beyond its result: it makes the engine remember true, so a change that
        // failed to refresh the remembered value would show up in the next check. In the last
        // case, leaf loses its parent while mid is off, so only its own flag counts and the answer
        // stays true.
        EXPECT_TRUE(leaf.activeInHierarchy()) << c.what << ": asked before the change";
        c.change(t);
        EXPECT_EQ(leaf.activeInHierarchy(), c.leafActive) << c.what;
    }
}

}  // namespace
