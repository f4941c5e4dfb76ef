// The engine keeps the objects tagged "MainCamera" between structure changes; every change that
// can alter the answer must drop what it kept.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace {

using engine::Engine;
using engine::GameObject;

// One way to alter the answer. When apply runs, cam is a tagged root object and other is an
// untagged child of "parent", so a case can change either of them or the parent. The name also
// becomes the suffix of the test's name.
struct Change {
    const char* name;
    std::function<void(Engine&, GameObject& cam, GameObject& other)> apply;
};

class MainCameraCache : public testing::TestWithParam<Change> {};

TEST_P(MainCameraCache, FollowsEveryChange) {
    Engine e;
    GameObject& parent = e.createObject("parent");
    GameObject& cam = e.createObject("cam");
    cam.setTag("MainCamera");
    GameObject& other = e.createObject("other", &parent.transform());
    // This comparison also makes the engine keep an answer before the change. Without it, the
    // lookup after the change would be the first one and could not be stale.
    ASSERT_EQ(e.mainCameraObjects(), e.findGameObjectsWithTag("MainCamera"));
    GetParam().apply(e, cam, other);
    EXPECT_EQ(e.mainCameraObjects(), e.findGameObjectsWithTag("MainCamera"));
    e.frame();
    EXPECT_EQ(e.mainCameraObjects(), e.findGameObjectsWithTag("MainCamera"));
}

INSTANTIATE_TEST_SUITE_P(
    Engine, MainCameraCache,
    testing::Values(
        Change{"tag_removed", [](Engine&, GameObject& cam, GameObject&) { cam.setTag("x"); }},
        Change{"tag_added", [](Engine&, GameObject&, GameObject& o) { o.setTag("MainCamera"); }},
        Change{"deactivated", [](Engine&, GameObject& cam, GameObject&) { cam.setActive(false); }},
        Change{"parent_deactivated",
               [](Engine&, GameObject& cam, GameObject& o) {
                   // No lookup comes between these three steps, so the comparison sees their joint
                   // result: other has the tag under an inactive parent, and cam has lost it.
                   o.setTag("MainCamera");
                   o.transform().parent()->gameObject().setActive(false);
                   cam.setTag("Untagged");
               }},
        Change{"moved_under_inactive",
               [](Engine& e, GameObject& cam, GameObject&) {
                   // Made inactive before cam moves in, so cam's own active flag and tag never
                   // change; only its place in the tree does.
                   GameObject& off = e.createObject("off");
                   off.setActive(false);
                   cam.transform().setParent(&off.transform(), false);
               }},
        Change{"destroyed", [](Engine& e, GameObject& cam, GameObject&) { e.destroy(cam); }},
        Change{"new_object", [](Engine& e, GameObject&,
                                GameObject&) { e.createObject("second").setTag("MainCamera"); }}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

}  // namespace
