#pragma once

#include "engine/physics/joint2d.hpp"

namespace engine {

// Holds two bodies at their relative pose from when the joint was made; a frequency above
// zero makes the hold springy.
class FixedJoint2D : public AnchoredJoint2D {
    RAGDRIVE_TYPE(FixedJoint2D, AnchoredJoint2D)

public:
    static void reflect(TypeBuilder& b);

    float frequency() const { return frequency_; }
    void setFrequency(float hertz);
    float dampingRatio() const { return dampingRatio_; }
    void setDampingRatio(float ratio);

protected:
    b2Joint* create(const JointBodies& bodies) override;

private:
    float frequency_ = 0.0f;
    float dampingRatio_ = 0.0f;
};

}  // namespace engine
