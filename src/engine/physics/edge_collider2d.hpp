#pragma once

#include <vector>

#include "engine/physics/collider2d.hpp"

namespace engine {

// An open line through `points`, solid from both sides; it has no area and so no mass.
class EdgeCollider2D : public Collider2D {
    RAGDRIVE_TYPE(EdgeCollider2D, Collider2D)

public:
    static void reflect(TypeBuilder& b);

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);
    float edgeRadius() const { return edgeRadius_; }
    void setEdgeRadius(float r);

protected:
    void buildShapes(ShapeBuilder& out, const ShapeFrame& frame) const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    float edgeRadius_ = 0.0f;
};

}  // namespace engine
