/*
 * Maps the collider's points through the shape frame and hands them to the shape builder as one
 * chain; both setters report the change through shapeChanged().
 */
#include "engine/physics/edge_collider2d.hpp"

#include <algorithm>

#include "engine/physics/shape_builder.hpp"

namespace engine {

void EdgeCollider2D::reflect(TypeBuilder& b) {
    b.field("points", &EdgeCollider2D::points_)
        .range(-1e6, 1e6)
        .field("edgeRadius", &EdgeCollider2D::edgeRadius_)
        .range(0, 1e5);
}

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void EdgeCollider2D::setEdgeRadius(float r) {
    edgeRadius_ = std::max(0.0f, r);
    shapeChanged();
}

void EdgeCollider2D::buildShapes(ShapeBuilder& out, const ShapeFrame& frame) const {
    std::vector<Vec2> mapped;
    mapped.reserve(points_.size());
    for (Vec2 p : points_) {
        // The offset is added before the mapping, so the frame transforms it together with the
        // point.
        mapped.push_back(frame.point(offset() + p));
    }
    out.chain(mapped, frame.radius(edgeRadius_));
}

}  // namespace engine
