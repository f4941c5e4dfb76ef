/*
 * Keeps the settings shared by the joints and hands their lifetime to PhysicsWorld: enabling
 * registers a joint, disabling removes it, and setters for values fixed at creation ask for a
 * rebuild. The protected helpers give a joint being built its reference angle and world anchors.
 */
#include "engine/physics/joint2d.hpp"

#include "engine/engine.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

void Joint2D::reflect(TypeBuilder& b) {
    b.field("connectedBody", &Joint2D::connectedBody_)
        .field("enableCollision", &Joint2D::enableCollision_)
        .field("breakForce", &Joint2D::breakForce_)
        .field("breakTorque", &Joint2D::breakTorque_);
}

void Joint2D::onEnable() {
    engine().physics().addJoint(*this);
}
void Joint2D::onDisable() {
    engine().physics().removeJoint(*this);
}

void Joint2D::rebuild() {
    if (registered_) {
        engine().physics().rebuildJoint(*this);
    }
}

void Joint2D::setConnectedBody(Rigidbody2D* body) {
    connectedBody_ = Ref<Rigidbody2D>(body);
    // Both flags describe the old partner. Left set, a null body would count as destroyed rather
    // than as the ground, and the old relative angle would be kept.
    hadConnected_ = false;
    hasReference_ = false;
    rebuild();
}

void Joint2D::setEnableCollision(bool on) {
    enableCollision_ = on;
    rebuild();
}

Rigidbody2D* Joint2D::attachedRigidbody() const {
    return gameObject().getComponent<Rigidbody2D>();
}

float Joint2D::referenceAngle(const JointBodies& bodies) {
    if (!hasReference_) {
        // Taken once only: bodies at 1.5 and 0.5 radians give 1.0, also after a rebuild with the
        // bodies turned otherwise.
        reference_ = bodies.ownPose.angle - bodies.connectedPose.angle;
        hasReference_ = true;
    }
    return reference_;
}

void AnchoredJoint2D::reflect(TypeBuilder& b) {
    b.field("anchor", &AnchoredJoint2D::anchor_)
        .range(-1e6, 1e6)
        .field("connectedAnchor", &AnchoredJoint2D::connectedAnchor_)
        .range(-1e6, 1e6)
        .field("autoConfigureConnectedAnchor", &AnchoredJoint2D::autoConfigure_);
}

void AnchoredJoint2D::setAnchor(Vec2 a) {
    anchor_ = a;
    rebuild();
}

void AnchoredJoint2D::setConnectedAnchor(Vec2 a) {
    connectedAnchor_ = a;
    rebuild();
}

Vec2 AnchoredJoint2D::anchorWorld() const {
    return transformPoint2D(transform(), anchor_);
}

Vec2 AnchoredJoint2D::connectedAnchorWorld(const JointBodies& bodies) {
    Rigidbody2D* other = bodies.hasConnected ? connectedBody() : nullptr;
    if (autoConfigure_) {
        Vec2 w = anchorWorld();
        // Overwrites the stored anchor, so later reads and a switch to manual start from this
        // place.
        connectedAnchor_ = other ? inverseTransformPoint2D(other->transform(), w) : w;
        return w;
    }
    return other ? transformPoint2D(other->transform(), connectedAnchor_) : connectedAnchor_;
}

}  // namespace engine
