#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/physics/layer_matrix.hpp"
#include "engine/scene/ref.hpp"

class b2Body;
class b2Fixture;
class b2World;
struct b2AABB;

namespace engine {

class Collider2D;
class ContactTracker;
class Effector2D;
class Engine;
class GameObject;
class Joint2D;
class Rigidbody2D;
struct ContactEvent;

inline constexpr int kAllLayers = -1;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0.0f;
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

// The 2D physics world over Box2D: bodies, colliders, joints, effectors, layers and queries.
// Units are metres and the API speaks degrees; Box2D gets radians.
class PhysicsWorld {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step of `dt` seconds: bodies moved by hand are re-posed, effectors push, the
    // world steps, joints over their limits break, poses are written back and the recorded
    // contact, trigger and joint-break callbacks are delivered. dt <= 0 does nothing.
    void step(float dt);
    // The object's layer changed: refilter its colliders at once.
    void onLayerChanged(GameObject& object);

    Vec2 gravity() const;
    void setGravity(Vec2 g);
    // Whether queries report triggers (they do unless told otherwise).
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void setQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }

    // --- layers ---
    const std::string& layerName(int layer) const { return layers_.name(layer); }
    // -1 for an unknown name.
    int nameToLayer(std::string_view name) const { return layers_.layerOf(name); }
    void ignoreLayerCollision(int a, int b, bool ignore = true);
    bool getIgnoreLayerCollision(int a, int b) const { return !layers_.collides(a, b); }
    // Layers colliding with `layer`, as a mask.
    int layerCollisionMask(int layer) const {
        return static_cast<int>(layers_.collisionMask(layer));
    }
    // Replaces names and matrix from a settings file; see LayerMatrix::load.
    bool loadLayerSettings(const std::filesystem::path& file, std::string& error);
    const LayerMatrix& layers() const { return layers_; }

    // --- queries (each with a layer mask; -1 for all layers) ---
    Collider2D* overlapPoint(Vec2 point, int layerMask = kAllLayers);
    std::vector<Collider2D*> overlapPointAll(Vec2 point, int layerMask = kAllLayers);
    Collider2D* overlapCircle(Vec2 center, float radius, int layerMask = kAllLayers);
    std::vector<Collider2D*> overlapCircleAll(Vec2 center, float radius,
                                              int layerMask = kAllLayers);
    // `angle` in degrees.
    Collider2D* overlapBox(Vec2 center, Vec2 size, float angle, int layerMask = kAllLayers);
    std::vector<Collider2D*> overlapBoxAll(Vec2 center, Vec2 size, float angle,
                                           int layerMask = kAllLayers);
    // The first collider along the ray; a ray starting inside a shape does not hit that shape.
    RaycastHit2D raycast(Vec2 origin, Vec2 direction,
                         float distance = std::numeric_limits<float>::infinity(),
                         int layerMask = kAllLayers);
    // Every collider along the ray, nearest first, one hit per collider.
    std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction,
                                         float distance = std::numeric_limits<float>::infinity(),
                                         int layerMask = kAllLayers);

    // --- for tools and benchmarks ---
    b2World& box2d() { return *world_; }
    // Bodies in the world, colliders' own static bodies included.
    int bodyCount() const;
    int contactPairCount() const;
    // Benchmarks: time spent inside Box2D's own steps, in seconds, while timing is on.
    void setTimingBox2d(bool on) { timingBox2d_ = on; }
    double box2dSeconds() const { return box2dSeconds_; }

    // Puts `body` to sleep with every body it touches or is jointed to, transitively, when none
    // of them moves faster than `maxSpeed` (m/s) or turns faster than `maxTurnDegrees` (per
    // second); false, and nothing changed, otherwise. Box2D's own sleep waits for slower motion
    // than a heap of ragdoll limbs pressing on each other ever reaches; a caller that knows its
    // bodies have come to rest says so. Anything that later touches them wakes them.
    bool sleepIsland(Rigidbody2D& body, float maxSpeed, float maxTurnDegrees);

    // A fresh Box2D world when this one holds nothing: a scene loaded after another then plays
    // exactly as when it is the first (Box2D's pairing order follows the world's history), so a
    // level's run can be played again in a new engine. Does nothing while anything is left.
    void renewIfEmpty();

    // --- engine side: components register themselves while enabled ---
    Engine& engine() { return engine_; }
    void addBody(Rigidbody2D& rb);
    void removeBody(Rigidbody2D& rb);
    void addCollider(Collider2D& c);
    void removeCollider(Collider2D& c);
    // Shape or trigger settings changed; `kindChanged` ends its contacts as they were.
    void rebuildCollider(Collider2D& c, bool kindChanged = false);
    void addJoint(Joint2D& j);
    void removeJoint(Joint2D& j);
    // Destroys and recreates the joint from its component's settings.
    void rebuildJoint(Joint2D& j);
    void addEffector(Effector2D& e);
    void removeEffector(Effector2D& e);
    // Attaches colliders and creates joints that were waiting for a body.
    void flushPending();
    bool touching(const Collider2D& a, const Collider2D& b) const;
    bool touchingLayers(const Collider2D& c, int layerMask) const;
    // Box2D destroyed the joint with one of its bodies.
    void jointDestroyedByBox2D(Joint2D& j);
    // The nearest body on the collider's object or its ancestors.
    Rigidbody2D* nearestBody(const Collider2D& c) const;

private:
    class Filter;
    class Destruction;

    void attach(Collider2D& c);
    void createFixtures(Collider2D& c);
    void destroyFixtures(Collider2D& c);
    void releaseOwnBody(Collider2D& c);
    void refilter(Collider2D& c);
    bool tryCreateJoint(Joint2D& j);
    void destroyJointNow(Joint2D& j);

    void syncHandMoves();
    void applyMoveTargets(float dt, bool before);
    void applyEffectors(float dt);
    void breakJoints(float dt, std::vector<Ref<Joint2D>>& broken);
    void writeBack();
    void overlapPass();
    void deliver(std::vector<ContactEvent>& events);
    void deliverJointBreaks(const std::vector<Ref<Joint2D>>& broken);

    Engine& engine_;
    LayerMatrix layers_;
    std::unique_ptr<ContactTracker> tracker_;
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<Destruction> destruction_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    bool queriesHitTriggers_ = true;

    // Registration order keeps stepping deterministic.
    std::vector<Rigidbody2D*> bodies_;
    // bodies_ parents first, for the write-back; rebuilt when bodies or parents change.
    std::vector<Rigidbody2D*> writeOrder_;
    bool bodiesDirty_ = true;
    uint64_t writeOrderVersion_ = 0;
    std::vector<Collider2D*> colliders_;
    std::vector<Joint2D*> joints_;
    std::vector<Effector2D*> effectors_;
    std::vector<b2AABB> kinematicBoxes_;  // the overlap pass's, kept to spare an allocation
    std::vector<Collider2D*> pendingColliders_;
    std::vector<Joint2D*> pendingJoints_;
    // Exits of colliders that left the world between steps, delivered with the next step.
    std::vector<ContactEvent> queuedEvents_;
    float lastStep_ = 0.02f;
    bool timingBox2d_ = false;
    double box2dSeconds_ = 0.0;
};

}  // namespace engine
