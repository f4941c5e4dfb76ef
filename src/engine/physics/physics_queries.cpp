/*
 * Answers overlap and ray queries on the Box2D world with colliders instead of fixtures. A query
 * first flushes waiting colliders into the world, then collects candidates from Box2D's tree
 * through a callback object that filters by layer mask and trigger setting and merges the fixtures
 * of one collider into one result. Lists are sorted, so they do not depend on the order in which
 * the tree reports; the single-result overlap calls return the first entry of the sorted list.
 */
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/box2d_convert.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/contact_tracker.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine {

namespace {

// A ray with no stated length still needs an end point for Box2D.
constexpr float kLongestRay = 1.0e6f;

// A fixture without a collider is refused. Sensor fixtures pass only when hitTriggers is set.
bool accepts(const b2Fixture* f, const Collider2D* c, int mask, bool hitTriggers) {
    return c && layerInMask(c->gameObject().layer(), mask) && (hitTriggers || !f->IsSensor());
}

// Serial numbers give a fixed order where Box2D's tree order can vary with how it was built.
void bySerial(std::vector<Collider2D*>& hits) {
    std::sort(hits.begin(), hits.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->serial() < b->serial(); });
}

// Colliders whose fixtures overlap a query shape (or contain a point when `shape` is null).
class OverlapQuery final : public b2QueryCallback {
public:
    OverlapQuery(const b2Shape* shape, b2Vec2 point, int mask, bool hitTriggers)
        : shape_(shape), point_(point), mask_(mask), hitTriggers_(hitTriggers) {}

    // Returning true keeps the query going. Box2D offers fixtures whose boxes meet the query box,
    // so the exact test is still made here. A collider already found is skipped, which keeps one
    // with several fixtures from appearing twice.
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = colliderOf(f);
        if (!accepts(f, c, mask_, hitTriggers_) ||
            std::find(hits.begin(), hits.end(), c) != hits.end() ||
            std::find(tested_.begin(), tested_.end(), f) != tested_.end()) {
            return true;
        }
        tested_.push_back(f);  // chains report once per segment; test them whole once
        if (!shape_) {
            if (f->TestPoint(point_)) {
                hits.push_back(c);
            }
            return true;
        }
        // The query shape is already given in world coordinates, so it gets the identity
        // transform.
        b2Transform identity;
        identity.SetIdentity();
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            if (b2TestOverlap(shape_, 0, f->GetShape(), i, identity,
                              f->GetBody()->GetTransform())) {
                hits.push_back(c);
                break;
            }
        }
        return true;
    }

    std::vector<Collider2D*> hits;

private:
    const b2Shape* shape_;
    b2Vec2 point_;
    int mask_;
    bool hitTriggers_;
    std::vector<const b2Fixture*> tested_;
};

class RayQuery final : public b2RayCastCallback {
public:
    RayQuery(int mask, bool hitTriggers, bool all)
        : mask_(mask), hitTriggers_(hitTriggers), all_(all) {}

    // The returned number steers Box2D: -1 ignores this fixture, a fraction shortens the ray to
    // that point, and 1 goes on at full length.
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider2D* c = colliderOf(f);
        if (!accepts(f, c, mask_, hitTriggers_)) {
            return -1.0f;  // ignore and go on
        }
        RaycastHit2D hit;
        hit.collider = c;
        hit.rigidbody = c->attachedRigidbody();
        hit.point = fromB2(point);
        hit.normal = fromB2(normal);
        hit.fraction = fraction;
        if (!all_) {
            if (hits.empty() || fraction < hits.front().fraction) {
                hits.assign(1, hit);
            }
            return fraction;  // clip the ray to the nearest so far
        }
        auto it = std::find_if(hits.begin(), hits.end(),
                               [c](const RaycastHit2D& h) { return h.collider == c; });
        // One hit per collider is kept, the nearest: fractions 0.6 and then 0.4 on two fixtures of
        // one collider leave 0.4.
        if (it == hits.end()) {
            hits.push_back(hit);
        } else if (fraction < it->fraction) {
            *it = hit;
        }
        return 1.0f;
    }

    std::vector<RaycastHit2D> hits;

private:
    int mask_;
    bool hitTriggers_;
    bool all_;
};

