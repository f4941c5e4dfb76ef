/*
 * Builds live objects from prefab files and from other live objects, then checks where every kind
 * of reference ends up. Most tests start from one car template whose parts refer to each other by
 * id, in both directions, so no build order could resolve the references one object at a time.
 * References within the copied part must lead into the new copy, while assets and objects outside
 * it stay shared. The tests also cover when awake and start run, how parents and nested templates
 * affect placement, and what a failed build leaves behind.
 */
#include <gtest/gtest.h>

#include "asset_test_support.hpp"

namespace assets_test {
namespace {

using engine::DataError;
using engine::GameObject;
using engine::Vec3;

// A car with a wheel whose marker points at the body's marker, and a body that points back.
constexpr const char* kCar = R"({"format": 1, "objects": [{
    "id": 1, "name": "Car", "tag": "Player", "layer": 8, "position": [1, 2],
    "components": [{"type": "Everything", "fields": {
        "target": {"ref": 3}, "anchor": {"ref": 2}, "marker": {"ref": "3:Marker"},
        "data": "Data/Engine", "markers": [{"ref": "2:Marker"}, {"ref": "3:Marker"}]}}],
    "children": [
        {"id": 2, "name": "Wheel", "position": [0.5, -0.25, 0], "rotation": [0, 0, 90],
         "scale": [2, 2, 1],
         "components": [{"type": "Marker", "fields": {"value": 2, "partner": {"ref": "3:Marker"}}}]},
        {"id": 3, "name": "Body", "active": true,
         "components": [{"type": "Marker", "fields": {"value": 3, "partner": {"ref": "2:Marker"}}},
                        {"type": "Marker", "enabled": false, "fields": {"value": 4}}]},
        {"name": "Hidden", "active": false,
         "components": [{"type": "Marker", "fields": {"value": 5}}]}
    ]}]})";

// The constructor only puts text on disk. Nothing is loaded until a test asks for it, so tests can
// add or refer to further files first.
class InstantiateTest : public AssetTest {
protected:
    InstantiateTest() {
        // The car names this asset as Data/Engine: load paths start below Resources and leave off
        // the extension.
        write("Resources/Data/Engine.json",
              R"({"format": 1, "type": "TestData", "fields": {"power": 9}})");
        write("Resources/Car/Car.json", kCar);
    }

    GameObject& child(GameObject& o, const char* name) {
        engine::Transform* t = o.transform().find(name);
        EXPECT_TRUE(t) << name;
        return t->gameObject();
    }
};

