#pragma once

#include "engine/base/math.hpp"
#include "engine/physics/effector2d.hpp"

namespace engine {

// Water: below the surface (the object's y plus `surfaceLevel`) bodies are lifted by the
// weight of the fluid they displace, at the centre of the part under water, and slowed by
// drag in proportion to how much of them is under water. An optional flow pushes along
// `flowAngle`.
class BuoyancyEffector2D : public Effector2D {
    RAGDRIVE_TYPE(BuoyancyEffector2D, Effector2D)

public:
    static void reflect(TypeBuilder& b);

    float surfaceLevel() const { return surfaceLevel_; }
    void setSurfaceLevel(float y) { surfaceLevel_ = y; }
    float density() const { return density_; }
    void setDensity(float d) { density_ = d; }
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float d) { linearDrag_ = d; }
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d) { angularDrag_ = d; }
    float flowAngle() const { return flowAngle_; }
    void setFlowAngle(float degrees) { flowAngle_ = degrees; }
    float flowMagnitude() const { return flowMagnitude_; }
    void setFlowMagnitude(float f) { flowMagnitude_ = f; }
    // World height of the surface.
    float surfaceY() const;

    void apply(float dt) override;

private:
    float surfaceLevel_ = 0.0f;
    float density_ = 1.0f;
    float linearDrag_ = 1.0f;
    float angularDrag_ = 1.0f;
    float flowAngle_ = 0.0f;
    float flowMagnitude_ = 0.0f;
};

// Area and centroid of the part of a fixture below the horizontal line y = surface.
struct SubmergedPart {
    float area = 0.0f;
    float totalArea = 0.0f;
    Vec2 centroid;
};
SubmergedPart submergedPart(const b2Fixture& fixture, float surface);

}  // namespace engine
