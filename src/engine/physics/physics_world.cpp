/*
 * Runs the 2D simulation for the engine's components on top of one Box2D world. Bodies, colliders,
 * joints and effectors register here; a collider or joint that lacks its body waits in a pending
 * list, which flushPending works through before a step, after a new body and before a query. In
 * step, moves made by hand go into Box2D, the world advances, poses come back to the transforms,
 * and only then do contact and break callbacks run, on events gathered in local lists. Stamps
 * stored with bodies and colliders tell moves by hand from the simulation's own writes.
 */
#include "engine/physics/physics_world.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/physics/box2d_convert.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/contact_tracker.hpp"
#include "engine/physics/effector2d.hpp"
#include "engine/physics/joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/physics/shape_builder.hpp"

namespace engine {

namespace {

// A child collider whose pose relative to its body moved less than this keeps its fixtures.
constexpr float kFrameTolerance = 1e-3f;

template <class T>
void eraseValue(std::vector<T*>& v, const T* value) {
    v.erase(std::remove(v.begin(), v.end(), value), v.end());
}

// Counts the parents above t: a root gives 0, a child of a child gives 2. writeBack sorts by this
// so that parents come before their children.
int depthOf(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        ++d;
    }
    return d;
}

bool receives(const Component& c) {
    return c.alive() && c.enabled() && c.gameObject().alive() && c.gameObject().activeInHierarchy();
}

// Whether any component of `object` overrides `hook`.
bool anyHandles(const GameObject* object, uint32_t hook) {
    return object && object->anyHandles(hook);
}

// Whether a stay of the pair reaches any handler: either collider's object or its body's.
bool stayHeard(const Collider2D& a, const Collider2D& b, bool trigger) {
    // The body's object is asked as well as the collider's because deliver sends to both: a
    // handler beside a parent body hears of contacts on the colliders below it.
    const uint32_t hook = trigger ? Hook::triggerStay : Hook::collisionStay;
    for (const Collider2D* c : {&a, &b}) {
        if (anyHandles(&c->gameObject(), hook)) {
            return true;
        }
        if (const Rigidbody2D* rb = c->attachedRigidbody();
            rb && anyHandles(&rb->gameObject(), hook)) {
            return true;
        }
    }
    return false;
}

// Calls `fn` on every component of `object` that overrides `hook` and can receive callbacks
// right now. Callbacks may add, disable or destroy components, so each one is looked up again
// before its call.
template <class Fn>
void forEachReceiver(const Ref<GameObject>& object, uint32_t hook, Fn&& fn) {
    GameObject* go = object.get();
    if (!go) {
        return;
    }
    // The count is fixed before the first call, so components that a callback appends are not
    // called for this event. The index is still checked against the current size below, because a
    // callback may also shrink the list.
    size_t n = go->components().size();
    for (size_t i = 0; i < n; ++i) {
        go = object.get();
        if (!go || i >= go->components().size()) {
            return;
        }
        Component* c = go->components()[i].get();
        if (c->handles(hook) && receives(*c)) {
            fn(*c);
        }
    }
}

}  // namespace

// The layer matrix decides which fixtures may touch; Box2D's own 16-bit filter is unused.
class PhysicsWorld::Filter final : public b2ContactFilter {
public:
    explicit Filter(const LayerMatrix& layers) : layers_(layers) {}

    // A fixture whose collider cannot be found collides with nothing. Box2D keeps the verdict for
    // an existing contact until refilter flags it, so a change of layer or matrix has to be
    // followed by that call.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        Collider2D* ca = colliderOf(a);
        Collider2D* cb = colliderOf(b);
        return ca && cb && layers_.collides(ca->gameObject().layer(), cb->gameObject().layer());
    }

private:
    const LayerMatrix& layers_;
};

// Joints go with their bodies in Box2D; their components must hear of it.
class PhysicsWorld::Destruction final : public b2DestructionListener {
public:
    explicit Destruction(PhysicsWorld& world) : world_(world) {}

    // Box2D calls this for joints that go down with a destroyed body, not for those passed to
    // DestroyJoint, so destroyJointNow cleans up the component itself. The user pointer is the one
    // tryCreateJoint stored.
    void SayGoodbye(b2Joint* joint) override {
        if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) {
            world_.jointDestroyedByBox2D(*j);
        }
    }
    void SayGoodbye(b2Fixture*) override {}

private:
    PhysicsWorld& world_;
};

// The world holds raw pointers to the tracker, filter and destruction listener, and the filter a
// reference to layers_, so these must live as long as the world uses them. A layer file that fails
// to load is reported through the engine, with the matrix back at its defaults.
PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine),
      tracker_(std::make_unique<ContactTracker>()),
      filter_(std::make_unique<Filter>(layers_)),
      destruction_(std::make_unique<Destruction>(*this)),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    world_->SetContactListener(tracker_.get());
    world_->SetContactFilter(filter_.get());
    world_->SetDestructionListener(destruction_.get());
    // An empty static body at the origin is the other end of joints that have no connected body.
    b2BodyDef ground;
    ground_ = world_->CreateBody(&ground);
    const std::filesystem::path& root = engine.config().assetRoot;
    if (!root.empty()) {
        std::string error;
        if (!loadLayerSettings(root / "ProjectSettings" / "physics.json", error)) {
            engine_.fail("physics layers: " + error);
        }
    }
}

