#pragma once

#include "engine/physics/collider2d.hpp"

namespace engine {

// A box of `size` around the offset; `edgeRadius` rounds its corners and grows it.
class BoxCollider2D : public Collider2D {
    RAGDRIVE_TYPE(BoxCollider2D, Collider2D)

public:
    static void reflect(TypeBuilder& b);

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    float edgeRadius() const { return edgeRadius_; }
    void setEdgeRadius(float r);

protected:
    void buildShapes(ShapeBuilder& out, const ShapeFrame& frame) const override;

private:
    Vec2 size_{1.0f, 1.0f};
    float edgeRadius_ = 0.0f;
};

}  // namespace engine