TEST_F(InstantiateTest, BuildsTheHierarchyWithReferencesIntoTheCopy) {
    auto prefab = resources().load<engine::Prefab>("Car/Car");
    GameObject& a = resources().instantiate(*prefab);
    // A given position replaces the template's [1, 2] for the root alone; children keep their
    // local offsets.
    GameObject& b = resources().instantiate(*prefab, Vec3{10, 0, 0});

    EXPECT_EQ(a.name(), "Car(Clone)");
    EXPECT_EQ(a.tag(), "Player");
    EXPECT_EQ(a.layer(), 8);
    // The file gives two numbers, and the missing z is 0.
    EXPECT_EQ(a.transform().position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(b.transform().position(), (Vec3{10, 0, 0}));
    ASSERT_EQ(a.transform().childCount(), 3);
    GameObject& wheel = child(a, "Wheel");
    GameObject& body = child(a, "Body");
    EXPECT_EQ(wheel.transform().localPosition(), (Vec3{0.5f, -0.25f, 0}));
    // The angle is written in degrees but comes back through a quaternion, so it is compared with
    // a tolerance, while position and scale must match exactly.
    EXPECT_NEAR(wheel.transform().localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(wheel.transform().localScale(), (Vec3{2, 2, 1}));

    auto* e = a.getComponent<Everything>();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->target.get(), &body);
    EXPECT_EQ(e->anchor.get(), &wheel.transform());
    // Body has two Markers, with values 3 and 4. The reference 3:Marker names the object and the
    // type, and leads to the first of them.
    EXPECT_EQ(e->marker.get(), body.getComponent<Marker>());
    ASSERT_EQ(e->markers.size(), 2u);
    EXPECT_EQ(e->markers[0].get(), wheel.getComponent<Marker>());
    EXPECT_EQ(e->data->power, 9);
    // A second load gives the same pointer: data assets are shared between copies and not built
    // for each one.
    EXPECT_EQ(e->data.get(), resources().load<TestData>("Data/Engine").get());

    // The second copy points into itself, not into the first.
    auto* e2 = b.getComponent<Everything>();
    EXPECT_EQ(e2->target.get(), &child(b, "Body"));
    EXPECT_EQ(child(b, "Wheel").getComponent<Marker>()->partner.get(),
              child(b, "Body").getComponent<Marker>());

    auto markers = body.getComponents<Marker>();
    // Components keep their order in the file, so index 0 is the enabled marker and index 1 the
    // one written with enabled false.
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_TRUE(markers[0]->enabled());
    EXPECT_FALSE(markers[1]->enabled());
    EXPECT_FALSE(child(a, "Hidden").activeSelf());
}

TEST_F(InstantiateTest, EveryAwakeSeesAllFieldsAndPrecedesEveryStart) {
    auto prefab = resources().load<engine::Prefab>("Car/Car");
    GameObject& car = resources().instantiate(*prefab);
    Marker* wheel = child(car, "Wheel").getComponent<Marker>();
    Marker* body = child(car, "Body").getComponent<Marker>();
    // Wheel is built (and listed) before Body, yet its awake saw Body's value.
    EXPECT_EQ(wheel->partnerValueAtAwake, 3);
    // Body sees Wheel's 2 while Wheel saw Body's 3. As each refers to the other, this works only
    // if the whole tree is filled in before the first awake.
    EXPECT_EQ(body->partnerValueAtAwake, 2);
    Marker* hidden = child(car, "Hidden").getComponent<Marker>();
    EXPECT_FALSE(hidden->awoken);  // wakes when first activated

    // allAwakeAtStart is false until start sets it, so these checks have to follow a frame.
    engine_.frame();
    // Hidden is still asleep at this point; Marker's check allows that because its object is
    // inactive.
    EXPECT_TRUE(wheel->allAwakeAtStart);
    EXPECT_TRUE(body->allAwakeAtStart);
    // No frame runs between this call and the check, so activation itself has to wake the
    // component.
    child(car, "Hidden").setActive(true);
    EXPECT_TRUE(hidden->awoken);
}

TEST_F(InstantiateTest, UnderAParentTheTemplateValuesAreLocal) {
    GameObject& holder = engine_.createObject("Holder");
    holder.transform().setPosition({100, 0, 0});
    auto prefab = resources().load<engine::Prefab>("Car/Car");
    // The empty braces leave position and rotation to the template, and these then count as local
    // to the holder: 100 + 1 = 101 and 0 + 2 = 2.
    GameObject& local = resources().instantiate(*prefab, {}, {}, &holder.transform());
    EXPECT_EQ(local.transform().parent(), &holder.transform());
    EXPECT_EQ(local.transform().position(), (Vec3{101, 2, 0}));
    // A position passed by the caller is in world space even under a parent. The object stands at
    // x = 5 and not at 105, which makes its local x 5 - 100 = -95.
    GameObject& placed = resources().instantiate(*prefab, Vec3{5, 5, 0}, engine::Quat::fromZ(30),
                                                 &holder.transform());
    EXPECT_TRUE(engine::approximately(placed.transform().position(), Vec3{5, 5, 0}));
    EXPECT_NEAR(placed.transform().eulerAngles().z, 30.0f, 1e-3f);
}

TEST_F(InstantiateTest, NestedTemplatesAreBuiltWithTheirOverrides) {
    // This root has no name and is inactive, so the two uses below show both what an entry can
    // override and what it inherits.
    write("Resources/Wheel.json", R"({"format": 1, "objects": [{"id": 1, "active": false,
        "components": [{"type": "Marker", "fields": {"value": 7}}]}]})");
    // Ids belong to their own file: both roots use 1 without a clash. The reference 2:Marker names
    // the entry that places the nested template and finds the Marker that came from inside it.
    write("Resources/Bike.json", R"({"format": 1, "objects": [{"id": 1, "name": "Bike",
        "components": [{"type": "Marker", "fields": {"partner": {"ref": "2:Marker"}}}],
        "children": [{"id": 2, "prefab": "Wheel", "name": "Front", "position": [1, 0],
                      "active": true},
                     {"prefab": "Wheel"}]}]})");
    GameObject& bike = resources().instantiate(*resources().load<engine::Prefab>("Bike"));
    ASSERT_EQ(bike.transform().childCount(), 2);
    GameObject& front = bike.transform().child(0)->gameObject();
    GameObject& back = bike.transform().child(1)->gameObject();
    EXPECT_EQ(front.name(), "Front");
    EXPECT_EQ(back.name(), "Wheel");  // the template's root name, no "(Clone)"
    // Front overrides the template's inactive state, and back, which says nothing about it, stays
    // inactive.
    EXPECT_TRUE(front.activeSelf());
    EXPECT_FALSE(back.activeSelf());
    EXPECT_EQ(front.transform().localPosition(), (Vec3{1, 0, 0}));
    EXPECT_EQ(bike.getComponent<Marker>()->partner.get(), front.getComponent<Marker>());
    // The 7 is written in Wheel.json and was read during Bike's awake, so nested templates are
    // filled in before anything outside them wakes.
    EXPECT_EQ(bike.getComponent<Marker>()->partnerValueAtAwake, 7);
}

