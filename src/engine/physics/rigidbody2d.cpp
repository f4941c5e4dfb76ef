/*
 * Keeps the settings of a simulated body and mirrors them to its Box2D body while one exists. Most
 * setters store the value first and then pass it on, so a setting made without a body is not lost,
 * whereas forces and impulses are. Several Box2D calls recompute the mass from the shapes, so
 * refreshMass has to follow them to restore a mass or centre set by hand. Angles are degrees in
 * the public methods and radians towards Box2D.
 */
#include "engine/physics/rigidbody2d.hpp"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/physics/box2d_convert.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/pose2d.hpp"

namespace engine {

namespace {

constexpr float kMinMass = 1e-4f;

}  // namespace

void Rigidbody2D::reflect(TypeBuilder& b) {
    b.field("bodyType", &Rigidbody2D::bodyType_)
        .field("mass", &Rigidbody2D::mass_)
        .above(0, 1e9)
        .field("useAutoMass", &Rigidbody2D::useAutoMass_)
        .field("gravityScale", &Rigidbody2D::gravityScale_)
        .range(-1e4, 1e4)
        .field("linearDrag", &Rigidbody2D::linearDrag_)
        .range(0, 1e6)
        .field("angularDrag", &Rigidbody2D::angularDrag_)
        .range(0, 1e6)
        .field("freezeRotation", &Rigidbody2D::freezeRotation_)
        .field("freezeAll", &Rigidbody2D::freezeAll_)
        .field("continuous", &Rigidbody2D::continuous_)
        .field("centerOfMass", &Rigidbody2D::centerOfMass_)
        .range(-1e6, 1e6)
        .field("velocity", &Rigidbody2D::velocity_)
        .range(-1e6, 1e6)
        .field("angularVelocity", &Rigidbody2D::angularVelocity_)
        .range(-1e7, 1e7);
}

void Rigidbody2D::onEnable() {
    // A centre given in data counts as set by hand.
    if (!customCenter_ && centerOfMass_ != Vec2{}) {
        customCenter_ = true;
    }
    engine().physics().addBody(*this);
}

void Rigidbody2D::onDisable() {
    engine().physics().removeBody(*this);
}

// Freezing overrides the chosen type without changing it, so releasing the freeze brings that type
// back.
int Rigidbody2D::box2dType() const {
    if (freezeAll_) {
        return b2_kinematicBody;
    }
    switch (bodyType_) {
        case BodyType2D::kinematic:
            return b2_kinematicBody;
        case BodyType2D::static_:
            return b2_staticBody;
        case BodyType2D::dynamic:
            break;
    }
    return b2_dynamicBody;
}

void Rigidbody2D::applyType() {
    if (!body_) {
        return;
    }
    auto type = static_cast<b2BodyType>(box2dType());
    if (body_->GetType() != type) {
        body_->SetType(type);
    }
    // A kinematic body keeps moving at whatever velocity it has, so the change of type alone would
    // not hold it still.
    if (freezeAll_) {
        body_->SetLinearVelocity(b2Vec2_zero);
        body_->SetAngularVelocity(0.0f);
    }
    // SetType recomputes the mass from the shapes, so the settings must be applied again
    // afterwards.
    refreshMass();
    body_->SetAwake(true);
}

void Rigidbody2D::refreshMass() {
    // Box2D gives mass to dynamic bodies alone; the others pick up the settings when applyType
    // makes them dynamic.
    if (!body_ || body_->GetType() != b2_dynamicBody) {
        return;
    }
    // Start from the shapes' own values each time. Without this reset a second call would scale a
    // mass that was already scaled.
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    // A body without shapes or density has no mass to divide by.
    float fromShapes = md.mass > 0.0f ? md.mass : 1.0f;
    // Box2D reports inertia about the body's origin; subtracting mass times squared distance gives
    // it about the centre of mass.
    float centralInertia = md.I - md.mass * b2Dot(md.center, md.center);
    if (!useAutoMass_) {
        // The shapes give the distribution; the set mass scales it.
        centralInertia *= mass_ / fromShapes;
        md.mass = mass_;
    }
    if (customCenter_) {
        // The inertia is about the centre: moving it away from the shapes' centre adds
        // the parallel-axis term.
        b2Vec2 shift = toB2(centerOfMass_) - md.center;
        // Moving that centre by 2 adds 6 * 4 = 24, for a central inertia of 36.
        centralInertia += md.mass * b2Dot(shift, shift);
        md.center = toB2(centerOfMass_);
    }
    // SetMassData expects inertia about the origin again and subtracts this same term itself. With
    // the new centre 2 from the origin, 36 + 24 = 60 is passed in.
    float offset = md.mass * b2Dot(md.center, md.center);
    // Box2D asserts on a central inertia that rounds to zero or below: treat such a body as
    // one that the shapes cannot turn.
    md.I = centralInertia > 1e-9f + 1e-5f * offset ? centralInertia + offset : 0.0f;
    body_->SetMassData(&md);
}

void Rigidbody2D::setBodyType(BodyType2D type) {
    bodyType_ = type;
    applyType();
}

void Rigidbody2D::setFreezeAll(bool on) {
    freezeAll_ = on;
    applyType();
}

// With automatic mass the body knows the real value. Bodies that are not dynamic report zero in
// Box2D, so the stored setting is returned for them.
float Rigidbody2D::mass() const {
    if (body_ && body_->GetType() == b2_dynamicBody) {
        return body_->GetMass();
    }
    return mass_;
}

void Rigidbody2D::setMass(float mass) {
    // The floor keeps the mass positive. With the arguments in this order a NaN also ends up as
    // the floor, because it compares false.
    mass_ = std::max(kMinMass, mass);
    refreshMass();
}

void Rigidbody2D::setUseAutoMass(bool on) {
    useAutoMass_ = on;
    refreshMass();
}

// Inertia about the centre of mass, not the origin; zero without a body or when rotation is
// frozen.
float Rigidbody2D::inertia() const {
    if (!body_) {
        return 0.0f;
    }
    b2MassData md;
    body_->GetMassData(&md);
    return md.I - md.mass * b2Dot(md.center, md.center);
}

Vec2 Rigidbody2D::centerOfMass() const {
    return body_ ? fromB2(body_->GetLocalCenter()) : centerOfMass_;
}

void Rigidbody2D::setCenterOfMass(Vec2 local) {
    centerOfMass_ = local;
    customCenter_ = true;
    refreshMass();
}

void Rigidbody2D::resetCenterOfMass() {
    centerOfMass_ = {};
    customCenter_ = false;
    refreshMass();
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    if (body_) {
        return fromB2(body_->GetWorldCenter());
    }
    // Without a body the stored centre is placed by the transform's position and angle, leaving
    // its scale out.
    return worldPose(transform()).toWorld(centerOfMass_);
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        // A sleeping body is not integrated, so it would not react to the new gravity until
        // something woke it.
        body_->SetAwake(true);
    }
}

