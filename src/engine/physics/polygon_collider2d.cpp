/*
 * Splits an outline into convex pieces on demand, caches them, and hands each one to the shape
 * builder after adding the collider offset and mapping it into the body's frame.
 */
#include "engine/physics/polygon_collider2d.hpp"

#include "engine/physics/polygon_decomposition.hpp"
#include "engine/physics/shape_builder.hpp"

namespace engine {

void PolygonCollider2D::reflect(TypeBuilder& b) {
    b.field("points", &PolygonCollider2D::points_).range(-1e6, 1e6);
}

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

bool PolygonCollider2D::isConvex() const {
    return isConvexOutline(points_);
}

const std::vector<std::vector<Vec2>>& PolygonCollider2D::pieces() const {
    // The cache is checked against the points themselves, so a write that bypasses setPoints is
    // noticed too.
    if (decomposed_ != points_ || (pieces_.empty() && !points_.empty())) {
        pieces_ = decomposePolygon(points_, b2_maxPolygonVertices);
        decomposed_ = points_;
    }
    return pieces_;
}

void PolygonCollider2D::buildShapes(ShapeBuilder& out, const ShapeFrame& frame) const {
    for (const auto& piece : pieces()) {
        std::vector<Vec2> mapped;
        mapped.reserve(piece.size());
        for (Vec2 p : piece) {
            mapped.push_back(frame.point(offset() + p));
        }
        out.polygon(mapped);
    }
}

}  // namespace engine