// Defined here because Filter and Destruction are complete only in this file, and their unique_ptr
// members need that for deletion.
PhysicsWorld::~PhysicsWorld() = default;

// Swaps in a fresh Box2D world with the same gravity, but only when no bodies, registered
// components, waiting entries, queued events or tracked pairs are left, since stored body, fixture
// and joint pointers would dangle. The listeners, filter and ground body belong to the world and
// have to be set up again.
void PhysicsWorld::renewIfEmpty() {
    if (bodyCount() != 0 || !bodies_.empty() || !colliders_.empty() || !joints_.empty() ||
        !effectors_.empty() || !pendingColliders_.empty() || !pendingJoints_.empty() ||
        !queuedEvents_.empty() || tracker_->pairCount() != 0) {
        return;
    }
    const b2Vec2 gravity = world_->GetGravity();
    world_ = std::make_unique<b2World>(gravity);
    world_->SetContactListener(tracker_.get());
    world_->SetContactFilter(filter_.get());
    world_->SetDestructionListener(destruction_.get());
    b2BodyDef ground;
    ground_ = world_->CreateBody(&ground);
}

Vec2 PhysicsWorld::gravity() const {
    return fromB2(world_->GetGravity());
}
void PhysicsWorld::setGravity(Vec2 g) {
    world_->SetGravity(toB2(g));
}

int PhysicsWorld::bodyCount() const {
    // The ground body is left out: 4 bodies in Box2D are reported as 3.
    return world_->GetBodyCount() - 1;
}
int PhysicsWorld::contactPairCount() const {
    return static_cast<int>(tracker_->pairCount());
}

// ---- layers ----

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
    if (!LayerMatrix::valid(a) || !LayerMatrix::valid(b)) {
        log::error("ignoreLayerCollision: layer out of range (" + std::to_string(a) + ", " +
                   std::to_string(b) + ")");
        return;
    }
    // Existing contacts keep their old verdict until refiltered, and only colliders on the two
    // layers can be affected. Passing false for ignore turns the pair back on.
    layers_.setCollides(a, b, !ignore);
    for (Collider2D* c : colliders_) {
        int l = c->gameObject().layer();
        if (l == a || l == b) {
            refilter(*c);
        }
    }
}

bool PhysicsWorld::loadLayerSettings(const std::filesystem::path& file, std::string& error) {
    bool ok = layers_.load(file, error);
    // Done after a failure too, because load resets the matrix to its defaults before it reports
    // one.
    for (Collider2D* c : colliders_) {
        refilter(*c);
    }
    return ok;
}

void PhysicsWorld::onLayerChanged(GameObject& object) {
    for (Collider2D* c : object.getComponents<Collider2D>()) {
        refilter(*c);
    }
}

void PhysicsWorld::refilter(Collider2D& c) {
    // Refilter marks the fixture's contacts for a new check and touches its broad-phase proxies,
    // so pairs that were filtered out can also form in the next step.
    for (b2Fixture* f : c.fixtures_) {
        f->Refilter();
    }
}

// ---- bodies ----

void PhysicsWorld::addBody(Rigidbody2D& rb) {
    if (rb.body_) {
        return;
    }
    Transform& t = rb.transform();
    Pose2D pose = worldPose(t);
    b2BodyDef d;
    d.type = static_cast<b2BodyType>(rb.box2dType());
    d.position = toB2(pose.position);
    d.angle = pose.angle;
    d.linearVelocity = toB2(rb.velocity_);
    // Angular velocity is kept in degrees per second and Box2D takes radians: 180 becomes about
    // 3.14. The pose's angle is already in radians.
    d.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
    d.linearDamping = rb.linearDrag_;
    d.angularDamping = rb.angularDrag_;
    d.gravityScale = rb.gravityScale_;
    d.fixedRotation = rb.freezeRotation_;
    d.bullet = rb.continuous_;
    d.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&d);
    // Recording the starting pose and stamp keeps the next step from taking the new body for one
    // that was moved.
    rb.syncedStamp_ = t.stamp();
    rb.syncedPosition_ = pose.position;
    rb.syncedAngle_ = pose.angle;
    bodies_.push_back(&rb);
    bodiesDirty_ = true;

    // Colliders below that have no nearer body now move with this one.
    for (Collider2D* c : rb.gameObject().getComponentsInChildren<Collider2D>()) {
        // nearestBody only accepts bodies with body_ set, so this has to follow CreateBody.
        // Colliders under a nearer body are left with it; the others move here from a farther body
        // or from their own static one.
        if (c->registered_ && nearestBody(*c) == &rb) {
            attach(*c);
        }
    }
    rb.refreshMass();
    // Joints and colliders that waited for this body can be completed at once instead of at the
    // next step.
    flushPending();
}