// A tree query needs a box, so the point gets a small margin; TestPoint then decides exactly.
b2AABB aroundPoint(b2Vec2 p) {
    b2AABB box;
    box.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
    return box;
}

}  // namespace

Collider2D* PhysicsWorld::overlapPoint(Vec2 point, int layerMask) {
    std::vector<Collider2D*> all = overlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsWorld::overlapPointAll(Vec2 point, int layerMask) {
    flushPending();
    OverlapQuery q(nullptr, toB2(point), layerMask, queriesHitTriggers_);
    world_->QueryAABB(&q, aroundPoint(toB2(point)));
    bySerial(q.hits);
    return q.hits;
}

Collider2D* PhysicsWorld::overlapCircle(Vec2 center, float radius, int layerMask) {
    std::vector<Collider2D*> all = overlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsWorld::overlapCircleAll(Vec2 center, float radius, int layerMask) {
    // Also true for NaN. Without a positive radius the circle shrinks to its center point.
    if (!(radius > 0.0f)) {
        return overlapPointAll(center, layerMask);
    }
    flushPending();
    b2CircleShape circle;
    circle.m_p = toB2(center);
    circle.m_radius = radius;
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    circle.ComputeAABB(&box, identity, 0);
    OverlapQuery q(&circle, {}, layerMask, queriesHitTriggers_);
    world_->QueryAABB(&q, box);
    bySerial(q.hits);
    return q.hits;
}

Collider2D* PhysicsWorld::overlapBox(Vec2 center, Vec2 size, float angle, int layerMask) {
    std::vector<Collider2D*> all = overlapBoxAll(center, size, angle, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsWorld::overlapBoxAll(Vec2 center, Vec2 size, float angle,
                                                     int layerMask) {
    // Negative sizes count by their absolute value; a box without area, such as 2 by 0, is tested
    // as a point.
    float hx = std::abs(size.x) * 0.5f;
    float hy = std::abs(size.y) * 0.5f;
    if (!(hx > 0.0f) || !(hy > 0.0f)) {
        return overlapPointAll(center, layerMask);
    }
    flushPending();
    b2PolygonShape box;
    box.SetAsBox(hx, hy, toB2(center), angle * kDeg2Rad);
    b2Transform identity;
    identity.SetIdentity();
    b2AABB bounds;
    box.ComputeAABB(&bounds, identity, 0);
    OverlapQuery q(&box, {}, layerMask, queriesHitTriggers_);
    world_->QueryAABB(&q, bounds);
    bySerial(q.hits);
    return q.hits;
}

RaycastHit2D PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    Vec2 dir = direction.normalized();
    // An infinite distance becomes 1e6, since Box2D needs an end point. A NaN distance passes
    // through min and fails the test below, which gives an empty result, as does a direction that
    // normalizes to zero.
    float length = std::min(distance, kLongestRay);
    if (dir == Vec2{} || !(length > 0.0f)) {
        return {};
    }
    flushPending();
    RayQuery q(layerMask, queriesHitTriggers_, false);
    world_->RayCast(&q, toB2(origin), toB2(origin + dir * length));
    if (q.hits.empty()) {
        return {};
    }
    RaycastHit2D hit = q.hits.front();
    // Fractions run along the clamped ray: 0.25 of a length of 8 is a distance of 2.
    hit.distance = hit.fraction * length;
    return hit;
}

std::vector<RaycastHit2D> PhysicsWorld::raycastAll(Vec2 origin, Vec2 direction, float distance,
                                                   int layerMask) {
    Vec2 dir = direction.normalized();
    float length = std::min(distance, kLongestRay);
    if (dir == Vec2{} || !(length > 0.0f)) {
        return {};
    }
    flushPending();
    RayQuery q(layerMask, queriesHitTriggers_, true);
    world_->RayCast(&q, toB2(origin), toB2(origin + dir * length));
    for (RaycastHit2D& h : q.hits) {
        h.distance = h.fraction * length;
    }
    // Nearest first; equal fractions fall back to the serial number to keep the order fixed.
    std::sort(q.hits.begin(), q.hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction
                                        : a.collider->serial() < b.collider->serial();
    });
    return q.hits;
}

}  // namespace engine
