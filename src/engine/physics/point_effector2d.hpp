#pragma once

#include "engine/physics/effector2d.hpp"

namespace engine {

enum class EffectorForceMode2D { constant, inverseLinear, inverseSquared };

}  // namespace engine

RAGDRIVE_ENUM(engine::EffectorForceMode2D,
              {{"constant", 0}, {"inverseLinear", 1}, {"inverseSquared", 2}})

namespace engine {

// Pushes bodies along the line from the area collider's centre to the body's centre of mass
// (a negative magnitude pulls). With a falloff mode the force is divided by the distance
// (times `distanceScale`) or its square.
class PointEffector2D : public Effector2D {
    RAGDRIVE_TYPE(PointEffector2D, Effector2D)

public:
    static void reflect(TypeBuilder& b);

    float forceMagnitude() const { return forceMagnitude_; }
    void setForceMagnitude(float f) { forceMagnitude_ = f; }
    EffectorForceMode2D forceMode() const { return forceMode_; }
    void setForceMode(EffectorForceMode2D m) { forceMode_ = m; }
    float distanceScale() const { return distanceScale_; }
    void setDistanceScale(float s) { distanceScale_ = s; }

    void apply(float dt) override;

private:
    float forceMagnitude_ = 0.0f;
    EffectorForceMode2D forceMode_ = EffectorForceMode2D::constant;
    float distanceScale_ = 1.0f;
};

}  // namespace engine
