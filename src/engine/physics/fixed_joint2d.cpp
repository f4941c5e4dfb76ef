/*
 * Welds two bodies at their anchors and reference angle, rigidly or with an angular spring. Both
 * setters clamp negative values to zero and rebuild the joint, because stiffness and damping are
 * computed in create().
 */
#include "engine/physics/fixed_joint2d.hpp"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/box2d_convert.hpp"

namespace engine {

void FixedJoint2D::reflect(TypeBuilder& b) {
    b.field("frequency", &FixedJoint2D::frequency_)
        .range(0, 1e4)
        .field("dampingRatio", &FixedJoint2D::dampingRatio_)
        .range(0, 1e4);
}

b2Joint* FixedJoint2D::create(const JointBodies& bodies) {
    Vec2 anchor = anchorWorld();
    Vec2 connected = connectedAnchorWorld(bodies);
    b2WeldJointDef d;
    d.bodyA = bodies.connected;
    d.bodyB = bodies.own;
    d.localAnchorA = toB2(bodies.connectedPose.toLocal(connected));
    d.localAnchorB = toB2(bodies.ownPose.toLocal(anchor));
    d.referenceAngle = referenceAngle(bodies);
    // At zero frequency the definition keeps its default zero stiffness, which Box2D treats as
    // rigid; the damping ratio then has no effect.
    if (frequency_ > 0.0f) {
        b2AngularStiffness(d.stiffness, d.damping, frequency_, dampingRatio_, d.bodyA, d.bodyB);
    }
    d.collideConnected = enableCollision();
    return bodies.world->CreateJoint(&d);
}

void FixedJoint2D::setFrequency(float hertz) {
    frequency_ = std::max(0.0f, hertz);
    rebuild();
}

void FixedJoint2D::setDampingRatio(float ratio) {
    dampingRatio_ = std::max(0.0f, ratio);
    rebuild();
}

}  // namespace engine
