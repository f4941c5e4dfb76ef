/*
 * Pushes the bodies inside an area along one direction. The force is worked out once per call and
 * is the same for each body, so lighter ones accelerate more.
 */
#include "engine/physics/area_effector2d.hpp"

#include <cmath>

#include "engine/physics/pose2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine {

void AreaEffector2D::reflect(TypeBuilder& b) {
    b.field("forceAngle", &AreaEffector2D::forceAngle_)
        .field("forceMagnitude", &AreaEffector2D::forceMagnitude_)
        .field("useGlobalAngle", &AreaEffector2D::useGlobalAngle_);
}

void AreaEffector2D::apply(float) {
    float angle = forceAngle_ * kDeg2Rad;
    if (!useGlobalAngle_) {
        // A forceAngle of 90 on an object turned by 90 degrees pushes towards 180, world -x.
        angle += planarAngle(transform().rotation());
    }
    Vec2 force = Vec2{std::cos(angle), std::sin(angle)} * forceMagnitude_;
    for (Rigidbody2D* rb : overlappingBodies()) {
        rb->addForce(force);
    }
}

}  // namespace engine
