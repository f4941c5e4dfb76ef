/*
 * Finds which dynamic bodies lie inside an effector's area. Enabling registers the effector with
 * the physics world and disabling removes it. For a query, overlaps() walks the active colliders
 * on the object, asks Box2D for fixtures near each shape child, and lets AreaQuery filter and test
 * them exactly; overlappingBodies() then reduces that list to distinct bodies.
 */
#include "engine/physics/effector2d.hpp"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/contact_tracker.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine {

namespace {

// Dynamic, solid fixtures of other bodies overlapping one fixture of the area.
class AreaQuery final : public b2QueryCallback {
public:
    AreaQuery(b2Fixture& area, int32 child, Collider2D& areaCollider, int mask,
              std::vector<Effector2D::Overlap>& out)
        : area_(area), child_(child), areaCollider_(areaCollider), mask_(mask), out_(out) {}

    // Returning true keeps the query going, so rejected fixtures do not end the search for the
    // others.
    bool ReportFixture(b2Fixture* f) override {
        b2Body* body = f->GetBody();
        if (body == area_.GetBody() || body->GetType() != b2_dynamicBody || f->IsSensor()) {
            return true;
        }
        Collider2D* c = colliderOf(f);
        Rigidbody2D* rb = c ? c->attachedRigidbody() : nullptr;
        if (!rb || !layerInMask(c->gameObject().layer(), mask_)) {
            return true;
        }
        // Box2D reports a fixture once per matching child, and overlaps() runs one query per child
        // of the area, so the same pair can come up repeatedly. The area collider is part of the
        // test: a fixture inside two area colliders gets two entries.
        bool seen = std::any_of(out_.begin(), out_.end(), [&](const Effector2D::Overlap& o) {
            return o.fixture == f && o.area == &areaCollider_;
        });
        if (seen) {
            return true;
        }
        // The query only compares bounding boxes, so the real shapes are tested here; one
        // overlapping child is enough.
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            if (b2TestOverlap(area_.GetShape(), child_, f->GetShape(), i,
                              area_.GetBody()->GetTransform(), body->GetTransform())) {
                out_.push_back({rb, f, &areaCollider_});
                break;
            }
        }
        return true;
    }

private:
    b2Fixture& area_;
    int32 child_;
    Collider2D& areaCollider_;
    int mask_;
    std::vector<Effector2D::Overlap>& out_;
};

}  // namespace

void Effector2D::reflect(TypeBuilder& b) {
    b.field("colliderMask", &Effector2D::colliderMask_);
}

void Effector2D::onEnable() {
    engine().physics().addEffector(*this);
}
void Effector2D::onDisable() {
    engine().physics().removeEffector(*this);
}

std::vector<Effector2D::Overlap> Effector2D::overlaps() const {
    std::vector<Overlap> out;
    b2World& world = engine().physics().box2d();
    for (Collider2D* area : gameObject().getComponents<Collider2D>()) {
        if (!area->isActiveAndEnabled()) {
            continue;
        }
        for (b2Fixture* f : area->fixtures()) {
            for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                b2AABB box;
                f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), i);
                AreaQuery query(*f, i, *area, colliderMask_, out);
                world.QueryAABB(&query, box);
            }
        }
    }
    return out;
}

std::vector<Rigidbody2D*> Effector2D::overlappingBodies() const {
    std::vector<Rigidbody2D*> bodies;
    for (const Overlap& o : overlaps()) {
        if (std::find(bodies.begin(), bodies.end(), o.body) == bodies.end()) {
            bodies.push_back(o.body);
        }
    }
    // Sorting by serial makes the order independent of the order in which Box2D reports fixtures.
    std::sort(bodies.begin(), bodies.end(),
              [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->serial() < b->serial(); });
    return bodies;
}

}  // namespace engine
