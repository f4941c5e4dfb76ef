#pragma once

#include <any>
#include <cstdint>
#include <typeindex>

#include "engine/base/math.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/type_info.hpp"

namespace game {

enum class PhysicsLimbType : int32_t { none = 0, root = 1, child = 2 };

enum class DamageType : int32_t { collision = 0, bullet = 1, other = 2 };

// One contact of a limb, made per contact and not kept.
struct CollisionDamageArgs {
    engine::Collision2D collision;
    engine::Ref<engine::GameObject> a;  // the limb's own object
    engine::Ref<engine::GameObject> b;  // the other object of the contact
};

struct BulletDamageArgs {
    engine::RaycastHit2D hitInfo;
    float damage = 0.0f;
    engine::Vec3 bulletDirection;
};

struct OtherDamageArgs {
    std::type_index type = typeid(void);
    std::any argValue;
};

// Anything that takes damage from contacts, bullets or other sources.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void GetCollisionDamage(const CollisionDamageArgs& args) = 0;
    virtual void GetBulletDamage(const BulletDamageArgs& args) = 0;
    virtual void GetOtherDamage(const OtherDamageArgs& args) = 0;
};

}  // namespace game

RAGDRIVE_ENUM(game::PhysicsLimbType, {{"none", 0}, {"root", 1}, {"child", 2}})
RAGDRIVE_ENUM(game::DamageType, {{"collision", 0}, {"bullet", 1}, {"other", 2}})
