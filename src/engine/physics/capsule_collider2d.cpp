#include "engine/physics/capsule_collider2d.hpp"

#include <algorithm>

#include "engine/physics/shape_builder.hpp"

namespace engine {

void CapsuleCollider2D::reflect(TypeBuilder& b) {
    b.field("size", &CapsuleCollider2D::size_)
        .above(0, 1e5)
        .field("direction", &CapsuleCollider2D::direction_);
}

void CapsuleCollider2D::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

void CapsuleCollider2D::setDirection(CapsuleDirection2D d) {
    direction_ = d;
    shapeChanged();
}

void CapsuleCollider2D::buildShapes(ShapeBuilder& out, const ShapeFrame& frame) const {
    bool vertical = direction_ == CapsuleDirection2D::vertical;
    // Work in body units: the long axis and the one across it, both scaled.
    Vec2 along = vertical ? frame.unitY() : frame.unitX();
    Vec2 across = vertical ? frame.unitX() : frame.unitY();
    float length = std::abs(vertical ? size_.y * frame.scaleY() : size_.x * frame.scaleX());
    float width = std::abs(vertical ? size_.x * frame.scaleX() : size_.y * frame.scaleY());
    // Never wider than the box it fills: a capsule shorter than it is wide is a circle.
    float r = std::min(width, length) * 0.5f;
    float half = std::max(0.0f, length * 0.5f - r);
    Vec2 c = frame.point(offset());
    if (half <= 0.0f) {
        out.circle(c, r);
        return;
    }
    out.polygon({c - across * r - along * half, c + across * r - along * half,
                 c + across * r + along * half, c - across * r + along * half});
    // Each end circle overlaps the box by half: half density keeps the capsule's mass right.
    out.circle(c + along * half, r, 0.5f);
    out.circle(c - along * half, r, 0.5f);
}

}  // namespace engine
