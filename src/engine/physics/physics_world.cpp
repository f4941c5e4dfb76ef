#include "engine/physics/physics_world.hpp"

namespace engine {

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::step(float) {}
void PhysicsWorld::onLayerChanged(GameObject&) {}

}  // namespace engine
