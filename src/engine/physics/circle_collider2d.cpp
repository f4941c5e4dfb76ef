/*
 * Stores a circle's radius and builds its shape, passing centre and radius through the frame so
 * that both follow the object's scale.
 */
#include "engine/physics/circle_collider2d.hpp"

#include <algorithm>

#include "engine/physics/shape_builder.hpp"

namespace engine {

void CircleCollider2D::reflect(TypeBuilder& b) {
    b.field("radius", &CircleCollider2D::radius_).above(0, 1e5);
}

void CircleCollider2D::setRadius(float r) {
    // Negative radii become 0 before the rebuild.
    radius_ = std::max(0.0f, r);
    shapeChanged();
}

void CircleCollider2D::buildShapes(ShapeBuilder& out, const ShapeFrame& frame) const {
    out.circle(frame.point(offset()), frame.radius(radius_));
}

}  // namespace engine
