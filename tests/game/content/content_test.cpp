// The shipped content: stickman, vehicle and arrow templates, the vehicle catalogue and LV0,
// loaded and simulated headless with the game's own types.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/anim_module.hpp"
#include "engine/assets/prefab.hpp"
#include "engine/assets/resources.hpp"
#include "engine/audio/sound_manager.hpp"
#include "engine/camera/camera_module.hpp"
#include "engine/engine.hpp"
#include "engine/particles/particle_module.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/pose2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/physics/wheel_joint2d.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_assets.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_types.hpp"
#include "game/core/cars_info_objects_able.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/core/player_skins_objects_able.hpp"
#include "game/game_types.hpp"
#include "game/ragdoll/player_controller.hpp"
#include "game/ragdoll/stickman_physics_controller.hpp"
#include "game/vehicles/crazy_motor.hpp"
#include "game/vehicles/motor_special_skill.hpp"
#include "game/vehicles/simple_car_controller.hpp"
#include "game/vehicles/tank_special_skill.hpp"
#include "support/game_engine_test.hpp"
#include "support/object_tree.hpp"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using game::CarsInfoObjectsAble;

// Loads the shipped prefabs, catalogue entries and scenes into a headless engine and checks them
// in two ways: by reading their authored values and by simulating them for a few seconds. The
// fixture spawns templates, lays a flat road and steps frames; the helpers identify stickman parts
// by their sprite and compare points in world space. Stickman and vehicle tests repeat for each
// listed template, while the others load a whole catalogue or open LV0. Stepping does not stop on
// an engine failure, so the simulated tests check for one before they trust what they measure.
const std::vector<std::string> kParts = {"head", "Neck", "body", "hip", "HL1", "HL2", "HR1",
                                         "HR2",  "LL1",  "LL2",  "LR1", "LR2", "IT1", "IT2"};
// These names serve both as catalogue entries under Car/Carinfo and as templates under
// Car/CarPrebs, so an entry and its template must share one name, spelled exactly as here.
const std::vector<std::string> kVehicles = {"Standart",   "MotorBike", "Tank",         "SportCar",
                                            "SUV",        "JeepCar",   "MonterStruck", "SuperMotor",
                                            "OptimusCar", "DarkCar"};

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// An angle in degrees folded into [-180, 180).
float signedAngle(float degrees) {
    // fmod keeps the sign of its input, hence the correction for negatives. 270 becomes 450, then
    // 90, then -90; -200 becomes -20, then 340, then 160. Exactly 180 gives -180.
    float a = std::fmod(degrees + 180.0f, 360.0f);
    return (a < 0.0f ? a + 360.0f : a) - 180.0f;
}

// The part a stickman object draws ("stickman_HL1" -> "HL1"); empty for other objects.
std::string partOf(const GameObject& o) {
    // The name comes from the sprite and not from the object, so renaming an object does not
    // matter but renaming a sprite does. An object that draws without having its own body is not a
    // part.
    auto* s = o.getComponent<engine::SpriteRenderer>();
    if (!s || !s->sprite() || !o.getComponent<engine::Rigidbody2D>()) {
        return {};
    }
    const std::string name = s->sprite()->name();
    const std::string prefix = "stickman_";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that does not scan the rest of the name.
    return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : std::string();
}

// The set-up of a real run: game types, sprites, sound, interface and camera.
class ContentTest : public test_support::GameEngineTest {
protected:
    // The path must name an existing prefab, since the loaded pointer is dereferenced at once.
    GameObject& spawn(const std::string& path) {
        auto prefab = engine_.resources().load<engine::Prefab>(path);
        return engine_.resources().instantiate(*prefab);
    }

    // A box 10 high centred at y -5 puts the surface at y 0, which the height checks rely on. It
    // is 400 wide around x 50, so it reaches from -150 to 250. Layer 8 is the one the limbs'
    // ground mask must contain.
    GameObject& road() {
        GameObject& g = engine_.createObject("Road");
        g.setLayer(8);
        g.transform().setPosition({50, -5, 0});
        auto& box = g.addComponent<engine::BoxCollider2D>();
        box.setSize({400, 10});
        box.setFriction(0.8f);
        return g;
    }

