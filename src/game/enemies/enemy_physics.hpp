/*
 * Declares the two components that show a hit on an enemy part: the limb receives contacts and the
 * controller decides how strong the flash is. The limb passes itself along with the collision, and
 * the controller calls back its DamageColorAnimation(). The limb finds its controller with
 * getComponent, so both belong on the same object.
 */
#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "engine/time/coroutine.hpp"
#include "game/ragdoll/damage_effect_parameters.hpp"
#include "game/ragdoll/limb_types.hpp"
#include "game/ragdoll/stickman_skeleton_limb.hpp"

namespace game {

class EnemyController;
class StickmanEnemyPhysicLimb;

// The hit feedback of one enemy part: the limb tint towards the enemy's own colour and the
// bones flash. Enemies count no fractures and move no camera.
class StickmanEnemyPhysicController final : public engine::Component {
    RAGDRIVE_TYPE(StickmanEnemyPhysicController, engine::Component)

public:
    static constexpr float kBonesLockout = 1.0f;
    static void reflect(engine::TypeBuilder& b);

    void start() override;
    void GetLimbCollisionDamage(const CollisionDamageArgs& args, StickmanEnemyPhysicLimb& limb);

    engine::Ref<engine::GameObject> bones;
    DamageEffectParameters collisionDamageParameters;
    engine::Ref<engine::SpriteRenderer> bonesSprite;
    bool isDisplaybones = false;
    // While true, hits give no feedback. It starts true and start() clears it.
    bool isHaveSkin = true;
    engine::Ref<EnemyController> enemyController;
    int groundedLayerMask = 0;
    // Number of limb tints actually started.
    int flashes = 0;

private:
    engine::Routine lockout();
    engine::Routine fadeBones(float duration);
};

class StickmanEnemyPhysicLimb final : public StickmanSkeletonLimb, public IDamageable {
    RAGDRIVE_TYPE(StickmanEnemyPhysicLimb, StickmanSkeletonLimb)

public:
    static void reflect(engine::TypeBuilder& b);

    // The three damage calls of the interface do nothing here; hits reach the controller through
    // onCollisionEnter() instead.
    void GetCollisionDamage(const CollisionDamageArgs&) override {}
    void GetBulletDamage(const BulletDamageArgs&) override {}
    void GetOtherDamage(const OtherDamageArgs&) override {}
    bool DamageColorAnimation(engine::Color startColor, engine::Color finalColor,
                              float transitionIn, float transitionOut);

    void start() override;
    void onCollisionEnter(const engine::Collision2D& collision) override;
    void onCollisionExit(const engine::Collision2D& collision) override;

    // Set while a tint runs and emptied when it ends, so it doubles as the busy flag.
    engine::Coroutine damageColorAnimation;
    engine::Ref<engine::SpriteRenderer> spriterender;
    // The colour a limb returns to after each tint.
    engine::Color normalLimbColor{0.55f, 0.08f, 0.08f, 1.0f};
    engine::Ref<StickmanEnemyPhysicController> physicController;
    bool isGrounded = false;
    PhysicsLimbType physicLimbType = PhysicsLimbType::child;

private:
    engine::Routine tint(engine::Color from, engine::Color to, float in, float out);
};

}  // namespace game