void PhysicsWorld::removeBody(Rigidbody2D& rb) {
    if (!rb.body_) {
        return;
    }
    // Box2D takes the fixtures and joints with the body; the colliders find another body
    // (or their own) with the next step, unless they leave the world before.
    for (Collider2D* c : rb.colliders_) {
        // The fixtures die with the body, so the pointers are dropped here without DestroyFixture.
        // The pendingAttach_ flag keeps a collider from being queued twice.
        c->fixtures_.clear();
        c->body_ = nullptr;
        c->attached_ = nullptr;
        if (c->registered_ && !c->pendingAttach_) {
            c->pendingAttach_ = true;
            pendingColliders_.push_back(c);
        }
    }
    rb.colliders_.clear();
    b2Body* body = rb.body_;
    // Cleared before DestroyBody, whose listener call puts the lost joints on the pending list;
    // there tryCreateJoint finds no body and lets them wait.
    rb.body_ = nullptr;
    eraseValue(bodies_, &rb);
    bodiesDirty_ = true;
    world_->DestroyBody(body);
}

// Walks from the collider's own object towards the root and returns the first live Rigidbody2D
// that has a Box2D body. One without a body in the world is passed over, so the collider can
// belong to a body farther up meanwhile.
Rigidbody2D* PhysicsWorld::nearestBody(const Collider2D& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        for (const auto& comp : t->gameObject().components()) {
            auto* rb = dynamic_cast<Rigidbody2D*>(comp.get());
            if (rb && rb->alive() && rb->body_) {
                return rb;
            }
        }
    }
    return nullptr;
}

// ---- colliders ----

void PhysicsWorld::addCollider(Collider2D& c) {
    if (c.registered_) {
        return;
    }
    c.registered_ = true;
    colliders_.push_back(&c);
    attach(c);
}

// The order keeps pointers valid: fixtures go while body_ still names their body, then the
// attached body drops the collider and refreshes its mass, then an own static body is released.
// Events the tracker adds to queuedEvents_ are delivered by the next step.
void PhysicsWorld::removeCollider(Collider2D& c) {
    if (!c.registered_) {
        return;
    }
    c.registered_ = false;
    c.pendingAttach_ = false;
    eraseValue(colliders_, &c);
    eraseValue(pendingColliders_, &c);
    destroyFixtures(c);
    if (Rigidbody2D* rb = c.attached_) {
        c.attached_ = nullptr;
        eraseValue(rb->colliders_, &c);
        rb->refreshMass();
    }
    releaseOwnBody(c);
    c.body_ = nullptr;
    tracker_->removeCollider(c, queuedEvents_);
}

// Puts the collider on the body it belongs to now, or on a static body of its own when there is
// none above it. It serves first registration, a new parent and a lost or newly added body, so it
// has to cope with fixtures on another body, an old attachment and an own body.
void PhysicsWorld::attach(Collider2D& c) {
    Rigidbody2D* rb = nearestBody(c);
    // Must come before body_ changes below, because the fixtures are destroyed through the body
    // that holds them.
    destroyFixtures(c);
    if (c.attached_ && c.attached_ != rb) {
        Rigidbody2D* old = c.attached_;
        c.attached_ = nullptr;
        eraseValue(old->colliders_, &c);
        old->refreshMass();
    }
    Pose2D bodyPose;
    if (rb) {
        releaseOwnBody(c);
        c.body_ = rb->body_;
        if (c.attached_ != rb) {
            c.attached_ = rb;
            rb->colliders_.push_back(&c);
        }
        bodyPose = worldPose(rb->transform());
    } else {
        bodyPose = worldPose(c.transform());
        if (!c.ownsBody_) {
            b2BodyDef d;
            d.type = b2_staticBody;
            c.body_ = world_->CreateBody(&d);
            c.ownsBody_ = true;
        }
        c.body_->SetTransform(toB2(bodyPose.position), bodyPose.angle);
    }
    // createFixtures builds the shapes in this frame, the collider's pose relative to its body, so
    // it has to be current first.
    c.frame_ = shapeFrame(c.transform(), bodyPose);
    c.syncedStamp_ = c.transform().stamp();
    if (c.pendingAttach_) {
        c.pendingAttach_ = false;
        eraseValue(pendingColliders_, &c);
    }
    createFixtures(c);
    if (rb) {
        rb->refreshMass();
    }
}

void PhysicsWorld::releaseOwnBody(Collider2D& c) {
    if (c.ownsBody_) {
        // fixtures_ must be emptied before the body goes, since DestroyBody frees the fixtures and
        // would leave stale pointers behind.
        destroyFixtures(c);
        world_->DestroyBody(c.body_);
        c.body_ = nullptr;
        c.ownsBody_ = false;
    }
}