    // Time is counted as 60 frames per second and cut to whole frames: 0.1 gives 6 frames, 3.0
    // gives 180.
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            engine_.frame();
        }
    }

    // Switches off the game's drive components so that a test can drive the motors itself,
    // and puts the centre of mass where the drive train would.
    static void switchOffDriving(GameObject& car) {
        // The child's local position is used as it stands, so the marker has to be a direct offset
        // from the body. A vehicle without one keeps its present centre of mass.
        if (engine::Transform* com = car.transform().find("CenterOfMass")) {
            Vec3 p = com->localPosition();
            car.getComponent<engine::Rigidbody2D>()->setCenterOfMass({p.x, p.y});
        }
        // Components are matched by their registered type name and disabled, not removed. Left
        // enabled, they could overwrite the motor settings that the test makes.
        for (auto& c : car.components()) {
            std::string_view type = c->typeInfo().name;
            if (type == "SimpleCarController" || type == "WheelJointCarMovement") {
                c->setEnabled(false);
            }
        }
    }
};

// ---- stickman ----

class StickmanTemplate : public ContentTest, public ::testing::WithParamInterface<const char*> {};

// Sorts the objects of the tree by the part they draw, then checks each expected part with its
// body, colliders and hinges. Fourteen bodies need at least thirteen links to hang together, and a
// fourteenth link would close a loop.
TEST_P(StickmanTemplate, HasFourteenPartsOnThirteenHinges) {
    GameObject& root = spawn(GetParam());
    ASSERT_TRUE(engine_.failure().empty()) << engine_.failure();
    EXPECT_EQ(partOf(root), "body") << "the torso is the root";

    std::vector<GameObject*> all = test_support::objectTree(root);
    std::map<std::string, GameObject*> parts;
    for (GameObject* o : all) {
        std::string part = partOf(*o);
        if (!part.empty()) {
            // emplace refuses a name that is already present, so a second object drawing the same
            // part is reported here instead of silently replacing the first.
            EXPECT_TRUE(parts.emplace(part, o).second) << "two objects draw " << part;
        }
    }
    // Equal sizes, together with the lookup of each name below, mean that the parts are exactly
    // those in the list and no others.
    ASSERT_EQ(parts.size(), kParts.size());
    std::set<const engine::Rigidbody2D*> bodies;
    int hinges = 0;
    for (const std::string& name : kParts) {
        ASSERT_TRUE(parts.count(name)) << name;
        GameObject& p = *parts[name];
        SCOPED_TRACE(name);
        auto* rb = p.getComponent<engine::Rigidbody2D>();
        EXPECT_FLOAT_EQ(rb->mass(), 1.0f);
        EXPECT_FALSE(rb->useAutoMass());
        EXPECT_EQ(p.tag(), "Player");
        EXPECT_NE(p.layer(), 9);
        EXPECT_NE(p.layer(), 10);
        auto colliders = p.getComponents<engine::Collider2D>();
        ASSERT_FALSE(colliders.empty());
        for (auto* c : colliders) {
            EXPECT_FALSE(c->isTrigger());
        }
        // A set of bodies shows at the end that no two parts share one.
        bodies.insert(rb);
        for (auto* h : p.getComponents<engine::HingeJoint2D>()) {
            ++hinges;
            // Fatal because the connected body is dereferenced in the lines that follow.
            ASSERT_NE(h->connectedBody(), nullptr);
            EXPECT_NE(partOf(h->connectedBody()->gameObject()), "") << "hinged to another part";
            EXPECT_FALSE(h->autoConfigureConnectedAnchor());
            EXPECT_TRUE(h->useLimits());
            // The authored pose must lie inside the limits, or the joint snaps at once.
            EXPECT_LE(h->lowerAngle(), 0.0f);
            EXPECT_GE(h->upperAngle(), 0.0f);
            // With the two bounds above, this rules out limits of 0 to 0, a hinge that could not
            // turn at all.
            EXPECT_LT(h->lowerAngle(), h->upperAngle());
            // Both anchors on the same point: the art's joint table.
            Vec2 own = engine::transformPoint2D(p.transform(), h->anchor());
            Vec2 other =
                engine::transformPoint2D(h->connectedBody()->transform(), h->connectedAnchor());
            EXPECT_LT(distance(own, other), 0.005f);
        }
    }
    EXPECT_EQ(hinges, 13);
    EXPECT_EQ(bodies.size(), kParts.size());
}

