/*
 * Puts a whole group of connected bodies to sleep at once if its dynamic members are slow enough.
 * islandOf() collects the group by flood fill from the seed body, and sleepIsland() checks the
 * speeds before touching any body.
 */
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine {

namespace {

// Dynamic bodies reach each other through solid touching contacts and joints: Box2D wakes a
// sleeping body when the island it is part of steps.
std::vector<b2Body*> islandOf(b2Body* seed) {
    std::vector<b2Body*> island{seed};
    std::vector<b2Body*> stack{seed};
    // Static bodies stop the search, so two crates resting on the same floor are not joined
    // through it. A body is recorded when pushed, so loops of contacts or joints still end.
    auto visit = [&](b2Body* other) {
        if (other->GetType() == b2_staticBody ||
            std::find(island.begin(), island.end(), other) != island.end()) {
            return;
        }
        island.push_back(other);
        stack.push_back(other);
    };
    while (!stack.empty()) {
        b2Body* b = stack.back();
        stack.pop_back();
        for (b2ContactEdge* ce = b->GetContactList(); ce; ce = ce->next) {
            b2Contact* c = ce->contact;
            if (c->IsTouching() && c->IsEnabled() && !c->GetFixtureA()->IsSensor() &&
                !c->GetFixtureB()->IsSensor()) {
                visit(ce->other);
            }
        }
        for (b2JointEdge* je = b->GetJointList(); je; je = je->next) {
            visit(je->other);
        }
    }
    return island;
}

}  // namespace

// Returns false without changes if the body has no Box2D body or is not dynamic. Speeds exactly at
// a limit still pass.
bool PhysicsWorld::sleepIsland(Rigidbody2D& body, float maxSpeed, float maxTurnDegrees) {
    b2Body* seed = body.body_;
    if (!seed || seed->GetType() != b2_dynamicBody) {
        return false;
    }
    const std::vector<b2Body*> island = islandOf(seed);
    const float maxTurn = maxTurnDegrees * kDeg2Rad;
    for (b2Body* b : island) {
        if (b->GetType() == b2_dynamicBody && (b->GetLinearVelocity().Length() > maxSpeed ||
                                               std::abs(b->GetAngularVelocity()) > maxTurn)) {
            return false;  // something still moves: freezing it would show
        }
    }
    // Runs only after the full check, so a refusal leaves no part of the island asleep.
    // SetAwake(false) also zeroes the remaining velocities.
    for (b2Body* b : island) {
        b->SetAwake(false);
    }
    return true;
}

}  // namespace engine
