// The vehicles' pictures: each vehicle draws its own sprites, and every sprite sits on the
// collider it stands for (pieces over their colliders, wheels the size of their tyres).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/prefab.hpp"
#include "engine/assets/resources.hpp"
#include "engine/engine.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/physics/pose2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/cars_info_objects_able.hpp"
#include "support/game_engine_test.hpp"
#include "support/object_tree.hpp"

namespace {

using engine::GameObject;
using engine::Vec2;

// The names double as template file names under Car/CarPrebs, so an entry here needs a file there.
const std::vector<std::string> kVehicles = {"Standart", "MotorBike", "Tank", "SportCar"};

struct Rect {
    Vec2 lo, hi;
    bool contains(Vec2 p) const { return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y; }
    // Each side is clamped at zero because meet() of two boxes that don't touch returns one with
    // hi below lo. Without the clamp, sides of -1 and -2 would multiply to a positive area of 2.
    float area() const { return std::max(0.0f, hi.x - lo.x) * std::max(0.0f, hi.y - lo.y); }
    Rect meet(const Rect& o) const {
        return {{std::max(lo.x, o.lo.x), std::max(lo.y, o.lo.y)},
                {std::min(hi.x, o.hi.x), std::min(hi.y, o.hi.y)}};
    }
};

// Where a sprite is drawn at rest (the templates spawn unrotated).
Rect drawnRect(const engine::SpriteRenderer& s) {
    Vec2 size = s.worldSize();
    Vec2 pivot = s.sprite()->pivot();
    auto p = s.transform().position();
    // The pivot is a fraction of the size, measured from the lower left corner. A sprite 2 wide
    // with pivot 0.25 at x = 3 runs from 3 - 0.5 = 2.5 to 3 + 1.5 = 4.5.
    return {{p.x - pivot.x * size.x, p.y - pivot.y * size.y},
            {p.x + (1 - pivot.x) * size.x, p.y + (1 - pivot.y) * size.y}};
}

// World box around a polygon collider's points.
Rect polygonRect(const engine::PolygonCollider2D& c) {
    // The box starts inside out, so the first point sets both corners. A collider without points
    // leaves it that way, and its area is then 0.
    Rect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (Vec2 local : c.points()) {
        // The offset is added before the transform because it is in the collider's local space and
        // has to scale with the object.
        Vec2 w = engine::transformPoint2D(c.transform(),
                                          {local.x + c.offset().x, local.y + c.offset().y});
        r.lo = {std::min(r.lo.x, w.x), std::min(r.lo.y, w.y)};
        r.hi = {std::max(r.hi.x, w.x), std::max(r.hi.y, w.y)};
    }
    return r;
}

class VehicleArt : public test_support::GameEngineTest {
protected:
    std::vector<GameObject*> spawn(const std::string& name) {
        auto prefab = engine_.resources().load<engine::Prefab>("Car/CarPrebs/" + name);
        return test_support::objectTree(engine_.resources().instantiate(*prefab));
    }
};

TEST_F(VehicleArt, NoTwoVehiclesShareASprite) {
    std::map<std::string, std::string> owner;
    for (const std::string& vehicle : kVehicles) {
        for (GameObject* o : spawn(vehicle)) {
            auto* s = o->getComponent<engine::SpriteRenderer>();
            if (!s || !s->sprite()) {
                continue;
            }
            // emplace keeps an existing entry, so the first vehicle to draw a sprite stays its
            // owner. A vehicle may use its own sprite twice, as for two wheels; a second vehicle
            // drawing it fails.
            auto [it, fresh] = owner.emplace(s->sprite()->name(), vehicle);
            EXPECT_TRUE(fresh || it->second == vehicle)
                << vehicle << " reuses " << it->first << " of " << it->second;
        }
    }
}

// Split from VehicleArt so that the fit tests run once per vehicle, while the sprite-sharing test,
// which compares vehicles with each other, walks all of them in one run.
class VehicleArtFit : public VehicleArt, public ::testing::WithParamInterface<std::string> {};

TEST_P(VehicleArtFit, PiecesAreDrawnOverTheirColliders) {
    std::vector<GameObject*> all = spawn(GetParam());
    // The body is the largest picture; a piece drawn at the wrong scale or place leaves it.
    Rect body{{0, 0}, {0, 0}};
    for (GameObject* o : all) {
        auto* s = o->getComponent<engine::SpriteRenderer>();
        if (s && s->sprite() && drawnRect(*s).area() > body.area()) {
            body = drawnRect(*s);
        }
    }
    // Lets a piece stick out of the body picture by 0.05 world units on each side before it counts
    // as misplaced.
    const float margin = 0.05f;
    body = {{body.lo.x - margin, body.lo.y - margin}, {body.hi.x + margin, body.hi.y + margin}};
    int pieces = 0;
    for (GameObject* o : all) {
        auto* s = o->getComponent<engine::SpriteRenderer>();
        auto* c = o->getComponent<engine::PolygonCollider2D>();
        // Pieces are the drawn colliders without a body of their own until they break.
        if (!s || !c || o->getComponent<engine::Rigidbody2D>() || c->isTrigger()) {
            continue;
        }
        ++pieces;
        Rect drawn = drawnRect(*s);
        Rect solid = polygonRect(*c);
        // This is the middle of the collider's bounding box, not the centroid of its polygon.
        Vec2 centre{(solid.lo.x + solid.hi.x) / 2, (solid.lo.y + solid.hi.y) / 2};
        EXPECT_TRUE(drawn.contains(centre)) << o->name();
        // The overlap is measured against the collider, not the picture: a collider box of 2 by 1
        // needs more than 1.2 covered, while a picture larger than its collider is accepted.
        EXPECT_GT(drawn.meet(solid).area(), 0.6f * solid.area())
            << o->name() << " covers its collider";
        // Both boxes are axis-aligned, so two opposite corners inside mean the whole picture is
        // inside.
        EXPECT_TRUE(body.contains(drawn.lo) && body.contains(drawn.hi))
            << o->name() << " is drawn within the vehicle";
    }
    // The loop skips whatever doesn't qualify, so without this count a vehicle with no pieces
    // would pass.
    EXPECT_GE(pieces, 3) << "the break-up has pieces to throw";
}

TEST_P(VehicleArtFit, WheelsAreDrawnAtTheirTyreSize) {
    int wheels = 0;
    for (GameObject* o : spawn(GetParam())) {
        auto* s = o->getComponent<engine::SpriteRenderer>();
        auto* c = o->getComponent<engine::CircleCollider2D>();
        if (!s || !c) {
            continue;
        }
        ++wheels;
        // abs keeps the diameter positive when the wheel is mirrored by a negative x scale. With
        // radius 0.5 and scale 1 it is 1, and the picture may measure 0.92 to 1.08 each way.
        float diameter = 2.0f * c->radius() * std::abs(o->transform().lossyScale().x);
        Vec2 size = s->worldSize();
        EXPECT_NEAR(size.x, diameter, 0.08f * diameter) << o->name();
        EXPECT_NEAR(size.y, diameter, 0.08f * diameter) << o->name();
        Rect drawn = drawnRect(*s);
        auto p = o->transform().position();
        // The picture's middle lies (0.5 - pivot) * size away from the object's position, so this
        // really tests the pivot. A pivot of 0.52 on a wheel 1 wide is 0.02 off and fails, as the
        // wheel would wobble when it spins.
        EXPECT_NEAR((drawn.lo.x + drawn.hi.x) / 2, p.x, 0.01f)
            << o->name() << " turns about its hub";
        EXPECT_NEAR((drawn.lo.y + drawn.hi.y) / 2, p.y, 0.01f)
            << o->name() << " turns about its hub";
    }
    EXPECT_GE(wheels, 2);
}

INSTANTIATE_TEST_SUITE_P(Vehicles, VehicleArtFit, ::testing::ValuesIn(kVehicles));

TEST_F(VehicleArt, TheFreeStarterIsTheStartScreenShowcase) {
    auto cars = engine_.resources().loadAll<game::CarsInfoObjectsAble>("Car/Carinfo");
    int showcases = 0;
    for (const auto& car : cars) {
        if (car->isChooseTemplate) {
            ++showcases;
            EXPECT_TRUE(car->isFree) << car->name();
        }
    }
    // Exactly one car may carry the flag: none or two both fail, and the loop above requires the
    // flagged one to be free.
    EXPECT_EQ(showcases, 1);
}

}  // namespace