// Turns the shapes the collider describes into fixtures on body_. Expects the old fixtures to be
// destroyed and frame_ to be set.
void PhysicsWorld::createFixtures(Collider2D& c) {
    ShapeBuilder shapes;
    c.buildShapes(shapes, c.frame_);
    for (const ShapeSpec& s : shapes.shapes()) {
        b2FixtureDef fd;
        // Negative products are raised to 0. With a collider density of 2 and a shape scale of 0.5
        // the fixture gets 1.
        fd.density = std::max(0.0f, c.density_ * s.densityScale);
        fd.friction = std::max(0.0f, c.friction_);
        fd.restitution = std::max(0.0f, c.bounciness_);
        fd.isSensor = c.isTrigger_;
        fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        // The shapes live outside the switch because fd.shape must stay valid until CreateFixture,
        // which makes its own copy.
        b2PolygonShape polygon;
        b2CircleShape circle;
        b2ChainShape chain;
        switch (s.kind) {
            case ShapeSpec::Kind::polygon:
                polygon.Set(s.points.data(), static_cast<int32>(s.points.size()));
                polygon.m_radius = s.radius;
                fd.shape = &polygon;
                break;
            case ShapeSpec::Kind::circle:
                circle.m_p = s.center;
                circle.m_radius = s.radius;
                fd.shape = &circle;
                break;
            case ShapeSpec::Kind::chain:
                chain.CreateChain(s.points.data(), static_cast<int32>(s.points.size()), s.prev,
                                  s.next);
                chain.m_radius = s.radius;
                fd.shape = &chain;
                break;
        }
        c.fixtures_.push_back(c.body_->CreateFixture(&fd));
    }
}

void PhysicsWorld::destroyFixtures(Collider2D& c) {
    if (c.body_) {
        for (b2Fixture* f : c.fixtures_) {
            c.body_->DestroyFixture(f);
        }
    }
    c.fixtures_.clear();
}

void PhysicsWorld::rebuildCollider(Collider2D& c, bool kindChanged) {
    // A collider that waits for its body needs no rebuild here, since attach will read the current
    // settings when its turn comes.
    if (!c.registered_ || c.pendingAttach_ || !c.body_) {
        return;
    }
    destroyFixtures(c);
    if (kindChanged) {
        // A solid turning into a trigger (or back) ends its contacts as they were; the new
        // kind begins with the next step.
        tracker_->removeCollider(c, queuedEvents_);
    }
    Pose2D bodyPose = c.attached_ ? worldPose(c.attached_->transform()) : worldPose(c.transform());
    c.frame_ = shapeFrame(c.transform(), bodyPose);
    createFixtures(c);
    if (c.attached_) {
        c.attached_->refreshMass();
    }
}

// ---- joints ----

void PhysicsWorld::addJoint(Joint2D& j) {
    if (j.registered_) {
        return;
    }
    j.registered_ = true;
    joints_.push_back(&j);
    if (!tryCreateJoint(j)) {
        pendingJoints_.push_back(&j);
    }
}

void PhysicsWorld::removeJoint(Joint2D& j) {
    if (!j.registered_) {
        return;
    }
    j.registered_ = false;
    eraseValue(joints_, &j);
    eraseValue(pendingJoints_, &j);
    destroyJointNow(j);
}

void PhysicsWorld::rebuildJoint(Joint2D& j) {
    // A broken joint is not revived by a change of settings. Otherwise the old joint goes first,
    // because tryCreateJoint treats a set joint_ as done.
    if (!j.registered_ || j.broken_) {
        return;
    }
    destroyJointNow(j);
    eraseValue(pendingJoints_, &j);
    if (!tryCreateJoint(j)) {
        pendingJoints_.push_back(&j);
    }
}

void PhysicsWorld::destroyJointNow(Joint2D& j) {
    if (b2Joint* joint = j.joint_) {
        j.joint_ = nullptr;
        world_->DestroyJoint(joint);
    }
    // breakJoints puts the values back after this, so that handlers can read what broke the joint.
    j.reactionForce_ = {};
    j.reactionTorque_ = 0.0f;
}

void PhysicsWorld::jointDestroyedByBox2D(Joint2D& j) {
    j.joint_ = nullptr;
    j.reactionForce_ = {};
    j.reactionTorque_ = 0.0f;
    // Queues the joint for another try. One that was removed or broken is not to come back, and
    // one already waiting must not be listed twice.
    if (j.registered_ && !j.broken_ &&
        std::find(pendingJoints_.begin(), pendingJoints_.end(), &j) == pendingJoints_.end()) {
        pendingJoints_.push_back(&j);
    }
}

// True when the joint is settled: made, or unable to ever be made with its settings.
bool PhysicsWorld::tryCreateJoint(Joint2D& j) {
    if (j.broken_ || j.joint_) {
        return true;
    }
    // Waiting joints are retried at every flush; warned_ keeps the message from repeating.
    auto warn = [&j](const std::string& why) {
        if (!j.warned_) {
            j.warned_ = true;
            log::warn(std::string(j.typeInfo().name) + " on \"" + j.gameObject().name() +
                      "\": " + why);
        }
    };
    Rigidbody2D* own = j.gameObject().getComponent<Rigidbody2D>();
    if (!own) {
        warn("needs a Rigidbody2D on its object");
        return false;  // one may still be added
    }
    if (!own->body_) {
        return false;
    }
    Rigidbody2D* other = j.connectedBody_.get();
    // A destroyed connected body makes the Ref yield null. hadConnected_, set when a joint was
    // last made, tells this from a joint meant for the ground from the start; setConnectedBody
    // clears it for a new choice.
    if (!other && j.hadConnected_) {
        return true;  // the connected body is gone for good
    }
    if (other == own) {
        warn("cannot connect a body to itself");
        return true;
    }
    if (other && !other->body_) {
        return false;
    }
    JointBodies bodies;
    bodies.world = world_.get();
    bodies.own = own->body_;
    bodies.connected = other ? other->body_ : ground_;
    bodies.ownPose = worldPose(own->transform());
    bodies.connectedPose = other ? worldPose(other->transform()) : Pose2D{};
    bodies.hasConnected = other != nullptr;
    b2Joint* joint = j.create(bodies);
    // Trying again with the same settings would not help; a setter that calls rebuild starts a new
    // attempt.
    if (!joint) {
        warn("its settings make no joint");
        return true;
    }
    joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(&j);
    j.joint_ = joint;
    j.hadConnected_ = other != nullptr;
    return true;
}