// Drops the rider from a height of 3 and lets him lie for three seconds, then measures whether the
// joints still hold and where the torso ended up.
TEST_P(StickmanTemplate, HoldsTogetherWhenDroppedOnTheRoad) {
    road();
    GameObject& root = spawn(GetParam());
    root.transform().setPosition({30, 3, 0});
    run(3.0);
    ASSERT_TRUE(engine_.failure().empty()) << engine_.failure();
    auto hinges = root.getComponentsInChildren<engine::HingeJoint2D>();
    // A joint lost in the fall would be missing from this count, and the loop below would not
    // notice it.
    EXPECT_EQ(hinges.size(), 13u) << "no joint broke";
    for (auto* h : hinges) {
        SCOPED_TRACE(h->gameObject().name());
        Vec2 own = engine::transformPoint2D(h->transform(), h->anchor());
        Vec2 other =
            engine::transformPoint2D(h->connectedBody()->transform(), h->connectedAnchor());
        // Ten times the gap allowed for the authored pose, since joints give a little under load
        // and impact.
        EXPECT_LT(distance(own, other), 0.05f);
    }
    float y = root.transform().position().y;
    EXPECT_GT(y, -0.1f) << "stays on the road";
    EXPECT_LT(y, 1.0f) << "has fallen down";
}

// Both riders must pass the same two tests, so a change to the skeleton has to be made in both
// templates.
INSTANTIATE_TEST_SUITE_P(Riders, StickmanTemplate,
                         ::testing::Values("Prefabs/Stickman", "Prefabs/StickmanMotor"));

// ---- vehicles ----

class VehicleTemplate : public ContentTest, public ::testing::WithParamInterface<std::string> {};

// Runs in two stages: one second to settle, then three seconds with the motors on. The start
// position is read between them, so any shift while settling does not count as driving.
TEST_P(VehicleTemplate, DrivesRightOnItsMotorsWithWheelsAttached) {
    road();
    auto info = engine_.resources().load<CarsInfoObjectsAble>("Car/Carinfo/" + GetParam());
    GameObject& car = spawn("Car/CarPrebs/" + GetParam());
    switchOffDriving(car);
    auto wheels = car.getComponents<engine::WheelJoint2D>();
    // Fatal because with no wheels the loops below would check nothing and still pass.
    ASSERT_GE(wheels.size(), 2u);

    // Settles on its wheels.
    run(1.0);
    ASSERT_TRUE(engine_.failure().empty()) << engine_.failure();
    float x0 = car.transform().position().x;
    float restY = car.transform().position().y;
    EXPECT_GT(restY, 0.3f) << "the body rides on its wheels";

    // The force limit comes from the vehicle's own catalogue entry, so the test also shows that
    // the entry is strong enough to move its template.
    for (auto* w : wheels) {
        w->setMotor(-1500.0f, info->MaxMotorForce);
    }
    run(3.0);
    float x1 = car.transform().position().x;
    EXPECT_GT(x1 - x0, 8.0f) << "negative wheel speed drives right";
    // The angle is folded first so that a slight tilt to the other side passes: 350 degrees counts
    // as -10, not as a vehicle that has turned over.
    EXPECT_LT(std::abs(signedAngle(car.transform().eulerAngles().z)), 30.0f)
        << "stays on its wheels";
    for (auto* w : wheels) {
        ASSERT_NE(w->joint(), nullptr) << "wheel joint intact";
        Vec2 anchor = engine::transformPoint2D(car.transform(), w->anchor());
        // The wheel's local origin is its centre, so the distance below is how far the centre has
        // moved from the axle point on the body.
        Vec2 wheel = engine::transformPoint2D(w->connectedBody()->transform(), {0, 0});
        // The springs may travel, by up to three quarters of the tyre (0.3 m on the pickup).
        const auto* tyre =
            w->connectedBody()->gameObject().getComponent<engine::CircleCollider2D>();
        ASSERT_NE(tyre, nullptr);
        // The collider's radius is in the wheel's own units and needs the world scale. A world
        // radius of 0.4 allows 0.3 of travel.
        const float radius = tyre->radius() * w->connectedBody()->transform().lossyScale().x;
        EXPECT_LT(distance(anchor, wheel), 0.75f * radius) << "wheel stays on its axle";
    }
}

