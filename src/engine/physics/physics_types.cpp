/*
 * Adds the 2D physics component classes, from bodies and colliders to joints and effectors, to the
 * type registry in one call.
 */
#include "engine/physics/physics_types.hpp"

#include "engine/physics/area_effector2d.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/buoyancy_effector2d.hpp"
#include "engine/physics/capsule_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/distance_joint2d.hpp"
#include "engine/physics/edge_collider2d.hpp"
#include "engine/physics/fixed_joint2d.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/point_effector2d.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/physics/wheel_joint2d.hpp"
#include "engine/scene/type_registry.hpp"

namespace engine {

void registerPhysicsTypes(TypeRegistry& registry) {
    registry.add<Rigidbody2D>();
    registry.add<Collider2D>();
    registry.add<BoxCollider2D>();
    registry.add<CircleCollider2D>();
    registry.add<CapsuleCollider2D>();
    registry.add<PolygonCollider2D>();
    registry.add<EdgeCollider2D>();
    // Joint2D is abstract but is added too, ahead of AnchoredJoint2D, which derives from it and
    // whose own reflect lists only the anchor fields, not those of its base.
    registry.add<Joint2D>();
    registry.add<AnchoredJoint2D>();
    registry.add<HingeJoint2D>();
    registry.add<WheelJoint2D>();
    registry.add<FixedJoint2D>();
    registry.add<DistanceJoint2D>();
    registry.add<Effector2D>();
    registry.add<PointEffector2D>();
    registry.add<AreaEffector2D>();
    registry.add<BuoyancyEffector2D>();
}

}  // namespace engine