// ---- effectors ----

void PhysicsWorld::addEffector(Effector2D& e) {
    if (std::find(effectors_.begin(), effectors_.end(), &e) == effectors_.end()) {
        effectors_.push_back(&e);
    }
}

void PhysicsWorld::removeEffector(Effector2D& e) {
    eraseValue(effectors_, &e);
}

// ---- contacts ----

bool PhysicsWorld::touching(const Collider2D& a, const Collider2D& b) const {
    return tracker_->touching(a, b);
}

bool PhysicsWorld::touchingLayers(const Collider2D& c, int layerMask) const {
    bool found = false;
    tracker_->forEachTouching(c, [&](const Collider2D& other) {
        found = found || layerInMask(other.gameObject().layer(), layerMask);
    });
    return found;
}

// ---- stepping ----

void PhysicsWorld::flushPending() {
    if (!pendingColliders_.empty()) {
        // The list is swapped out first because attach erases from pendingColliders_, which would
        // upset a loop over it.
        std::vector<Collider2D*> waiting;
        waiting.swap(pendingColliders_);
        for (Collider2D* c : waiting) {
            if (c->registered_ && c->pendingAttach_) {
                attach(*c);
            }
        }
    }
    if (!pendingJoints_.empty()) {
        std::vector<Joint2D*> waiting;
        waiting.swap(pendingJoints_);
        for (Joint2D* j : waiting) {
            if (j->registered_ && !tryCreateJoint(*j)) {
                pendingJoints_.push_back(j);
            }
        }
    }
}

void PhysicsWorld::step(float dt) {
    // Written as a negation so that NaN is refused too, along with zero, negative and infinite
    // steps; dt is a divisor later on.
    if (!(dt > 0.0f) || !std::isfinite(dt)) {
        return;
    }
    flushPending();
    syncHandMoves();
    applyMoveTargets(dt, true);
    applyEffectors(dt);
    if (timingBox2d_) {
        auto t0 = std::chrono::steady_clock::now();
        world_->Step(dt, kVelocityIterations, kPositionIterations);
        box2dSeconds_ +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    } else {
        world_->Step(dt, kVelocityIterations, kPositionIterations);
    }
    applyMoveTargets(dt, false);
    std::vector<Ref<Joint2D>> broken;
    breakJoints(dt, broken);
    writeBack();
    overlapPass();
    std::vector<ContactEvent> events;
    // Events queued since the last step are taken along with the new ones. The swap leaves
    // queuedEvents_ empty, so what callbacks cause during deliver, such as the events of a removed
    // collider, waits for the next step.
    events.swap(queuedEvents_);
    tracker_->collect(events, &stayHeard, engine_.structureVersion());
    deliver(events);
    deliverJointBreaks(broken);
}

// Transforms changed by hand since the last sync win over the simulation: bodies are
// teleported to them (a moved parent carries the bodies below it) and colliders whose pose
// relative to their body changed are rebuilt.
void PhysicsWorld::syncHandMoves() {
    for (Rigidbody2D* rb : bodies_) {
        Transform& t = rb->transform();
        if (t.stamp() == rb->syncedStamp_) {
            continue;
        }
        Pose2D p = worldPose(t);
        rb->body_->SetTransform(toB2(p.position), p.angle);
        rb->body_->SetAwake(true);
        rb->syncedStamp_ = t.stamp();
        rb->syncedPosition_ = p.position;
        rb->syncedAngle_ = p.angle;
    }
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D* c = colliders_[i];
        if (!c->body_ || c->transform().stamp() == c->syncedStamp_) {
            continue;
        }
        // attach redoes the fixtures and the stamp itself, so the steps below are not needed then.
        if (nearestBody(*c) != c->attached_) {
            attach(*c);  // reparented under another body, or away from one
            continue;
        }
        Pose2D bodyPose =
            c->attached_ ? worldPose(c->attached_->transform()) : worldPose(c->transform());
        if (c->ownsBody_) {
            c->body_->SetTransform(toB2(bodyPose.position), bodyPose.angle);
        }
        ShapeFrame f = shapeFrame(c->transform(), bodyPose);
        // Moving together with the body leaves the relative frame as it was, and the fixtures and
        // their contacts are kept. Only a change relative to the body beyond the tolerance costs a
        // rebuild.
        if (!f.nearlyEquals(c->frame_, kFrameTolerance)) {
            destroyFixtures(*c);
            c->frame_ = f;
            createFixtures(*c);
            if (c->attached_) {
                c->attached_->refreshMass();
            }
        }
        // Recorded also when the change was too small for a rebuild. frame_ is left alone then, so
        // small shifts are measured from the last build: two of 0.0006 in one direction make
        // 0.0012, beyond the tolerance of 0.001.
        c->syncedStamp_ = c->transform().stamp();
    }
}