TEST_P(VehicleTemplate, CatalogueEntryMatchesItsTemplate) {
    auto info = engine_.resources().load<CarsInfoObjectsAble>("Car/Carinfo/" + GetParam());
    EXPECT_FALSE(info->id.empty());
    EXPECT_GT(info->PlayerForce, 0.0f) << "the stickman is thrown";
    // The same sign convention as the motor speed in the driving test, where a negative value
    // moves the vehicle right.
    EXPECT_LT(info->MaxFwdSpeed, 0.0f) << "forward is negative";
    EXPECT_LT(info->DameNormal1, info->DameNormal2);
    auto* loader = game::LoadFromResources::instance(engine_);
    ASSERT_NE(loader, nullptr);
    // The template is found from the entry alone, as the game does it, and must turn out to be the
    // one with the same name.
    auto prefab = loader->LoadPrefabsCarsByCarsInfo(*info);
    ASSERT_NE(prefab, nullptr) << "a template names the entry";
    EXPECT_EQ(prefab->name(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, VehicleTemplate, ::testing::ValuesIn(kVehicles));

TEST_F(ContentTest, CatalogueHasOneFreeStarterAndTheSpecialKinds) {
    auto cars = engine_.resources().loadAll<CarsInfoObjectsAble>("Car/Carinfo");
    std::map<std::string, std::shared_ptr<const CarsInfoObjectsAble>> byName;
    std::set<std::string> ids;
    for (auto& c : cars) {
        byName[c->name()] = c;
        EXPECT_TRUE(ids.insert(c->id).second) << "ids are unique: " << c->id;
        // Compares both ways: the starter must be free, and any other free vehicle fails.
        EXPECT_EQ(c->isFree, c->name() == "Standart") << c->name();
    }
    // Fatal because operator[] below would insert a null pointer for a missing name and then
    // dereference it.
    ASSERT_TRUE(byName.count("Standart") && byName.count("MotorBike") && byName.count("Tank"));
    EXPECT_EQ(byName["Standart"]->_CarInfo.bonusGoldPecent, 0);
    EXPECT_TRUE(byName["MotorBike"]->isMotor);
    EXPECT_TRUE(byName["Tank"]->isTank);
    EXPECT_FALSE(byName["Standart"]->isMotor || byName["Standart"]->isTank);
}

// Compares the flags of each entry with the components actually present on its template. Both
// directions count: a promised skill that is missing fails, and so does a skill that the entry
// does not mention.
TEST_F(ContentTest, OneVehiclePerKindWithTheSkillsItsEntryPromises) {
    auto cars = engine_.resources().loadAll<CarsInfoObjectsAble>("Car/Carinfo");
    std::set<game::VehicleType> kinds;
    for (auto& c : cars) {
        SCOPED_TRACE(c->name());
        EXPECT_TRUE(kinds.insert(c->VType).second) << "one entry per kind";
        GameObject& car = spawn("Car/CarPrebs/" + c->name());
        const bool nitro = car.getComponent<game::MotorSpecialSkill>() != nullptr;
        const bool cannon = car.getComponent<game::TankSpecialSkill>() != nullptr;
        EXPECT_EQ(nitro || cannon, c->isHaveSpecialSkill);
        // Together with the line above, a tank entry must also be flagged as having a special
        // skill.
        EXPECT_EQ(cannon, c->isTank);
        if (nitro) {
            // A burn below the vehicle's own rate would slow it down.
            EXPECT_GT(c->ForceSpecialSkillAccelerationRate, c->AccelerationRate);
            EXPECT_GT(c->timeBonusForce, 0.0f);
        }
        EXPECT_EQ(car.getComponent<game::CrazyMotor>() != nullptr, c->isMotor);
        if (c->isFree) {
            EXPECT_EQ(c->_CarInfo.Prices, 0);
        } else {
            EXPECT_GT(c->_CarInfo.Prices, 0);
        }
        for (int stat :
             {c->_CarInfo.Mass, c->_CarInfo.Supension, c->_CarInfo.power, c->_CarInfo.speed}) {
            EXPECT_TRUE(stat >= 2 && stat <= 9) << stat;
        }
        engine_.destroy(car);
    }
    // Duplicates were refused above, so ten kinds here also mean ten different entries, none of
    // them left at None.
    EXPECT_EQ(kinds.size(), 10u);
    EXPECT_EQ(kinds.count(game::VehicleType::None), 0u);
}

TEST_F(ContentTest, OneOutfitPerSkinKindEachDressingEveryPart) {
    auto skins = engine_.resources().loadAll<game::PlayerSkinsObjectsAble>("skins");
    std::set<game::StickmanSkinsEnums> links;
    int free = 0;
    for (auto& s : skins) {
        SCOPED_TRACE(s->object_key);
        free += s->isFree ? 1 : 0;
        // The free outfit and the templates are left out of the kind and price checks, but still
        // have to carry pictures and dress every part.
        if (!s->isFree && !s->isTempPlate) {
            EXPECT_TRUE(links.insert(s->Link).second) << "one outfit per kind";
            EXPECT_GT(s->price, 0);
        }
        EXPECT_TRUE(s->icon && s->Banner);
        // A set, so that a component listed twice counts once and cannot hide a missing one among
        // the fourteen.
        std::set<game::PlayerComponentID> dressed;
        for (const game::SkinsCpn& part : s->Cpn) {
            EXPECT_TRUE(part.SpriteCpn) << static_cast<int>(part.Component);
            dressed.insert(part.Component);
        }
        EXPECT_EQ(dressed.size(), 14u);
    }
    EXPECT_EQ(free, 1);
    // Counts the kinds of priced outfits only; adding an outfit of a new kind means raising this
    // number.
    EXPECT_EQ(links.size(), 7u);
    EXPECT_EQ(links.count(game::StickmanSkinsEnums::none), 0u);
}

// ---- arrow ----

TEST_F(ContentTest, ArrowTemplateHasASwingingChildPointingRight) {
    // The order of children matters here: the arm's child 0 is taken as the tip and child 1 as the
    // drawing.
    GameObject& arrow = spawn("Prefabs/Arrow");
    ASSERT_EQ(arrow.transform().childCount(), 1);
    engine::Transform* arm = arrow.transform().child(0);
    ASSERT_EQ(arm->childCount(), 2);
    // The drawing is a child of the arm, drawn large; the tip keeps the arm's own scale.
    engine::Transform* art = arm->child(1);
    auto* drawn = art->gameObject().getComponent<engine::SpriteRenderer>();
    ASSERT_NE(drawn, nullptr);
    ASSERT_NE(drawn->sprite(), nullptr);
    EXPECT_GE(drawn->sprite()->worldSize().x * art->lossyScale().x, 2.5f)
        << "the arrow is drawn at least 2.5 m long";
    float angle = arm->eulerAngles().z;
    EXPECT_GT(angle, 1.0f);
    EXPECT_LT(angle, 89.0f) << "starts inside its swing";
    // Both points are object origins in world space. With the arm between 1 and 89 degrees, the
    // tip must lie to the right of the pivot and above it.
    Vec2 tip = engine::transformPoint2D(*arm->child(0), {0, 0});
    Vec2 pivot = engine::transformPoint2D(*arm, {0, 0});
    EXPECT_GT(tip.x, pivot.x);
    EXPECT_GT(tip.y, pivot.y);
}

// ---- LV0 ----

TEST_F(ContentTest, LevelZeroIsBuildIndexThreeWithItsBridge) {
    // Pins the order of the scene list; inserting a scene before LV0 would shift its index and
    // fail here.
    EXPECT_EQ(engine_.scenes().buildIndexOf("MainGamePlay"), 0);
    EXPECT_EQ(engine_.scenes().buildIndexOf("Loading"), 1);
    EXPECT_EQ(engine_.scenes().buildIndexOf("SelectMap"), 2);
    EXPECT_EQ(engine_.scenes().buildIndexOf("LV0"), 3);
    engine_.scenes().switchNow("LV0");
    // Six frames, enough to let the level start before its objects are looked up.
    run(0.1);
    ASSERT_TRUE(engine_.failure().empty()) << engine_.failure();

    GameObject* bridge = engine_.findWithTag("Bridge");
    ASSERT_NE(bridge, nullptr);
    EXPECT_NEAR(bridge->transform().position().x, 60.0f, 1e-3f) << "distances count from x 60";
    GameObject* wall = engine_.findWithTag("WALL");
    GameObject* zone = engine_.findWithTag("OUTCAR2");
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(zone, nullptr);
    ASSERT_NE(engine_.findWithTag("MainCamera"), nullptr);
    // A zone that was solid would stop the vehicle instead of noticing it, so the collider must be
    // a trigger.
    auto* trigger = zone->getComponent<engine::Collider2D>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger());
    // The launch zone ends at the wall's face, so that the thrown stickman leaves it there.
    EXPECT_NEAR(trigger->bounds().max.x, wall->getComponent<engine::Collider2D>()->bounds().min.x,
                0.3f);
    // The wall rises about a hood's height above the top of the deck: the vehicle hits it, the
    // seated stickman flies over it.
    float deckTop = bridge->getComponent<engine::Collider2D>()->bounds().max.y;
    // World bounds are compared, so moving or scaling either the bridge or the wall changes the
    // step between them, which must stay between 0.8 and 1.6.
    float wallTop = wall->getComponent<engine::Collider2D>()->bounds().max.y;
    EXPECT_GT(deckTop, 3.0f);
    EXPECT_GT(wallTop - deckTop, 0.8f);
    EXPECT_LT(wallTop - deckTop, 1.6f);
}

// The pit shows earth inside, not sky: a shaded earth wall stands behind its whole hole, from
// its floor up to the road, drawn behind the ground tiles.
TEST_F(ContentTest, LevelZeroPitIsEarthInside) {
    // The hole's edges and floor in world units; they repeat the level's layout and must be
    // changed along with it.
    constexpr float kFrom = 175.0f, kTo = 185.0f, kFloor = -3.0f;
    engine_.scenes().switchNow("LV0");
    run(0.1);
    ASSERT_TRUE(engine_.failure().empty()) << engine_.failure();
    GameObject* back = engine_.find("PitBack");
    ASSERT_NE(back, nullptr);
    auto* sr = back->getComponent<engine::SpriteRenderer>();
    ASSERT_NE(sr, nullptr);
    ASSERT_NE(sr->sprite(), nullptr);
    const engine::Vec2 size = sr->sprite()->worldSize();
    const engine::Vec3 scale = back->transform().lossyScale();
    const engine::Vec3 topLeft = back->transform().position();  // the tile's pivot
    // The pivot is the top left corner, so the sprite extends right by its scaled width and down
    // by its scaled height. Starting at (175, 0), it has to be at least 10 wide and 3 high.
    EXPECT_LE(topLeft.x, kFrom + 1e-3f);
    EXPECT_GE(topLeft.x + size.x * scale.x, kTo - 1e-3f);
    EXPECT_GE(topLeft.y, -1e-3f) << "reaches the road";
    EXPECT_LE(topLeft.y - size.y * scale.y, kFloor + 1e-3f) << "reaches the floor";
    EXPECT_LT(sr->sortingOrder(), -15) << "behind every ground tile";
    EXPECT_LT(sr->color().r, 1.0f) << "in shade";
}

// Opens the level with no choice stored beforehand and gives it one second, so that the checks see
// a vehicle at rest and not one still dropping onto its springs.
TEST_F(ContentTest, LevelZeroSeatsTheStickmanInTheFreeCar) {
    engine_.scenes().switchNow("LV0");
    run(1.0);
    ASSERT_TRUE(engine_.failure().empty()) << engine_.failure();
    auto cars = engine_.findObjectsOfType<game::SimpleCarController>();
    auto players = engine_.findObjectsOfType<game::PlayerController>();
    // Fatal, as the first element of both lists is used below; a count of one also catches a
    // second vehicle or rider spawned by mistake.
    ASSERT_EQ(cars.size(), 1u);
    ASSERT_EQ(players.size(), 1u);
    ASSERT_NE(cars[0]->MyCarInfo.get(), nullptr);
    // The id is written in lower case, unlike the entry's name "Standart", so the two cannot be
    // used in place of each other.
    EXPECT_EQ(cars[0]->MyCarInfo->id, "standart") << "a fresh store plays the free car";
    GameObject& car = cars[0]->gameObject();
    GameObject& player = players[0]->gameObject();
    // Settled on its wheels at the start line, the stickman still in his seat.
    EXPECT_GT(car.transform().position().y, 0.4f);
    EXPECT_LT(std::abs(car.transform().position().x - 20.0f), 0.5f);
    engine::Transform* seat = car.transform().find("SeatPoint");
    ASSERT_NE(seat, nullptr);
    EXPECT_LT(distance(engine::transformPoint2D(*seat, {0, 0}),
                       engine::transformPoint2D(player.transform(), {0, 0})),
              0.15f);
    // Too few hinges would mean a broken limb or a hand that has let go; more would mean that he
    // is held by something else as well.
    EXPECT_EQ(player.getComponentsInChildren<engine::HingeJoint2D>().size(), 13u + 2u)
        << "the body hinges and one grip per hand";
    // A limb touching the wall at the crash must not count as standing on the ground, or the
    // launch is skipped; the road must count.
    GameObject* wall = engine_.findWithTag("WALL");
    ASSERT_NE(wall, nullptr);
    for (auto* limb : player.getComponentsInChildren<game::StickmanPhysicsController>()) {
        // A layer number becomes a single bit of the mask: layer 8 is 1 << 8, or 256. The wall's
        // bit must be clear and the road's bit set, so the two can never share a layer.
        EXPECT_EQ(limb->groundedLayerMask & (1 << wall->layer()), 0);
        EXPECT_NE(limb->groundedLayerMask & (1 << 8), 0);
    }
}

}  // namespace
