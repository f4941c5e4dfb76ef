/*
 * Shared helpers for the physics tests: they advance an Engine by a span of time, create common
 * objects and record callbacks. Tests usually build a scene with the make functions, add a
 * CallbackLog where contacts matter, call runFor and then inspect bodies or log. The references
 * returned belong to the engine's scene, so they must not be used once the object or the Engine is
 * destroyed.
 */
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/joint2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine::test {

// Runs headless frames covering `seconds` of time (each frame is 1/60 s).
inline void runFor(Engine& e, float seconds) {
    // Rounds up, so the time run is never cut short by a part frame: 0.02 s is 1.2 frames and runs
    // 2. Zero or less runs none.
    int frames = static_cast<int>(std::ceil(seconds * 60.0f));
    for (int i = 0; i < frames; ++i) {
        e.frame();
    }
}

inline GameObject& makeObject(Engine& e, const std::string& name, Vec2 at,
                              Transform* parent = nullptr) {
    GameObject& go = e.createObject(name, parent);
    go.transform().setPosition(Vec3{at});
    return go;
}

// A static floor whose top is at y = 0.
inline GameObject& makeGround(Engine& e, float width = 40.0f) {
    // The centre at -0.5 plus half the height of 1 puts the top at 0. Without a Rigidbody2D the
    // collider stays static.
    GameObject& go = makeObject(e, "ground", {0.0f, -0.5f});
    go.addComponent<BoxCollider2D>().setSize({width, 1.0f});
    return go;
}

// Returns the body, from which tests reach the object and its collider. The size is the full width
// and height, so a default box at rest on the ground has its centre at y = 0.5.
inline Rigidbody2D& makeBox(Engine& e, const std::string& name, Vec2 at, Vec2 size = {1, 1}) {
    GameObject& go = makeObject(e, name, at);
    auto& rb = go.addComponent<Rigidbody2D>();
    go.addComponent<BoxCollider2D>().setSize(size);
    return rb;
}

// Records every physics callback its object receives.
class CallbackLog : public Component {
public:
    // Which members are filled depends on the kind; the rest stay empty. Refs are held because a
    // collider or joint may be destroyed before the test reads the entry.
    struct Entry {
        std::string kind;
        Collision2D collision;
        Ref<Collider2D> other;  // triggers
        Ref<Joint2D> joint;
    };
    std::vector<Entry> entries;

    // Matches the exact string, so a misspelt kind gives 0 and would let a check for no callbacks
    // pass unnoticed.
    int count(const std::string& kind) const {
        int n = 0;
        for (const Entry& e : entries) {
            n += e.kind == kind ? 1 : 0;
        }
        return n;
    }
    // Points into the vector: a further callback or clear() can invalidate it. Null when nothing
    // matches.
    const Entry* first(const std::string& kind) const {
        for (const Entry& e : entries) {
            if (e.kind == kind) {
                return &e;
            }
        }
        return nullptr;
    }
    void clear() { entries.clear(); }

    // The collision is copied into the entry, so it can be read after the callback has returned.
    void onCollisionEnter(const Collision2D& c) override {
        entries.push_back({"collisionEnter", c, {}, {}});
    }
    void onCollisionStay(const Collision2D& c) override {
        entries.push_back({"collisionStay", c, {}, {}});
    }
    void onCollisionExit(const Collision2D& c) override {
        entries.push_back({"collisionExit", c, {}, {}});
    }
    void onTriggerEnter(Collider2D& o) override {
        entries.push_back({"triggerEnter", {}, Ref<Collider2D>(o), {}});
    }
    void onTriggerStay(Collider2D& o) override {
        entries.push_back({"triggerStay", {}, Ref<Collider2D>(o), {}});
    }
    void onTriggerExit(Collider2D& o) override {
        entries.push_back({"triggerExit", {}, Ref<Collider2D>(o), {}});
    }
    void onJointBreak(Joint2D& j) override {
        entries.push_back({"jointBreak", {}, {}, Ref<Joint2D>(j)});
    }
};

}  // namespace engine::test
