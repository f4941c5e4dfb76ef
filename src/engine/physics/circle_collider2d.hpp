#pragma once

#include "engine/physics/collider2d.hpp"

namespace engine {

// A circle around the offset; a non-uniform scale takes its larger axis.
class CircleCollider2D : public Collider2D {
    RAGDRIVE_TYPE(CircleCollider2D, Collider2D)

public:
    static void reflect(TypeBuilder& b);

    float radius() const { return radius_; }
    void setRadius(float r);

protected:
    void buildShapes(ShapeBuilder& out, const ShapeFrame& frame) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
