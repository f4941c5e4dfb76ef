/*
 * Covers the physics types as the scene loader meets them, along with some general behaviour of
 * bodies and the world. One part looks types up by name and writes their fields through a
 * FieldVisitor before the components awake, then checks that the body and joint were built from
 * those values. The rest checks steps without time, repeatable results, capsule mass and bounds,
 * and switching a body's type while running.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/capsule_collider2d.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/scene/field_visitor.hpp"
#include "engine/scene/type_registry.hpp"
#include "physics_test_util.hpp"

namespace engine::test {
namespace {

TEST(PhysicsTypes, ConcreteTypesAreCreatableByNameAndBasesAreNot) {
    TypeRegistry registry;
    registerPhysicsTypes(registry);
    for (const char* name :
         {"Rigidbody2D", "BoxCollider2D", "CircleCollider2D", "CapsuleCollider2D",
          "PolygonCollider2D", "EdgeCollider2D", "HingeJoint2D", "WheelJoint2D", "FixedJoint2D",
          "DistanceJoint2D", "PointEffector2D", "AreaEffector2D", "BuoyancyEffector2D"}) {
        const TypeInfo* t = registry.find(name);
        // Stops here when the type is missing, because the next line reads through the pointer.
        ASSERT_NE(t, nullptr) << name;
        EXPECT_TRUE(static_cast<bool>(t->createComponent)) << name;
    }
    // The bases are registered all the same, without a way to create them, so that isA can relate
    // a concrete type to its base.
    for (const char* name : {"Collider2D", "Joint2D", "AnchoredJoint2D", "Effector2D"}) {
        const TypeInfo* t = registry.find(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_FALSE(static_cast<bool>(t->createComponent)) << name;
    }
    EXPECT_TRUE(registry.find("HingeJoint2D")->isA(*registry.find("Joint2D")));
}

// Sets a few fields by name, the way scene data does before a component awakes.
class SetFields final : public FieldVisitor {
public:
    // Fields whose names are not matched keep the value they came with, in this and the other
    // overloads.
    void field(std::string_view name, bool& v) override {
        if (name == "useMotor" || name == "isTrigger") {
            v = true;
        }
    }
    void field(std::string_view name, int&) override { (void)name; }
    void field(std::string_view name, float& v) override {
        if (name == "mass") {
            v = 3.0f;
        } else if (name == "motorSpeed") {
            v = 45.0f;
        } else if (name == "gravityScale") {
            v = 0.0f;
        }
    }
    void field(std::string_view, std::string&) override {}
    void field(std::string_view name, Vec2& v) override {
        if (name == "velocity") {
            v = {2.0f, 0.0f};
        }
    }
    void field(std::string_view, Vec3&) override {}
    void field(std::string_view, Color&) override {}
    void enumField(std::string_view name, int& v, const EnumInfo& info) override {
        if (name == "bodyType") {
            // Dereferenced without a check, so the enum must have a value named kinematic.
            v = *info.valueOf("kinematic");
        }
    }
    void objectRef(std::string_view, RefBase&, const RefKind&) override {}
    void assetRef(std::string_view, AssetRefBase&, const AssetKind&) override {}
    void record(std::string_view, void*, const TypeInfo&) override {}
    void list(std::string_view, ListAccess&) override {}
};

// Walks the field table of the component's type. Each field passes itself to the visitor, which
// ends up in the overload for its type.
void setFields(Component& c) {
    SetFields v;
    c.typeInfo().forEachField([&](const FieldInfo& f) { f.visit(&c, v); });
}

TEST(PhysicsTypes, FieldsLoadedBeforeAwakeShapeTheBody) {
    Engine e;
    GameObject& go = e.createObject("loaded");
    Rigidbody2D* rb = nullptr;
    HingeJoint2D* hinge = nullptr;
    {
        // While the batch lives the new components do not awake, so fields can be set before a
        // physics body exists. The end of this block lets them awake, and the body and joint are
        // then made from the fields.
        Engine::Batch batch(e);
        rb = &go.addComponent<Rigidbody2D>();
        go.addComponent<BoxCollider2D>();
        hinge = &go.addComponent<HingeJoint2D>();
        setFields(*rb);
        setFields(*hinge);
        EXPECT_EQ(rb->body(), nullptr);
    }
    ASSERT_NE(rb->body(), nullptr);
    EXPECT_EQ(rb->bodyType(), BodyType2D::kinematic);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_NEAR(rb->mass(), 3.0f, 1e-5f);  // kept for when it turns dynamic
    EXPECT_EQ(rb->velocity(), (Vec2{2.0f, 0.0f}));
    EXPECT_TRUE(hinge->useMotor());
    EXPECT_NE(hinge->joint(), nullptr);
    rb->setBodyType(BodyType2D::dynamic);
    EXPECT_NEAR(rb->mass(), 3.0f, 1e-5f);
}

TEST(Physics, StepsOfNoTimeDoNothing) {
    Engine e;
    Rigidbody2D& box = makeBox(e, "box", {0.0f, 5.0f});
    box.setVelocity({1.0f, 0.0f});
    // NaN compares false with everything, so a test such as dt <= 0 alone would let it through.
    for (float dt : {0.0f, -0.02f, std::nanf("")}) {
        e.physics().step(dt);
    }
    // Compared exactly, since even a tiny step would move the box or add gravity to its velocity.
    EXPECT_EQ(box.position(), (Vec2{0.0f, 5.0f}));
    EXPECT_EQ(box.velocity(), (Vec2{1.0f, 0.0f}));
}

// Builds the scene twice in separate engines and compares the floats exactly, so any dependence on
// addresses, leftover state or unordered iteration can show up as a difference.
TEST(Physics, SameSceneSameResult) {
    auto run = [] {
        Engine e;
        makeGround(e);
        std::vector<Rigidbody2D*> boxes;
        for (int i = 0; i < 12; ++i) {
            // Neighbours are offset by up to 0.6 in x and spin at different rates, so the pile
            // topples and makes many contacts for the solver to order.
            boxes.push_back(&makeBox(e, "box" + std::to_string(i),
                                     {0.3f * static_cast<float>(i % 3), 1.0f + i}));
            boxes.back()->setAngularVelocity(10.0f * static_cast<float>(i));
        }
        runFor(e, 3.0f);
        std::vector<float> out;
        for (Rigidbody2D* b : boxes) {
            out.push_back(b->position().x);
            out.push_back(b->position().y);
            out.push_back(b->rotation());
        }
        return out;
    };
    EXPECT_EQ(run(), run());
}

TEST(Colliders, CapsuleHasTheMassAndBoundsOfItsOutline) {
    Engine e;
    GameObject& go = makeObject(e, "pill", {0.0f, 0.0f});
    auto& rb = go.addComponent<Rigidbody2D>();
    // The mass now follows the collider's area, which lets the checks below read the capsule's
    // shape from it.
    rb.setUseAutoMass(true);
    auto& capsule = go.addComponent<CapsuleCollider2D>();
    capsule.setSize({1.0f, 3.0f});
    const float pi = 3.14159265f;
    EXPECT_NEAR(rb.mass(), pi * 0.25f + 1.0f * 2.0f, 0.01f);  // two half discs and a 1 x 2 box
    EXPECT_NEAR(rb.centerOfMass().y, 0.0f, 1e-4f);
    EXPECT_NEAR(capsule.bounds().size().y, 3.0f, 0.03f);
    // Changing the direction does not swap the size. Along x the capsule is 1 long, too short for
    // its height of 3, and shrinks to a circle of diameter 1 with area pi / 4, about 0.785.
    capsule.setDirection(CapsuleDirection2D::horizontal);
    EXPECT_NEAR(capsule.bounds().size().x, 1.0f, 0.03f);  // short along x: a circle
    EXPECT_NEAR(rb.mass(), pi * 0.25f, 0.01f);
}

TEST(Bodies, BodyTypeChangesAtRunTime) {
    Engine e;
    Rigidbody2D& box = makeBox(e, "box", {0.0f, 10.0f});
    runFor(e, 0.5f);
    box.setBodyType(BodyType2D::kinematic);
    // Drops the speed gained in the fall, about 4.9, which a kinematic body would otherwise keep
    // and drift on with.
    box.setVelocity({});
    float y = box.position().y;
    runFor(e, 0.5f);
    EXPECT_EQ(box.position().y, y);  // no gravity on a kinematic body
    box.setIsKinematic(false);
    runFor(e, 0.5f);
    // Half a second of fall from rest covers about 1.2, so 0.5 shows clearly that gravity acts
    // again.
    EXPECT_LT(box.position().y, y - 0.5f);
}

}  // namespace
}  // namespace engine::test
