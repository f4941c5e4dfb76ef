/*
 * Turns Box2D's per-fixture contact callbacks and a separate overlap pass into enter, stay and
 * exit events per pair of colliders. BeginContact, PostSolve and EndContact update a pair during
 * the step, and beginOverlapPass followed by markOverlap flags overlaps. After that, collect
 * compares the state with what it last saw, emits events and frees pairs that no longer touch.
 * Pairs live in reusable slots: index_ finds a slot by key and order_ lists the slots in use.
 * Sorting order_ by collider serial makes the event order independent of callback order.
 */
#include "engine/physics/contact_tracker.hpp"

#include <algorithm>
#include <cstddef>

#include "engine/physics/box2d_convert.hpp"
#include "engine/physics/collider2d.hpp"

namespace engine {

namespace {

// Points of one Box2D contact with normals turned to point from the pair's a to its b.
void appendPoints(b2Contact* contact, bool flipped, std::vector<ContactPoint2D>& out) {
    const b2Manifold* m = contact->GetManifold();
    // Contacts with a sensor have no manifold points, so there is nothing to convert.
    if (m->pointCount == 0) {
        return;
    }
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    Vec2 n = fromB2(wm.normal);
    // Box2D's normal points from fixture A to fixture B, which is the wrong way when the pair has
    // them swapped.
    if (flipped) {
        n = -n;
    }
    for (int i = 0; i < m->pointCount; ++i) {
        ContactPoint2D p;
        p.point = fromB2(wm.points[i]);
        p.normal = n;
        p.normalImpulse = m->points[i].normalImpulse;
        p.tangentImpulse = m->points[i].tangentImpulse;
        p.separation = wm.separations[i];
        out.push_back(p);
    }
}

// Velocity of b's body minus a's at `point`.
Vec2 relativeVelocityAt(const b2Body* a, const b2Body* b, b2Vec2 point) {
    return fromB2(b->GetLinearVelocityFromWorldPoint(point) -
                  a->GetLinearVelocityFromWorldPoint(point));
}

}  // namespace

Collider2D* colliderOf(const b2Fixture* fixture) {
    // Box2D 2.4 has no const access to the user data.
    return fixture ? reinterpret_cast<Collider2D*>(
                         const_cast<b2Fixture*>(fixture)->GetUserData().pointer)
                   : nullptr;
}

// Looks up the pair of a contact, whichever way round Box2D holds its fixtures. Null means a
// fixture without a collider, two fixtures of one collider, or an unknown pair when `create` is
// false.
ContactTracker::Pair* ContactTracker::find(b2Contact* contact, bool create, bool* flipped) {
    Collider2D* ca = colliderOf(contact->GetFixtureA());
    Collider2D* cb = colliderOf(contact->GetFixtureB());
    if (!ca || !cb || ca == cb) {
        return nullptr;
    }
    // The lower serial is the pair's a, so both fixture orders share one key: serials 7 and 3 give
    // {3, 7} with flip set.
    bool flip = ca->serial() > cb->serial();
    if (flipped) {
        *flipped = flip;
    }
    Collider2D* a = flip ? cb : ca;
    Collider2D* b = flip ? ca : cb;
    Key key{a->serial(), b->serial()};
    auto it = index_.find(key);
    if (it != index_.end()) {
        return &slots_[it->second];
    }
    return create ? &insert(key, *a, *b) : nullptr;
}

ContactTracker::Pair& ContactTracker::insert(const Key& key, Collider2D& a, Collider2D& b) {
    uint32_t slot;
    // Freed slots are used before the storage grows. They come back already reset by release, so
    // only the key and colliders are filled in here.
    if (freeSlots_.empty()) {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    index_.emplace(key, slot);
    order_.push_back(slot);
    Pair& p = slots_[slot];
    p.key = key;
    p.a = &a;
    p.b = &b;
    return p;
}

// Resets a slot for reuse but leaves it in order_. The caller has to drop it from there, or the
// slot would be listed twice once insert hands it out again.
void ContactTracker::release(uint32_t slot) {
    Pair& p = slots_[slot];
    index_.erase(p.key);
    p.a = nullptr;
    p.b = nullptr;
    p.trigger = false;
    p.touching = 0;
    p.overlap = false;
    // Version 0 makes stayWanted ask again for the next pair in this slot, so its old answer needs
    // no reset.
    p.stayVersion = 0;
    p.wasTouching = false;
    p.began = false;
    p.enterVelocity = {};
    p.contacts.clear();
    p.impulses.clear();
    p.snapshotContact = nullptr;
    p.snapshot.clear();
    freeSlots_.push_back(slot);
}

void ContactTracker::sortOrder() {
    // sorted_ is the length of the sorted front part; insert appends behind it. With 100 sorted
    // slots and 3 new ones, just the 3 are sorted and then merged in.
    if (sorted_ == order_.size()) {
        return;
    }
    auto byKey = [this](uint32_t x, uint32_t y) { return slots_[x].key < slots_[y].key; };
    auto mid = order_.begin() + static_cast<std::ptrdiff_t>(sorted_);
    std::sort(mid, order_.end(), byKey);
    std::inplace_merge(order_.begin(), mid, order_.end(), byKey);
    sorted_ = order_.size();
}

void ContactTracker::BeginContact(b2Contact* contact) {
    bool flip = false;
    Pair* p = find(contact, true, &flip);
    if (!p) {
        return;
    }
    p->contacts.push_back(contact);
    // Counts fixture contacts, not pairs: a collider made of several shapes can touch the same
    // partner through more than one, and the pair ends when the last is gone.
    ++p->touching;
    // Box2D may reuse the memory of a contact that ended earlier in the step.
    std::erase_if(p->impulses, [contact](const Impulses& i) { return i.contact == contact; });
    // The pair has already entered, so a further contact adds to the count without replacing the
    // entry data.
    if (p->wasTouching || p->began) {
        return;
    }
    p->began = true;
    p->trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    const b2Body* bodyA = (flip ? contact->GetFixtureB() : contact->GetFixtureA())->GetBody();
    const b2Body* bodyB = (flip ? contact->GetFixtureA() : contact->GetFixtureB())->GetBody();
    // Keeps the entry points now, since the contact may end before collect runs and its manifold
    // could then no longer be read.
    p->snapshot.clear();
    p->snapshotContact = contact;
    appendPoints(contact, flip, p->snapshot);
    // Called before the solver runs, so this is the approach velocity of the impact.
    if (!p->snapshot.empty()) {
        p->enterVelocity = relativeVelocityAt(bodyA, bodyB, toB2(p->snapshot.front().point));
    } else {
        // Without points, as for sensors, the difference of the bodies' centre velocities is used.
        p->enterVelocity = fromB2(bodyB->GetLinearVelocity() - bodyA->GetLinearVelocity());
    }
}

void ContactTracker::EndContact(b2Contact* contact) {
    // Does not create: ending a contact whose pair was already released must not bring the pair
    // back.
    Pair* p = find(contact, false, nullptr);
    if (!p) {
        return;
    }
    auto it = std::find(p->contacts.begin(), p->contacts.end(), contact);
    if (it == p->contacts.end()) {
        return;
    }
    p->contacts.erase(it);
    --p->touching;
    // Drops just the pointer, which Box2D may reuse. The copied points stay for the enter event.
    if (p->snapshotContact == contact) {
        p->snapshotContact = nullptr;
    }
}

void ContactTracker::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    bool flip = false;
    Pair* p = find(contact, false, &flip);
    if (!p) {
        return;
    }
    auto it = std::find_if(p->impulses.begin(), p->impulses.end(),
                           [contact](const Impulses& i) { return i.contact == contact; });
    if (it == p->impulses.end()) {
        p->impulses.push_back({contact});
        it = p->impulses.end() - 1;
    }
    // A contact solved again in a time-of-impact sub-step adds to what it took before.
    it->count = std::max(it->count, static_cast<int>(impulse->count));
    for (int i = 0; i < impulse->count && i < b2_maxManifoldPoints; ++i) {
        // Sums over sub-steps: 2.0 from the main solve and 0.5 from a later one are reported as
        // 2.5.
        it->normal[i] += impulse->normalImpulses[i];
        it->tangent[i] += impulse->tangentImpulses[i];
    }
    // On the step of entry the snapshot is retaken with solved impulses, so that a contact ending
    // before collect still reports how hard it hit.
    if (p->began && p->snapshotContact == contact) {
        p->snapshot.clear();
        appendPoints(contact, flip, p->snapshot);
        applyImpulses(*p, contact, p->snapshot.data(), static_cast<int>(p->snapshot.size()));
    }
}

// Overwrites the manifold's impulses with the sums gathered by PostSolve. Points of a contact
// without a record keep the values they have.
void ContactTracker::applyImpulses(const Pair& p, const b2Contact* contact, ContactPoint2D* points,
                                   int count) {
    for (const Impulses& i : p.impulses) {
        if (i.contact != contact) {
            continue;
        }
        for (int k = 0; k < count && k < i.count; ++k) {
            points[k].normalImpulse = i.normal[k];
            points[k].tangentImpulse = i.tangent[k];
        }
        return;
    }
}

// Clears the flags so that pairs not marked again count as separated. Run it before the
// markOverlap calls of a pass; without a new pass, collect sees the old flags.
void ContactTracker::beginOverlapPass() {
    for (Pair& p : slots_) {
        p.overlap = false;
    }
}

void ContactTracker::markOverlap(Collider2D& c1, Collider2D& c2) {
    if (&c1 == &c2) {
        return;
    }
    bool flip = c1.serial() > c2.serial();
    Collider2D& a = flip ? c2 : c1;
    Collider2D& b = flip ? c1 : c2;
    Key key{a.serial(), b.serial()};
    auto it = index_.find(key);
    Pair& p = it != index_.end() ? slots_[it->second] : insert(key, a, b);
    p.overlap = true;
    // A pair that Box2D already reported keeps its own trigger state and entry data. One known
    // just from the overlap pass enters as a trigger, without points or velocity.
    if (!p.wasTouching && !p.began) {
        p.began = true;
        p.trigger = true;
        p.enterVelocity = {};
        p.snapshot.clear();
    }
}

void ContactTracker::livePoints(const Pair& p, std::vector<ContactPoint2D>& out) const {
    for (b2Contact* c : p.contacts) {
        if (c->IsTouching()) {
            // `out` may already hold points of earlier contacts. If it has 2, the impulses go to
            // the new ones from index 2 on.
            size_t first = out.size();
            appendPoints(c, colliderOf(c->GetFixtureA()) != p.a, out);
            applyImpulses(p, c, out.data() + first, static_cast<int>(out.size() - first));
        }
    }
}

bool ContactTracker::asleep(const Pair& p) {
    if (p.contacts.empty()) {
        return false;  // touching by the overlap pass: no Box2D contact to ask
    }
    for (const b2Contact* c : p.contacts) {
        // One awake body on either side of one contact keeps the pair's stays coming.
        if (c->GetFixtureA()->GetBody()->IsAwake() || c->GetFixtureB()->GetBody()->IsAwake()) {
            return false;
        }
    }
    return true;
}

// Velocity of b relative to a at the first contact still touching, or zero when the pair has none.
Vec2 ContactTracker::liveVelocity(const Pair& p) const {
    for (b2Contact* c : p.contacts) {
        if (!c->IsTouching()) {
            continue;
        }
        bool flip = colliderOf(c->GetFixtureA()) != p.a;
        const b2Body* bodyA = (flip ? c->GetFixtureB() : c->GetFixtureA())->GetBody();
        const b2Body* bodyB = (flip ? c->GetFixtureA() : c->GetFixtureB())->GetBody();
        if (c->GetManifold()->pointCount > 0) {
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            return relativeVelocityAt(bodyA, bodyB, wm.points[0]);
        }
        return fromB2(bodyB->GetLinearVelocity() - bodyA->GetLinearVelocity());
    }
    return {};
}

// Fills in the parts common to the three kinds; points and velocities are left to the caller. It
// reads both colliders, so it has to run before release clears them.
ContactEvent ContactTracker::makeEvent(const Pair& p, ContactEvent::Kind kind) const {
    ContactEvent e;
    e.kind = kind;
    e.trigger = p.trigger;
    e.a = Ref<Collider2D>(p.a);
    e.b = Ref<Collider2D>(p.b);
    e.bodyA = Ref<Rigidbody2D>(p.a->attachedRigidbody());
    e.bodyB = Ref<Rigidbody2D>(p.b->attachedRigidbody());
    return e;
}

bool ContactTracker::stayWanted(Pair& p, StayFilter wantsStay, uint64_t version) {
    // The answer is cached per pair for as long as the caller passes the same version. Version 0
    // turns the cache off and asks each time.
    if (version == 0 || p.stayVersion != version) {
        p.stayWanted = wantsStay(*p.a, *p.b, p.trigger);
        p.stayVersion = version;
    }
    return p.stayWanted;
}

void ContactTracker::collect(std::vector<ContactEvent>& out, StayFilter wantsStay,
                             uint64_t version) {
    sortOrder();
    size_t kept = 0;
    for (uint32_t slot : order_) {
        Pair& p = slots_[slot];
        // Either source keeps a pair touching, so it exits when both the contacts and the overlap
        // flag are gone.
        bool now = p.touching > 0 || p.overlap;
        if (!p.wasTouching) {
            if (now || p.began) {
                ContactEvent e = makeEvent(p, ContactEvent::Kind::enter);
                e.relativeVelocity = p.enterVelocity;
                if (!p.trigger) {
                    livePoints(p, e.points);
                    // The contacts may have ended already; the snapshot then supplies the points.
                    if (e.points.empty()) {
                        e.points = p.snapshot;
                    }
                }
                out.push_back(std::move(e));
            }
            // Touched and parted between two collects: enter and exit are sent together, in that
            // order, so the touch is not lost.
            if (!now && p.began) {
                out.push_back(makeEvent(p, ContactEvent::Kind::exit));
            }
        } else if (now && wantsStay && !stayWanted(p, wantsStay, version)) {
            // Still touching; nobody listens to its stays.
        } else if (now && asleep(p)) {
            // Bodies at rest send no stays, as a sleeping rigidbody does not.
        } else if (now) {
            ContactEvent e = makeEvent(p, ContactEvent::Kind::stay);
            if (!p.trigger) {
                e.relativeVelocity = liveVelocity(p);
                livePoints(p, e.points);
            }
            out.push_back(std::move(e));
        } else {
            out.push_back(makeEvent(p, ContactEvent::Kind::exit));
        }
        // Updated for silent pairs too, so a pair that sends no stays still gets its exit and does
        // not enter twice.
        p.wasTouching = now;
        p.began = false;
        p.snapshotContact = nullptr;
        p.impulses.clear();
        if (now) {
            // Compacts in place; kept does not run ahead of the slot being read, and the survivors
            // remain sorted.
            order_[kept++] = slot;
        } else {
            release(slot);
        }
    }
    order_.resize(kept);
    sorted_ = kept;
}

// Drops the pairs of one collider at once instead of waiting for the next collect, while its
// pointer can still be used to build the events.
void ContactTracker::removeCollider(const Collider2D& c, std::vector<ContactEvent>& out) {
    sortOrder();
    size_t kept = 0;
    for (uint32_t slot : order_) {
        Pair& p = slots_[slot];
        if (p.a != &c && p.b != &c) {
            order_[kept++] = slot;
            continue;
        }
        // An exit is sent just for pairs whose enter has gone out; one begun since the last
        // collect disappears without either.
        if (p.wasTouching) {
            out.push_back(makeEvent(p, ContactEvent::Kind::exit));
        }
        release(slot);
    }
    order_.resize(kept);
    sorted_ = kept;
}

// Reads the current state rather than the last collected one, so a contact counts as soon as
// BeginContact has seen it. The key is ordered as in find, so the arguments can be swapped.
bool ContactTracker::touching(const Collider2D& a, const Collider2D& b) const {
    Key key = a.serial() < b.serial() ? Key{a.serial(), b.serial()} : Key{b.serial(), a.serial()};
    auto it = index_.find(key);
    if (it == index_.end()) {
        return false;
    }
    const Pair& p = slots_[it->second];
    return p.touching > 0 || p.overlap;
}

}  // namespace engine
