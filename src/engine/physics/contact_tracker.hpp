#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/scene/ref.hpp"

namespace engine {

class Collider2D;
class Rigidbody2D;

// One change of contact between two colliders, in the order of the pair (a has the lower
// serial). Normals point from a towards b; the relative velocity is b's minus a's.
struct ContactEvent {
    enum class Kind { enter, stay, exit };
    Kind kind = Kind::enter;
    bool trigger = false;
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    Ref<Rigidbody2D> bodyA;
    Ref<Rigidbody2D> bodyB;
    Vec2 relativeVelocity;
    std::vector<ContactPoint2D> points;
};

Collider2D* colliderOf(const b2Fixture* fixture);

// Records Box2D's contact callbacks per collider pair during a step and turns them into
// enter, stay and exit events afterwards. A pair touches while any of its fixture contacts
// touches, or while the overlap pass (triggers between bodies Box2D does not pair) says so.
class ContactTracker final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    void beginOverlapPass();
    void markOverlap(Collider2D& a, Collider2D& b);
    // Whether anything would hear a stay event of the pair (a, b).
    using StayFilter = bool (*)(const Collider2D& a, const Collider2D& b, bool trigger);
    // This step's events; pairs that stopped touching are forgotten. Stay events of pairs
    // `wantsStay` says nobody hears are not made (their points cost most of the collection).
    // Its answer is kept per pair while `version` (the scene's structure) stays the same.
    void collect(std::vector<ContactEvent>& out, StayFilter wantsStay = nullptr,
                 uint64_t version = 0);
    // A collider leaves the world for good: its touching pairs exit now.
    void removeCollider(const Collider2D& c, std::vector<ContactEvent>& out);
    bool touching(const Collider2D& a, const Collider2D& b) const;
    // Calls f(other) for every collider touching c.
    template <class F>
    void forEachTouching(const Collider2D& c, F&& f) const {
        for (const Pair& p : slots_) {
            if (p.a && (p.touching > 0 || p.overlap)) {
                if (p.a == &c) {
                    f(*p.b);
                } else if (p.b == &c) {
                    f(*p.a);
                }
            }
        }
    }
    size_t pairCount() const { return index_.size(); }

private:
    struct Impulses {
        const b2Contact* contact = nullptr;
        int count = 0;
        float normal[b2_maxManifoldPoints] = {};
        float tangent[b2_maxManifoldPoints] = {};
    };
    using Key = std::pair<uint64_t, uint64_t>;
    struct KeyHash {
        size_t operator()(const Key& k) const {
            uint64_t h = k.first * 0x9E3779B97F4A7C15ull ^ k.second;
            return static_cast<size_t>(h ^ (h >> 29));
        }
    };
    // A free slot has no colliders; its buffers keep their capacity for the next pair.
    struct Pair {
        Key key;
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        bool trigger = false;
        int touching = 0;
        bool overlap = false;
        bool wasTouching = false;
        bool began = false;
        bool stayWanted = false;
        uint64_t stayVersion = 0;  // 0: not asked yet
        Vec2 enterVelocity;
        std::vector<b2Contact*> contacts;
        // Impulses the solver reported this step, per contact: a contact resolved in a
        // time-of-impact sub-step leaves none in its manifold.
        std::vector<Impulses> impulses;
        // Points of the contact that began the touch, kept for a touch that ends within
        // the step it began in.
        const b2Contact* snapshotContact = nullptr;
        std::vector<ContactPoint2D> snapshot;
    };

    Pair& insert(const Key& key, Collider2D& a, Collider2D& b);
    static bool stayWanted(Pair& p, StayFilter wantsStay, uint64_t version);
    // Whether no body of the pair's contacts is awake (static bodies never are).
    static bool asleep(const Pair& p);
    void release(uint32_t slot);
    void sortOrder();
    Pair* find(b2Contact* contact, bool create, bool* flipped);
    void livePoints(const Pair& p, std::vector<ContactPoint2D>& out) const;
    static void applyImpulses(const Pair& p, const b2Contact* contact, ContactPoint2D* points,
                              int count);
    Vec2 liveVelocity(const Pair& p) const;
    ContactEvent makeEvent(const Pair& p, ContactEvent::Kind kind) const;

    // Events come out in key order, as a sorted map would give them; the hash finds a pair
    // from a Box2D callback without walking a tree.
    std::vector<Pair> slots_;
    std::vector<uint32_t> freeSlots_;
    std::unordered_map<Key, uint32_t, KeyHash> index_;
    // Slot numbers in key order, except that pairs made since the last sort sit unsorted
    // after the first `sorted_`.
    std::vector<uint32_t> order_;
    size_t sorted_ = 0;
};

}  // namespace engine
