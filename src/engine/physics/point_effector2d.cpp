/*
 * Pushes or pulls each overlapping body radially, at most once per call, with a strength that can
 * fall off with distance.
 */
#include "engine/physics/point_effector2d.hpp"

#include <algorithm>

#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine {

void PointEffector2D::reflect(TypeBuilder& b) {
    b.field("forceMagnitude", &PointEffector2D::forceMagnitude_)
        .field("forceMode", &PointEffector2D::forceMode_)
        .field("distanceScale", &PointEffector2D::distanceScale_);
}

void PointEffector2D::apply(float) {
    std::vector<Overlap> found = overlaps();
    std::vector<Rigidbody2D*> done;
    for (const Overlap& o : found) {
        // Only a body's first overlap counts, so that entry's area alone sets direction and
        // distance.
        if (std::find(done.begin(), done.end(), o.body) != done.end()) {
            continue;
        }
        done.push_back(o.body);
        Vec2 d = o.body->worldCenterOfMass() - o.area->worldCenter();
        float distance = d.length();
        if (distance < kEpsilon) {
            continue;  // no direction to push in
        }
        float force = forceMagnitude_;
        // The floor keeps the divisor positive even for a zero or negative scale. Magnitude 10 at
        // distance 2, scale 1, gives 5 for inverseLinear and 2.5 for inverseSquared.
        float scaled = std::max(distance * distanceScale_, 1e-3f);
        if (forceMode_ == EffectorForceMode2D::inverseLinear) {
            force /= scaled;
        } else if (forceMode_ == EffectorForceMode2D::inverseSquared) {
            force /= scaled * scaled;
        }
        o.body->addForce(d / distance * force);
    }
}

}  // namespace engine