void Rigidbody2D::setLinearDrag(float drag) {
    linearDrag_ = std::max(0.0f, drag);
    if (body_) {
        body_->SetLinearDamping(linearDrag_);
    }
}

void Rigidbody2D::setAngularDrag(float drag) {
    angularDrag_ = std::max(0.0f, drag);
    if (body_) {
        body_->SetAngularDamping(angularDrag_);
    }
}

void Rigidbody2D::setFreezeRotation(bool on) {
    freezeRotation_ = on;
    if (body_) {
        body_->SetFixedRotation(on);  // resets the mass data
        // The reset drops a mass or centre set by hand, so both are applied again.
        refreshMass();
    }
}

void Rigidbody2D::setContinuous(bool on) {
    continuous_ = on;
    if (body_) {
        body_->SetBullet(on);
    }
}

Vec2 Rigidbody2D::velocity() const {
    return body_ ? fromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::setVelocity(Vec2 v) {
    velocity_ = v;
    // While frozen, only the stored value changes: the kinematic body would start to drift with
    // any velocity given to it.
    if (body_ && !freezeAll_) {
        body_->SetLinearVelocity(toB2(v));
    }
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_ && !freezeAll_) {
        body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
    }
}

// Includes the part due to spin when there is a body; otherwise the stored linear velocity is all
// there is.
Vec2 Rigidbody2D::pointVelocity(Vec2 worldPoint) const {
    return body_ ? fromB2(body_->GetLinearVelocityFromWorldPoint(toB2(worldPoint))) : velocity_;
}