// Called twice per step. Before it, the velocity is saved and replaced by the one that covers the
// way to the target in dt: 0.1 units with a dt of 0.02 gives 5 units per second, so the body meets
// others on its way. After it, the saved velocity returns and the target is dropped, which makes a
// target last one step.
void PhysicsWorld::applyMoveTargets(float dt, bool before) {
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->hasMoveTarget_ && !rb->hasMoveAngle_) {
            continue;
        }
        b2Body* b = rb->body_;
        if (before) {
            rb->moveSavedVelocity_ = fromB2(b->GetLinearVelocity());
            rb->moveSavedAngular_ = b->GetAngularVelocity();
            // Static bodies are not moved by velocity in Box2D, so they are placed on the target
            // directly.
            if (b->GetType() == b2_staticBody) {
                b->SetTransform(rb->hasMoveTarget_ ? toB2(rb->movePosition_) : b->GetPosition(),
                                rb->hasMoveAngle_ ? rb->moveAngle_ : b->GetAngle());
                continue;
            }
            if (rb->hasMoveTarget_) {
                b->SetLinearVelocity(toB2((rb->movePosition_ - fromB2(b->GetPosition())) / dt));
            }
            if (rb->hasMoveAngle_) {
                b->SetAngularVelocity((rb->moveAngle_ - b->GetAngle()) / dt);
            }
            b->SetAwake(true);
        } else {
            if (b->GetType() != b2_staticBody) {
                b->SetLinearVelocity(toB2(rb->moveSavedVelocity_));
                b->SetAngularVelocity(rb->moveSavedAngular_);
            }
            rb->hasMoveTarget_ = false;
            rb->hasMoveAngle_ = false;
        }
    }
}

void PhysicsWorld::applyEffectors(float dt) {
    std::vector<Effector2D*> list = effectors_;
    for (Effector2D* e : list) {
        if (e->isActiveAndEnabled()) {
            e->apply(dt);
        }
    }
}

void PhysicsWorld::breakJoints(float dt, std::vector<Ref<Joint2D>>& broken) {
    // Box2D keeps impulses, and times 1/dt they become forces. An impulse of 2 over a step of 0.02
    // is a force of 100, which breaks a joint with a breakForce of 80. The default limit of
    // infinity is never exceeded.
    float inv = 1.0f / dt;
    for (Joint2D* j : std::vector<Joint2D*>(joints_)) {
        if (!j->joint_) {
            continue;
        }
        Vec2 force = fromB2(j->joint_->GetReactionForce(inv));
        float torque = j->joint_->GetReactionTorque(inv);
        j->reactionForce_ = force;
        j->reactionTorque_ = torque;
        if (force.length() > j->breakForce_ || std::abs(torque) > j->breakTorque_) {
            // With broken_ set, neither flushPending nor rebuildJoint makes the joint again while
            // its component waits for deliverJointBreaks to destroy it.
            j->broken_ = true;
            destroyJointNow(*j);
            j->reactionForce_ = force;
            j->reactionTorque_ = torque;
            broken.emplace_back(j);
        }
    }
}

// Simulated poses go back to the transforms, parents before children so that each child's
// local pose is taken against its parent's new pose. Kinematic and static bodies below a
// moved parent follow it instead. Stamps are taken afterwards so these writes do not count as
// moves by hand.
void PhysicsWorld::writeBack() {
    // Depths change only with parents, and the body list only by registration: the order is
    // kept until either changes.
    uint64_t version = engine_.structureVersion();
    if (bodiesDirty_ || version != writeOrderVersion_) {
        std::vector<std::pair<int, Rigidbody2D*>> order;
        order.reserve(bodies_.size());
        for (Rigidbody2D* rb : bodies_) {
            order.emplace_back(depthOf(rb->transform()), rb);
        }
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        writeOrder_.clear();
        for (auto& entry : order) {
            writeOrder_.push_back(entry.second);
        }
        bodiesDirty_ = false;
        writeOrderVersion_ = version;
    }
    for (Rigidbody2D* rb : writeOrder_) {
        b2Body* b = rb->body_;
        Transform& t = rb->transform();
        // syncHandMoves levelled the stamps before the step, so a difference here points to a
        // parent written earlier in this loop.
        bool movedByParent = t.stamp() != rb->syncedStamp_;
        Vec2 p = fromB2(b->GetPosition());
        float a = b->GetAngle();
        bool moved = p != rb->syncedPosition_ || a != rb->syncedAngle_;
        if (b->GetType() == b2_dynamicBody) {
            // A dynamic child keeps its simulated world pose even if it did not move itself: its
            // local pose has to be worked out again under the moved parent.
            if (moved || movedByParent) {
                writeWorldPose(t, p, a);
            }
        } else if (movedByParent) {
            // The transform is the source here and Box2D the target, the reverse of the dynamic
            // case.
            Pose2D follow = worldPose(t);
            b->SetTransform(toB2(follow.position), follow.angle);
            p = follow.position;
            a = follow.angle;
        } else if (moved) {
            writeWorldPose(t, p, a);
        }
        // These are the values Box2D now holds, so an exact comparison in the next step tells a
        // resting body from a moved one.
        rb->syncedPosition_ = p;
        rb->syncedAngle_ = a;
    }
    for (Rigidbody2D* rb : bodies_) {
        rb->syncedStamp_ = rb->transform().stamp();
    }
    for (Collider2D* c : colliders_) {
        c->syncedStamp_ = c->transform().stamp();
    }
}

