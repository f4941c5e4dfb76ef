/*
 * Stores a box's settings and turns them into a Box2D shape on request. The setters call
 * shapeChanged so that existing fixtures follow the new values.
 */
#include "engine/physics/box_collider2d.hpp"

#include <algorithm>

#include "engine/physics/shape_builder.hpp"

namespace engine {

void BoxCollider2D::reflect(TypeBuilder& b) {
    b.field("size", &BoxCollider2D::size_)
        .above(0, 1e5)
        .field("edgeRadius", &BoxCollider2D::edgeRadius_)
        .range(0, 1e5);
}

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

void BoxCollider2D::setEdgeRadius(float r) {
    edgeRadius_ = std::max(0.0f, r);
    shapeChanged();
}

void BoxCollider2D::buildShapes(ShapeBuilder& out, const ShapeFrame& frame) const {
    // The sign of a size is dropped here: (-2, 1) builds the same box as (2, 1).
    out.box(frame, offset(), {std::abs(size_.x), std::abs(size_.y)}, edgeRadius_);
}

}  // namespace engine