TEST_F(InstantiateTest, AFailedBuildLeavesNothingAwake) {
    // The good Marker stands before the component that fails, so it may already exist when the
    // error is thrown, and the test can see whether it was woken too early.
    write("Resources/Broken.json", R"({"format": 1, "objects": [{"name": "Broken",
        "components": [{"type": "Marker"}, {"type": "Everything", "fields": {"data": "Data/Bad"}}]}]})");
    write("Resources/Data/Bad.json",
          R"({"format": 1, "type": "TestData", "fields": {"power": "x"}})");
    auto prefab = resources().load<engine::Prefab>("Broken");  // the path exists; the asset is bad
    DataError e = errorOf([&] { resources().instantiate(*prefab); });
    // The error names the asset that holds the bad value and the place inside it, not the prefab
    // that referred to it.
    EXPECT_EQ(e.file(), "Resources/Data/Bad.json");
    EXPECT_EQ(e.pointer(), "/fields/power");
    // Partly built objects may still be found here, provided none has woken. Their removal is
    // checked only after the next frame.
    for (Marker* m : engine_.findObjectsOfType<Marker>(true)) {
        EXPECT_FALSE(m->awoken);
    }
    engine_.frame();
    EXPECT_EQ(engine_.find("Broken"), nullptr);
    EXPECT_TRUE(engine_.objects().empty());
}

TEST_F(InstantiateTest, CloningALiveObjectCopiesStateAndRedirectsInnerReferences) {
    GameObject& outside = engine_.createObject("Outside");
    auto& outsideMarker = outside.addComponent<Marker>();
    GameObject& car = resources().instantiate(*resources().load<engine::Prefab>("Car/Car"));
    // The live car is changed away from its template, so a copy rebuilt from the file would show:
    // count would be 0 instead of 12, and the wheel's value 2 instead of 20.
    car.transform().setPosition({3, 4, 0});
    car.transform().setRotation(engine::Quat::fromZ(33.3f));
    auto* e = car.getComponent<Everything>();
    e->count = 12;
    e->mood = Mood::angry;
    e->curve = engine::AnimationCurve::easeInOut(0, 0, 1, 5);
    // Adds a third entry, after the two from the file, that points at an object which is not part
    // of the car.
    e->markers.push_back(engine::Ref<Marker>(outsideMarker));
    child(car, "Wheel").getComponent<Marker>()->value = 20;
    child(car, "Wheel").transform().setLocalEulerAngles({0, 0, 12.345f});

    GameObject& copy = resources().instantiate(car);
    // The suffix is added to the name the source has now, and that is already Car(Clone).
    EXPECT_EQ(copy.name(), "Car(Clone)(Clone)");
    EXPECT_EQ(copy.transform().position(), car.transform().position());
    // Compared with == and not with approximately, so the rotation has to be carried over as it
    // is; going through degrees and back could change its last bits.
    EXPECT_EQ(copy.transform().rotation(), car.transform().rotation());
    EXPECT_EQ(child(copy, "Wheel").transform().localRotation(),
              child(car, "Wheel").transform().localRotation());
    auto* c = copy.getComponent<Everything>();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->count, 12);
    EXPECT_EQ(c->mood, Mood::angry);
    EXPECT_EQ(c->curve.evaluate(0.5f), e->curve.evaluate(0.5f));
    EXPECT_EQ(c->data.get(), e->data.get());
    EXPECT_EQ(c->target.get(), &child(copy, "Body"));
    EXPECT_EQ(c->anchor.get(), &child(copy, "Wheel").transform());
    ASSERT_EQ(c->markers.size(), 3u);
    // Index 1 was the file's 3:Marker. It has moved to the same marker in the copy, while the
    // entry added by hand after it still leads outside.
    EXPECT_EQ(c->markers[1].get(), child(copy, "Body").getComponents<Marker>()[0]);
    EXPECT_EQ(c->markers[2].get(), &outsideMarker);  // outside the copy: kept
    Marker* wheel = child(copy, "Wheel").getComponent<Marker>();
    EXPECT_EQ(wheel->value, 20);
    EXPECT_EQ(wheel->partner.get(), child(copy, "Body").getComponent<Marker>());
    // Body's value was not changed and is still 3. Reading it here shows that a clone, like a
    // prefab, is filled in completely before it wakes.
    EXPECT_EQ(wheel->partnerValueAtAwake, 3);
    auto bodyMarkers = child(copy, "Body").getComponents<Marker>();
    ASSERT_EQ(bodyMarkers.size(), 2u);
    EXPECT_FALSE(bodyMarkers[1]->enabled());
    EXPECT_FALSE(child(copy, "Hidden").activeSelf());

    // A copy of a child comes out at the top, where the original is in the world.
    GameObject& wheelCopy = resources().instantiate(child(car, "Wheel"));
    EXPECT_EQ(wheelCopy.transform().parent(), nullptr);
    // The wheel's local (0.5, -0.25) turned by 33.3 degrees around a car at (3, 4) comes to about
    // (3.56, 4.07). The copy has no parent, so this world position becomes its own, and the
    // arithmetic calls for a tolerance.
    EXPECT_TRUE(engine::approximately(wheelCopy.transform().position(),
                                      child(car, "Wheel").transform().position()));
    // Its partner lay outside the copied part: it still points at the original body.
    EXPECT_EQ(wheelCopy.getComponent<Marker>()->partner.get(),
              child(car, "Body").getComponent<Marker>());
}

}  // namespace
}  // namespace assets_test
