#pragma once

#include "engine/base/math.hpp"

namespace engine {

class Engine;
class GameObject;

// The 2D physics world over Box2D.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();

    // One fixed step of `dt` seconds: bodies moved by hand are re-posed, the world steps,
    // joints over their limits break, poses are written back and the recorded contact,
    // trigger and joint-break callbacks are delivered.
    void step(float dt);
    // The object's layer changed: refilter its colliders at once.
    void onLayerChanged(GameObject& object);

private:
    Engine& engine_;
};

}  // namespace engine
