/*
 * Builds the Box2D distance joint from the two anchors and the stored settings. The setters here
 * store a value and call rebuild(), so a new length takes effect through create().
 */
#include "engine/physics/distance_joint2d.hpp"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/box2d_convert.hpp"

namespace engine {

void DistanceJoint2D::reflect(TypeBuilder& b) {
    b.field("distance", &DistanceJoint2D::distance_)
        .range(0, 1e6)
        .field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance_)
        .field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly_);
}

b2Joint* DistanceJoint2D::create(const JointBodies& bodies) {
    Vec2 anchor = anchorWorld();
    Vec2 connected = connectedAnchorWorld(bodies);
    if (autoConfigureDistance_) {
        // Overwrites the stored distance, so distance() then reports the measured length.
        distance_ = Vec2::distance(anchor, connected);
    }
    float length = std::max(distance_, b2_linearSlop);
    b2DistanceJointDef d;
    d.bodyA = bodies.connected;
    d.bodyB = bodies.own;
    d.localAnchorA = toB2(bodies.connectedPose.toLocal(connected));
    d.localAnchorB = toB2(bodies.ownPose.toLocal(anchor));
    d.length = length;
    d.maxLength = length;
    // With a distance of 3, equal limits hold the anchors at 3; with maxDistanceOnly they may sit
    // anywhere from 0 to 3.
    d.minLength = maxDistanceOnly_ ? 0.0f : length;
    d.collideConnected = enableCollision();
    return bodies.world->CreateJoint(&d);
}

void DistanceJoint2D::setDistance(float d) {
    distance_ = std::max(0.0f, d);
    // Otherwise create() would replace the given distance by the measured one.
    autoConfigureDistance_ = false;
    rebuild();
}

void DistanceJoint2D::setMaxDistanceOnly(bool on) {
    maxDistanceOnly_ = on;
    rebuild();
}

}  // namespace engine