namespace {

// Tests one child shape of a trigger's fixture against the fixtures whose boxes it meets, and
// marks the pair in the tracker on a true overlap. Returning true keeps Box2D's query going, so
// one trigger can meet many colliders.
class TriggerOverlapQuery final : public b2QueryCallback {
public:
    TriggerOverlapQuery(Collider2D& trigger, b2Fixture& fixture, int32 child,
                        const LayerMatrix& layers, ContactTracker& tracker)
        : trigger_(trigger), fixture_(fixture), child_(child), layers_(layers), tracker_(tracker) {}

    bool ReportFixture(b2Fixture* other) override {
        const b2Body* mine = fixture_.GetBody();
        const b2Body* theirs = other->GetBody();
        // Pairs with a dynamic body are left to Box2D's own contacts, and fixtures of the same
        // body do not meet.
        if (theirs == mine || theirs->GetType() == b2_dynamicBody) {
            return true;
        }
        if (mine->GetType() != b2_kinematicBody && theirs->GetType() != b2_kinematicBody) {
            return true;  // two static bodies never report, as in the solver
        }
        Collider2D* c = colliderOf(other);
        if (!c || c == &trigger_ ||
            !layers_.collides(trigger_.gameObject().layer(), c->gameObject().layer())) {
            return true;
        }
        for (int32 i = 0; i < other->GetShape()->GetChildCount(); ++i) {
            if (b2TestOverlap(fixture_.GetShape(), child_, other->GetShape(), i,
                              mine->GetTransform(), theirs->GetTransform())) {
                tracker_.markOverlap(trigger_, *c);
                break;
            }
        }
        return true;
    }

private:
    Collider2D& trigger_;
    b2Fixture& fixture_;
    int32 child_;
    const LayerMatrix& layers_;
    ContactTracker& tracker_;
};

}  // namespace

// Box2D pairs bodies only when one is dynamic, so triggers on kinematic bodies and those they
// meet on static ones are found here.
void PhysicsWorld::overlapPass() {
    constexpr float kOverlapSlack = 1e-4f;
    // Called before the early return below, so that the tracker starts a pass even in a step
    // without kinematic bodies.
    tracker_->beginOverlapPass();
    // A trigger on a static body meets only kinematic ones: the boxes of those (few) rule out
    // most static triggers before a tree query.
    kinematicBoxes_.clear();
    for (const Rigidbody2D* rb : bodies_) {
        if (rb->body_->GetType() != b2_kinematicBody) {
            continue;
        }
        for (const b2Fixture* f = rb->body_->GetFixtureList(); f; f = f->GetNext()) {
            for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                b2AABB& box = kinematicBoxes_.emplace_back();
                f->GetShape()->ComputeAABB(&box, rb->body_->GetTransform(), i);
                // Shapes closer than Box2D's overlap tolerance count as touching.
                box.lowerBound -= b2Vec2(kOverlapSlack, kOverlapSlack);
                box.upperBound += b2Vec2(kOverlapSlack, kOverlapSlack);
            }
        }
    }
    // Without a kinematic body no pair can qualify: dynamic ones are Box2D's, and two static
    // bodies do not report.
    if (kinematicBoxes_.empty()) {
        return;
    }
    auto nearKinematic = [&](const b2AABB& box) {
        return std::any_of(kinematicBoxes_.begin(), kinematicBoxes_.end(),
                           [&](const b2AABB& k) { return b2TestOverlap(box, k); });
    };
    for (Collider2D* c : colliders_) {
        // Triggers on dynamic bodies already get their contacts from the solver. The empty fixture
        // list also covers a collider waiting for a body, whose body_ is null; testing it first
        // keeps the next condition from reading through null.
        if (!c->isTrigger_ || c->fixtures_.empty() || c->body_->GetType() == b2_dynamicBody) {
            continue;
        }
        const bool isStatic = c->body_->GetType() == b2_staticBody;
        for (b2Fixture* f : c->fixtures_) {
            for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                b2AABB box;
                f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), i);
                // Only static triggers are ruled out this way; a kinematic one can also meet
                // static colliders, which have no box in the list.
                if (isStatic && !nearKinematic(box)) {
                    continue;
                }
                TriggerOverlapQuery query(*c, *f, i, layers_, *tracker_);
                world_->QueryAABB(&query, box);
            }
        }
    }
}

