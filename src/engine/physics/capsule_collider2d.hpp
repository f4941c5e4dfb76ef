#pragma once

#include "engine/physics/collider2d.hpp"

namespace engine {

enum class CapsuleDirection2D { vertical, horizontal };

}  // namespace engine

RAGDRIVE_ENUM(engine::CapsuleDirection2D, {{"vertical", 0}, {"horizontal", 1}})

namespace engine {

// A capsule filling `size`: round ends across the short side along `direction`. Built from a
// box and two circles that share the ends' mass.
class CapsuleCollider2D : public Collider2D {
    RAGDRIVE_TYPE(CapsuleCollider2D, Collider2D)

public:
    static void reflect(TypeBuilder& b);

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    CapsuleDirection2D direction() const { return direction_; }
    void setDirection(CapsuleDirection2D d);

protected:
    void buildShapes(ShapeBuilder& out, const ShapeFrame& frame) const override;

private:
    Vec2 size_{0.5f, 1.0f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::vertical;
};

}  // namespace engine
