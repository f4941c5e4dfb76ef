#pragma once

#include "engine/physics/effector2d.hpp"

namespace engine {

// Pushes bodies in the area in one direction: `forceAngle` degrees, relative to the
// object's rotation unless `useGlobalAngle`.
class AreaEffector2D : public Effector2D {
    RAGDRIVE_TYPE(AreaEffector2D, Effector2D)

public:
    static void reflect(TypeBuilder& b);

    float forceAngle() const { return forceAngle_; }
    void setForceAngle(float degrees) { forceAngle_ = degrees; }
    float forceMagnitude() const { return forceMagnitude_; }
    void setForceMagnitude(float f) { forceMagnitude_ = f; }
    bool useGlobalAngle() const { return useGlobalAngle_; }
    void setUseGlobalAngle(bool on) { useGlobalAngle_ = on; }

    void apply(float dt) override;

private:
    float forceAngle_ = 0.0f;
    float forceMagnitude_ = 0.0f;
    bool useGlobalAngle_ = false;
};

}  // namespace engine
