#pragma once

#include "engine/physics/joint2d.hpp"

namespace engine {

// Keeps the anchors at `distance`, or at most that far apart with `maxDistanceOnly`.
class DistanceJoint2D : public AnchoredJoint2D {
    RAGDRIVE_TYPE(DistanceJoint2D, AnchoredJoint2D)

public:
    // The connected anchor stays where it is given: placing it under the anchor would make
    // the distance zero.
    DistanceJoint2D() { setAutoConfigureConnectedAnchor(false); }

    static void reflect(TypeBuilder& b);

    float distance() const { return distance_; }
    void setDistance(float d);
    // Takes the anchors' distance whenever the joint is made.
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void setAutoConfigureDistance(bool on) { autoConfigureDistance_ = on; }
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void setMaxDistanceOnly(bool on);

protected:
    b2Joint* create(const JointBodies& bodies) override;

private:
    float distance_ = 1.0f;
    bool autoConfigureDistance_ = true;
    bool maxDistanceOnly_ = false;
};

}  // namespace engine