Vec2 Rigidbody2D::position() const {
    return body_ ? fromB2(body_->GetPosition()) : transform().position().xy();
}

float Rigidbody2D::rotation() const {
    return (body_ ? body_->GetAngle() : planarAngle(transform().rotation())) * kRad2Deg;
}

void Rigidbody2D::setPosition(Vec2 p) {
    if (!body_) {
        transform().setPosition(Vec3{p, transform().position().z});
        return;
    }
    float a = body_->GetAngle();
    body_->SetTransform(toB2(p), a);
    body_->SetAwake(true);
    writeWorldPose(transform(), p, a);
    // Read the stamp after writing the transform, since it records the pose both sides now share.
    // An older stamp would make this teleport look like a transform moved by hand.
    syncedStamp_ = transform().stamp();
    syncedPosition_ = p;
    syncedAngle_ = a;
}

void Rigidbody2D::setRotation(float degrees) {
    float a = degrees * kDeg2Rad;
    if (!body_) {
        // Goes through writeWorldPose so that z and any tilt out of the plane survive.
        writeWorldPose(transform(), transform().position().xy(), a);
        return;
    }
    Vec2 p = fromB2(body_->GetPosition());
    body_->SetTransform(toB2(p), a);
    body_->SetAwake(true);
    writeWorldPose(transform(), p, a);
    syncedStamp_ = transform().stamp();
    syncedPosition_ = p;
    syncedAngle_ = a;
}

// Records a target without touching the body. A later call replaces an earlier one, and position
// and angle have separate flags so that either can be given alone.
void Rigidbody2D::movePosition(Vec2 p) {
    hasMoveTarget_ = true;
    movePosition_ = p;
}

void Rigidbody2D::moveRotation(float degrees) {
    hasMoveAngle_ = true;
    moveAngle_ = degrees * kDeg2Rad;
}

// Without a body the force is dropped, not queued. Box2D also ignores forces and impulses on
// bodies that are not dynamic; the true argument wakes a sleeping one.
void Rigidbody2D::addForce(Vec2 force) {
    if (body_) {
        body_->ApplyForceToCenter(toB2(force), true);
    }
}

// A force whose line misses the centre of mass adds torque as well.
void Rigidbody2D::addForceAtPosition(Vec2 force, Vec2 worldPoint) {
    if (body_) {
        body_->ApplyForce(toB2(force), toB2(worldPoint), true);
    }
}

void Rigidbody2D::addRelativeForce(Vec2 localForce) {
    if (body_) {
        // Turned by the body's angle: at 90 degrees a local (1, 0) pushes along world +y.
        body_->ApplyForceToCenter(body_->GetWorldVector(toB2(localForce)), true);
    }
}

void Rigidbody2D::addTorque(float torque) {
    if (body_) {
        body_->ApplyTorque(torque, true);
    }
}

// The velocity changes by impulse over mass: 6 on a mass of 2 adds 3.
void Rigidbody2D::addImpulse(Vec2 impulse) {
    if (body_) {
        body_->ApplyLinearImpulseToCenter(toB2(impulse), true);
    }
}

void Rigidbody2D::addImpulseAtPosition(Vec2 impulse, Vec2 worldPoint) {
    if (body_) {
        body_->ApplyLinearImpulse(toB2(impulse), toB2(worldPoint), true);
    }
}

// Has no effect on spin while rotation is frozen, as the inverse inertia is then zero.
void Rigidbody2D::addAngularImpulse(float impulse) {
    if (body_) {
        body_->ApplyAngularImpulse(impulse, true);
    }
}

// False without a body, so isSleeping reports true for a disabled component.
bool Rigidbody2D::isAwake() const {
    return body_ && body_->IsAwake();
}

void Rigidbody2D::sleep() {
    if (body_) {
        // Putting a body to sleep in Box2D also clears its velocities and pending forces.
        body_->SetAwake(false);
    }
}

void Rigidbody2D::wakeUp() {
    if (body_) {
        body_->SetAwake(true);
    }
}

}  // namespace engine
