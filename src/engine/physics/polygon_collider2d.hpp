#pragma once

#include <vector>

#include "engine/physics/collider2d.hpp"

namespace engine {

// A closed outline of any shape. Box2D takes convex pieces of at most eight points, so the
// outline is split into as many fixtures as it needs.
class PolygonCollider2D : public Collider2D {
    RAGDRIVE_TYPE(PolygonCollider2D, Collider2D)

public:
    static void reflect(TypeBuilder& b);

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);
    bool isConvex() const;
    // Convex pieces of the outline in local space.
    const std::vector<std::vector<Vec2>>& pieces() const;

protected:
    void buildShapes(ShapeBuilder& out, const ShapeFrame& frame) const override;

private:
    // A unit square until points are given.
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    mutable std::vector<Vec2> decomposed_;  // the points the cached pieces were made from
    mutable std::vector<std::vector<Vec2>> pieces_;
};

}  // namespace engine
