/*
 * Applies lift, flow and drag to bodies in a fluid area. For each overlapping fixture, apply asks
 * submergedPart for the area and centroid below the surface, and pushes the body there with the
 * weight of the displaced fluid. It also sums the areas per body, because drag depends on the
 * submerged share of the whole body and is added in a second loop. Areas and centroids are in
 * world units, so the fixture's transform is applied before clipping.
 */
#include "engine/physics/buoyancy_effector2d.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/engine.hpp"
#include "engine/physics/box2d_convert.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine {

namespace {

// Area and centroid of a convex polygon (any winding gives a positive area).
void polygonAreaCentroid(const std::vector<Vec2>& pts, float& area, Vec2& centroid) {
    // Shoelace sum: a2 is twice the signed area, so dividing the weighted sum by 3 * a2 equals the
    // usual 6 * area. The sign cancels in that division, which makes the centroid independent of
    // winding.
    float a2 = 0.0f;
    Vec2 c;
    for (size_t i = 0; i < pts.size(); ++i) {
        Vec2 p = pts[i];
        Vec2 q = pts[(i + 1) % pts.size()];
        float cr = Vec2::cross(p, q);
        a2 += cr;
        c += (p + q) * cr;
    }
    area = std::abs(a2) * 0.5f;
    // A sliver with almost no area would divide by nearly zero, so its first point stands in for
    // the centroid.
    centroid = std::abs(a2) > 1e-12f ? c / (3.0f * a2) : (pts.empty() ? Vec2{} : pts.front());
}

SubmergedPart submergedPolygon(const b2PolygonShape& shape, const b2Transform& xf, float surface) {
    std::vector<Vec2> world;
    for (int32 i = 0; i < shape.m_count; ++i) {
        world.push_back(fromB2(b2Mul(xf, shape.m_vertices[i])));
    }
    SubmergedPart part;
    Vec2 unused;
    polygonAreaCentroid(world, part.totalArea, unused);
    // Clip against the half plane below the surface.
    std::vector<Vec2> below;
    // Walks the edges, keeping corners at or below the surface and adding a point where an edge
    // crosses it. The order of points is preserved, so the result is again a convex polygon.
    for (size_t i = 0; i < world.size(); ++i) {
        Vec2 p = world[i];
        Vec2 q = world[(i + 1) % world.size()];
        bool pIn = p.y <= surface;
        bool qIn = q.y <= surface;
        if (pIn) {
            below.push_back(p);
        }
        if (pIn != qIn) {
            // The ends lie on different sides here, so their heights differ and the division is
            // defined. From y = 0 to y = 4 with the surface at 1, t is 0.25.
            float t = (surface - p.y) / (q.y - p.y);
            below.push_back(p + (q - p) * t);
        }
    }
    // Fewer than three points enclose nothing; the area then stays 0, which apply treats as dry.
    if (below.size() >= 3) {
        polygonAreaCentroid(below, part.area, part.centroid);
    }
    return part;
}

SubmergedPart submergedCircle(const b2CircleShape& shape, const b2Transform& xf, float surface) {
    float r = shape.m_radius;
    Vec2 c = fromB2(b2Mul(xf, shape.m_p));
    SubmergedPart part;
    float full = std::numbers::pi_v<float> * r * r;
    part.totalArea = full;
    float d = surface - c.y;  // height of the surface above the centre
    // Fully under at d >= r; at d <= -r neither branch runs and the submerged area stays 0.
    if (d >= r) {
        part.area = full;
        part.centroid = c;
    } else if (d > -r) {
        // The dry cap above the surface is a circular segment; the rest is under water.
        float h = std::sqrt(std::max(0.0f, r * r - d * d));
        // With r = 1 and d = 0, h is 1 and the cap is half the disc, about 1.571. Its centroid
        // lies 0.424 above the centre, so the wet half's ends up 0.424 below it.
        float cap = r * r * std::acos(d / r) - d * h;
        float capCentroidY = c.y + (2.0f * h * h * h) / (3.0f * std::max(cap, 1e-12f));
        part.area = std::max(0.0f, full - cap);
        if (part.area > 1e-12f) {
            // The full disc's moment minus the cap's, divided by the remaining area, gives the
            // height of the wet part's centroid.
            part.centroid = {c.x, (full * c.y - cap * capCentroidY) / part.area};
        }
    }
    return part;
}

}  // namespace