// ---- callbacks ----

namespace {

uint32_t hookOf(const ContactEvent& e) {
    switch (e.kind) {
        case ContactEvent::Kind::enter:
            return e.trigger ? Hook::triggerEnter : Hook::collisionEnter;
        case ContactEvent::Kind::stay:
            return e.trigger ? Hook::triggerStay : Hook::collisionStay;
        case ContactEvent::Kind::exit:
            break;
    }
    return e.trigger ? Hook::triggerExit : Hook::collisionExit;
}

}  // namespace

// Reports each event to side a, then to side b. On a side it goes to the collider's object and
// then to its body's object if that is another one. Events hold Refs because a callback may
// destroy what later sides, receivers or events name.
void PhysicsWorld::deliver(std::vector<ContactEvent>& events) {
    for (ContactEvent& e : events) {
        const uint32_t hook = hookOf(e);
        for (int side = 0; side < 2; ++side) {
            const Ref<Collider2D>& self = side == 0 ? e.a : e.b;
            const Ref<Collider2D>& other = side == 0 ? e.b : e.a;
            const Ref<Rigidbody2D>& selfBody = side == 0 ? e.bodyA : e.bodyB;
            const Ref<Rigidbody2D>& otherBody = side == 0 ? e.bodyB : e.bodyA;
            Collider2D* me = self.get();
            if (!me) {
                continue;
            }
            // The second entry stays null when the body sits on the collider's own object, so its
            // components are not called twice.
            Ref<GameObject> receivers[2] = {Ref<GameObject>(me->gameObject()), nullptr};
            if (Rigidbody2D* rb = selfBody.get(); rb && &rb->gameObject() != &me->gameObject()) {
                receivers[1] = Ref<GameObject>(rb->gameObject());
            }
            // Most sides have no handler: skip building the collision for them.
            if (!anyHandles(receivers[0].get(), hook) && !anyHandles(receivers[1].get(), hook)) {
                continue;
            }
            if (e.trigger) {
                for (const Ref<GameObject>& r : receivers) {
                    forEachReceiver(r, hook, [&](Component& c) {
                        // Looked up for each component, since the callback before may have
                        // destroyed the other collider.
                        Collider2D* o = other.get();
                        if (!o) {
                            return;  // nothing left to name as the other side
                        }
                        switch (e.kind) {
                            case ContactEvent::Kind::enter:
                                c.onTriggerEnter(*o);
                                break;
                            case ContactEvent::Kind::stay:
                                c.onTriggerStay(*o);
                                break;
                            case ContactEvent::Kind::exit:
                                c.onTriggerExit(*o);
                                break;
                        }
                    });
                }
                continue;
            }
            Collision2D col;
            col.thisObject = Ref<GameObject>(me->gameObject());
            col.thisCollider = self;
            col.thisRigidbody = selfBody;
            // A collision is reported even when the other collider is gone, with otherObject left
            // empty, unlike a trigger event, which needs a live collider to pass.
            if (Collider2D* o = other.get()) {
                col.otherObject = Ref<GameObject>(o->gameObject());
            }
            col.otherCollider = other;
            col.otherRigidbody = otherBody;
            // Recorded from a towards b: a sees the other side move by v and normals into it.
            col.relativeVelocity = side == 0 ? e.relativeVelocity : -e.relativeVelocity;
            // The last side takes the points; the first copies them.
            if (side == 0) {
                col.contacts = e.points;
            } else {
                col.contacts = std::move(e.points);
            }
            if (side == 0) {
                // Side b takes the normals as recorded, while for side a (0, 1) becomes (0, -1).
                for (ContactPoint2D& p : col.contacts) {
                    p.normal = -p.normal;
                }
            }
            for (const Ref<GameObject>& r : receivers) {
                forEachReceiver(r, hook, [&](Component& c) {
                    switch (e.kind) {
                        case ContactEvent::Kind::enter:
                            c.onCollisionEnter(col);
                            break;
                        case ContactEvent::Kind::stay:
                            c.onCollisionStay(col);
                            break;
                        case ContactEvent::Kind::exit:
                            c.onCollisionExit(col);
                            break;
                    }
                });
            }
        }
    }
}

// Runs after the contact callbacks, which may already have destroyed a joint or its object; such
// entries are skipped. The component is destroyed only after the handlers on its object have had
// the joint passed to them.
void PhysicsWorld::deliverJointBreaks(const std::vector<Ref<Joint2D>>& broken) {
    for (const Ref<Joint2D>& r : broken) {
        Joint2D* j = r.get();
        if (!j) {
            continue;
        }
        forEachReceiver(Ref<GameObject>(j->gameObject()), Hook::jointBreak, [&](Component& c) {
            if (Joint2D* still = r.get()) {
                c.onJointBreak(*still);
            }
        });
        if (Joint2D* still = r.get()) {
            engine_.destroy(*still);
        }
    }
}

}  // namespace engine
