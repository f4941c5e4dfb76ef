/*
 * Turns a collision on an enemy part into a colour flash. The limb receives the contact and hands
 * it to its controller, which scales the damage between a threshold and a maximum and asks the
 * limb to tint itself. The controller also shows the bones sprite and fades it out, at most once
 * per lockout. Both effects run as coroutines over several frames, guarded by isDisplaybones and
 * by the limb's animation handle.
 */
#include "game/enemies/enemy_physics.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "game/core/physics_utils.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/ragdoll/stickman_run_access.hpp"

namespace game {

void StickmanEnemyPhysicController::reflect(engine::TypeBuilder& b) {
    b.field("bones", &StickmanEnemyPhysicController::bones)
        .field("collisionDamageParameters",
               &StickmanEnemyPhysicController::collisionDamageParameters)
        .field("groundedLayerMask", &StickmanEnemyPhysicController::groundedLayerMask);
}

void StickmanEnemyPhysicController::start() {
    enemyController = gameObject().getComponentInParent<EnemyController>();
    if (enemyController) {
        collisionDamageParameters.maxDamageColor = enemyController->MaxDamageColor;
    }
    // The bones object stays active but fully transparent, so a hit only has to change its colour
    // to show it.
    if (bones) {
        bones->setActive(true);
        bonesSprite = bones->getComponent<engine::SpriteRenderer>();
        if (bonesSprite) {
            bonesSprite->setColor({0, 0, 0, 0});
        }
    }
    isDisplaybones = false;
    isHaveSkin = false;
}

void StickmanEnemyPhysicController::GetLimbCollisionDamage(const CollisionDamageArgs& args,
                                                           StickmanEnemyPhysicLimb& limb) {
    if (!stickman_run::inGameplay(engine())) {
        return;
    }
    // Contact with another object counts five times. With a threshold of 10 and a maximum of 60, a
    // D of 7 becomes 35 and t is 0.5; without an other object it stays 7 and nothing flashes.
    // Damage above the maximum gives a t above 1.
    const float D = PhysicsUtils::GetDamageByCollision(args.collision);
    const float b = args.collision.otherObject ? 5.0f * D : D;
    const float T = collisionDamageParameters.minCollisionDamageThreshold;
    const float M = collisionDamageParameters.maxCollisionDamage;
    if (b <= T || isHaveSkin) {
        return;
    }
    const float t = (b - T) / (M - T);
    const DamageEffectParameters::Flash flash = collisionDamageParameters.flashAt(t);
    const engine::Color start =
        limb.spriterender ? limb.spriterender->color() : limb.normalLimbColor;
    // Counts only the flashes the limb accepted, not those refused because a tint was still
    // running.
    if (limb.DamageColorAnimation(start, flash.color, flash.in, flash.out)) {
        ++flashes;
    }
    if (!isDisplaybones) {
        startCoroutine(lockout());
        if (bonesSprite) {
            bonesSprite->setColor({1, 1, 1, 1});
        }
        // The floor of 0.05 seconds keeps fadeBones() from dividing by zero.
        startCoroutine(fadeBones(std::max(flash.curve, 0.05f)));
    }
}

// Waits in real time, so slowed or paused game time does not stretch the lockout.
engine::Routine StickmanEnemyPhysicController::lockout() {
    isDisplaybones = true;
    co_await engine::waitRealtime(kBonesLockout);
    isDisplaybones = false;
}

engine::Routine StickmanEnemyPhysicController::fadeBones(float duration) {
    if (!bonesSprite) {
        co_return;
    }
    const engine::Color from = bonesSprite->color();
    const engine::Color to{1, 1, 1, 0};
    // With a duration of 0.5 and frames of 0.1 seconds, x climbs by 0.2 a frame. The loop ends
    // without drawing x at 1, so the final colour is set after it. The sprite is tested again each
    // time because it may vanish between frames.
    for (float x = 0.0f; x < 1.0f; x += engine().time().deltaTime() / duration) {
        if (bonesSprite) {
            bonesSprite->setColor(engine::Color::lerp(from, to, x));
        }
        co_await engine::nextFrame();
    }
    if (bonesSprite) {
        bonesSprite->setColor(to);
    }
}

void StickmanEnemyPhysicLimb::reflect(engine::TypeBuilder& b) {
    b.field("normalLimbColor", &StickmanEnemyPhysicLimb::normalLimbColor)
        .field("physicLimbType", &StickmanEnemyPhysicLimb::physicLimbType);
}

void StickmanEnemyPhysicLimb::start() {
    physicController = getComponent<StickmanEnemyPhysicController>();
    spriterender = getComponent<engine::SpriteRenderer>();
}

void StickmanEnemyPhysicLimb::onCollisionEnter(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.otherObject.get();
    if (other && physicController &&
        PhysicsUtils::LayerIsInLayerMask(other->layer(), physicController->groundedLayerMask)) {
        isGrounded = true;
    }
    if (physicController) {
        physicController->GetLimbCollisionDamage({collision, &gameObject(), other}, *this);
    }
}

void StickmanEnemyPhysicLimb::onCollisionExit(const engine::Collision2D& collision) {
    if (!stickman_run::inGameplay(engine())) {
        return;
    }
    if (!physicController) {
        physicController = getComponent<StickmanEnemyPhysicController>();
    }
    engine::GameObject* other = collision.otherObject.get();
    if (physicController && other &&
        !PhysicsUtils::LayerIsInLayerMask(other->layer(), physicController->groundedLayerMask)) {
        isGrounded = false;
    }
}

// Refuses a new tint while one is running, so a second hit cannot take a half-tinted colour as its
// start. Returns whether the tint began.
bool StickmanEnemyPhysicLimb::DamageColorAnimation(engine::Color startColor,
                                                   engine::Color finalColor, float transitionIn,
                                                   float transitionOut) {
    if (damageColorAnimation) {
        return false;
    }
    damageColorAnimation =
        startCoroutine(tint(startColor, finalColor, transitionIn, transitionOut));
    return true;
}

// Goes from the current colour to the damage colour, then back to normalLimbColor rather than to
// the colour it started from.
engine::Routine StickmanEnemyPhysicLimb::tint(engine::Color from, engine::Color to, float in,
                                              float out) {
    for (float x = 0.0f; x < 1.0f; x += engine().time().deltaTime() / in) {
        if (spriterender) {
            spriterender->setColor(engine::Color::lerp(from, to, x));
        }
        co_await engine::nextFrame();
    }
    for (float x = 0.0f; x < 1.0f; x += engine().time().deltaTime() / out) {
        if (spriterender) {
            spriterender->setColor(engine::Color::lerp(to, normalLimbColor, x));
        }
        co_await engine::nextFrame();
    }
    if (spriterender) {
        spriterender->setColor(normalLimbColor);
    }
    // Clearing the handle is what allows the next hit to tint this limb.
    damageColorAnimation = {};
}

}  // namespace game