// Shapes other than polygons and circles return zero for both areas, so they add neither lift nor
// weight to the body's submerged share.
SubmergedPart submergedPart(const b2Fixture& fixture, float surface) {
    const b2Transform& xf = fixture.GetBody()->GetTransform();
    switch (fixture.GetType()) {
        case b2Shape::e_polygon:
            return submergedPolygon(*static_cast<const b2PolygonShape*>(fixture.GetShape()), xf,
                                    surface);
        case b2Shape::e_circle:
            return submergedCircle(*static_cast<const b2CircleShape*>(fixture.GetShape()), xf,
                                   surface);
        default:
            return {};  // lines have no area to float on
    }
}

void BuoyancyEffector2D::reflect(TypeBuilder& b) {
    b.field("surfaceLevel", &BuoyancyEffector2D::surfaceLevel_)
        .field("density", &BuoyancyEffector2D::density_)
        .field("linearDrag", &BuoyancyEffector2D::linearDrag_)
        .field("angularDrag", &BuoyancyEffector2D::angularDrag_)
        .field("flowAngle", &BuoyancyEffector2D::flowAngle_)
        .field("flowMagnitude", &BuoyancyEffector2D::flowMagnitude_);
}

// Adds the level to the object's world height directly; its rotation and scale do not affect the
// surface.
float BuoyancyEffector2D::surfaceY() const {
    return transform().position().y + surfaceLevel_;
}

void BuoyancyEffector2D::apply(float dt) {
    // Areas summed over the fixtures of one body.
    struct BodyShare {
        Rigidbody2D* body;
        float submerged = 0.0f;
        float total = 0.0f;
    };
    std::vector<BodyShare> shares;
    std::vector<const b2Fixture*> done;
    float surface = surfaceY();
    Vec2 gravity = engine().physics().gravity();
    float flowAngle = flowAngle_ * kDeg2Rad;
    Vec2 flow = Vec2{std::cos(flowAngle), std::sin(flowAngle)} * flowMagnitude_;
    for (const Overlap& o : overlaps()) {
        if (std::find(done.begin(), done.end(), o.fixture) != done.end()) {
            continue;  // inside two of the area's colliders: counted once
        }
        done.push_back(o.fixture);
        SubmergedPart part = submergedPart(*o.fixture, surface);
        auto it = std::find_if(shares.begin(), shares.end(),
                               [&](const BodyShare& s) { return s.body == o.body; });
        if (it == shares.end()) {
            shares.push_back({o.body});
            it = shares.end() - 1;
        }
        // Counted before the dry check, so dry fixtures lower the share: one of two equal fixtures
        // under water gives 0.5.
        it->total += part.totalArea;
        if (part.area <= 0.0f) {
            continue;
        }
        it->submerged += part.area;
        // The weight of the displaced fluid, at the centre of the displaced part.
        Vec2 lift = -gravity * (density_ * part.area * o.body->gravityScale());
        o.body->addForceAtPosition(lift, part.centroid);
        if (part.totalArea > 0.0f && flowMagnitude_ != 0.0f) {
            o.body->addForceAtPosition(flow * (part.area / part.totalArea), part.centroid);
        }
    }
    float maxRate = 1.0f / dt;  // never more than stopping the body within the step
    for (const BodyShare& s : shares) {
        if (s.total <= 0.0f || s.submerged <= 0.0f) {
            continue;
        }
        // Rounding in the clipped areas could push the ratio slightly above 1.
        float fraction = std::min(1.0f, s.submerged / s.total);
        Rigidbody2D& rb = *s.body;
        float linear = std::min(linearDrag_ * fraction, maxRate);
        float angular = std::min(angularDrag_ * fraction, maxRate);
        // Mass times rate makes the slowdown independent of mass. Mass 2, velocity (4, 0), drag 1
        // and half submerged give a force of (-4, 0).
        rb.addForce(-rb.velocity() * (rb.mass() * linear));
        // Angular velocity is held in degrees, while the torque needs radians.
        rb.addTorque(-rb.angularVelocity() * kDeg2Rad * rb.inertia() * angular);
    }
}

}  // namespace engine
