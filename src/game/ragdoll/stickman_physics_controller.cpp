/*
 * Turns limb contacts into damage feedback during gameplay. GetLimbCollisionDamage is the entry
 * point: it scales the contact, starts the tint, bones flash and camera zoom for a free skin above
 * the threshold, then separately tests for a fracture and informs listeners. The flags
 * isDisPlaybones and iszoomping keep this part's effects from piling up, and coroutines clear them
 * after real-time waits. isFreeSkin comes from the worn skin in start and then follows
 * OnChangeSkins events.
 */
#include "game/ragdoll/stickman_physics_controller.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/camera/camera_requests.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/physics_utils.hpp"
#include "game/ragdoll/player_controller.hpp"
#include "game/ragdoll/stickman_physics_limb.hpp"
#include "game/ragdoll/stickman_run_access.hpp"
#include "game/ragdoll/stickman_skin_link.hpp"
#include "game/run/race_stats_manager.hpp"

namespace game {

void DamageEffectParameters::reflect(engine::TypeBuilder& b) {
    b.field("minCollisionDamageThreshold", &DamageEffectParameters::minCollisionDamageThreshold);
    b.field("maxCollisionDamage", &DamageEffectParameters::maxCollisionDamage);
    b.field("maxDamageColor", &DamageEffectParameters::maxDamageColor);
    b.field("normalLimbColor", &DamageEffectParameters::normalLimbColor);
    b.field("colorLerpCurve", &DamageEffectParameters::colorLerpCurve);
}

// The clamps bound both durations, since t passes 1 once damage exceeds the maximum. A harder hit
// shortens in and lengthens out: t = 0.25 gives 0.075 and 0.3, while t = 1 gives 0.03 and 0.9.
DamageEffectParameters::Flash DamageEffectParameters::flashAt(float t) const {
    Flash f;
    f.curve = colorLerpCurve.evaluate(t);
    f.color = engine::Color::lerp(normalLimbColor, maxDamageColor, f.curve);
    f.in = std::clamp(1.0f - t, 0.3f, 2.0f) * 0.1f;
    f.out = std::clamp(2.0f * t, 0.5f, 1.5f) * 0.6f;
    return f;
}

void StickmanPhysicsController::reflect(engine::TypeBuilder& b) {
    b.field("bones", &StickmanPhysicsController::bones);
    b.field("fractureMark", &StickmanPhysicsController::fractureMark);
    b.field("groundedLayerMask", &StickmanPhysicsController::groundedLayerMask);
    b.field("collisionDamageParameters", &StickmanPhysicsController::collisionDamageParameters);
    b.field("isFreeSkin", &StickmanPhysicsController::isFreeSkin);
}

void StickmanPhysicsController::awake() {
    RegisterListener(*this, EventID::OnChangeSkins, &StickmanPhysicsController::OnChangeSkinEvent);
}

void StickmanPhysicsController::onDestroy() {
    RemoveEvent(*this, EventID::OnChangeSkins, &StickmanPhysicsController::OnChangeSkinEvent);
}

void StickmanPhysicsController::start() {
    if (bones) {
        // Kept active but fully transparent, so a hit can reveal the bones by changing the colour
        // alone.
        bones->setActive(true);
        bonesSprite = bones->getComponent<engine::SpriteRenderer>();
        if (bonesSprite) {
            bonesSprite->setColor({0.0f, 0.0f, 0.0f, 0.0f});
        }
    }
    isDisPlaybones = false;
    _Player = stickman_run::playerCtrl(engine());
    skin = stickman_skin::wornSkin(gameObject());
    if (skin) {
        isFreeSkin = skin->isFree;
    }
}

void StickmanPhysicsController::OnChangeSkinEvent(const EventParam& obj) {
    const auto* worn = obj.as<std::shared_ptr<const PlayerSkinsObjectsAble>>();
    if (!worn || !*worn) {
        engine::log::debug("not load skin");
        return;
    }
    isFreeSkin = (*worn)->isFree;
}

// Direc is not normalised, so its length scales the push: force 10 along (0, 2, 0) adds (0, 20).
void StickmanPhysicsController::Force(float force, engine::Vec3 Direc) {
    if (auto* body = getComponent<engine::Rigidbody2D>()) {
        body->addForce(engine::Vec2{Direc.x, Direc.y} * force);
    }
}

void StickmanPhysicsController::GetLimbCollisionDamage(const CollisionDamageArgs& args,
                                                       StickmanPhysicsLimb& limb) {
    if (!stickman_run::inGameplay(engine())) {
        return;
    }
    const float D = PhysicsUtils::GetDamageByCollision(args.collision);
    // A contact with otherObject set counts fivefold here, but the fracture test below uses the
    // raw D: D = 40 gives b = 200 and still no fracture.
    const float b = args.collision.otherObject ? 5.0f * D : D;
    const float T = collisionDamageParameters.minCollisionDamageThreshold;
    const float M = collisionDamageParameters.maxCollisionDamage;
    if (b > T) {
        // Not capped at 1: with T = 50 and M = 150, b = 100 gives 0.5 and b = 250 gives 2.
        const float t = (b - T) / (M - T);
        if (isFreeSkin) {
            // Starting from the tint now shown lets a hit during a running flash carry on without
            // a jump.
            const engine::Color start =
                limb.spriteRenderer ? limb.spriteRenderer->color() : limb.normalLimbColor;
            const DamageEffectParameters::Flash flash = collisionDamageParameters.flashAt(t);
            const float curve = flash.curve;
            limb.DamageColorAnimation(start, flash.color, flash.in, flash.out);
            if (!isDisPlaybones) {
                isDisPlaybones = true;
                startCoroutine(delaydisplaybones());
                startCoroutine(ZoomCamera());
                // Made opaque before fadeBones starts, because that routine reads the sprite's
                // current colour as its starting point.
                if (bonesSprite) {
                    bonesSprite->setColor({1.0f, 1.0f, 1.0f, 1.0f});
                }
                startCoroutine(fadeBones({255.0f, 255.0f, 255.0f, 0.0f}, 0.0f, curve));
            }
        }
        if (OnLimbCollision.hasListeners()) {
            OnLimbCollision.Invoke(args.collision, limb, LimbCollisionDamage{T, M, b, t});
        }
    }

    // Sits outside the threshold branch, so fractures count for bought skins too.
    if (D > kFractureDamage) {
        if (fractureMark) {
            fractureMark->setActive(true);
        }
        RaceStatsManager* stats = RaceStatsManager::instance(engine());
        if (stats && stickman_run::player(engine())) {
            // A free trial posts no score event, yet its fracture still goes into the race stats.
            if (stickman_run::inGameplay(engine()) && !stickman_run::freeTrial(engine())) {
                PostEvent(*this, EventID::OnPostScore);
            }
            stats->SetFracturesCount(stats->currentRaceStats.fracturesCount + 1);
        }
    }

    // Also fires for contacts below the threshold, unlike OnLimbCollision.
    if (OnLimbCollisionDamage.hasListeners()) {
        OnLimbCollisionDamage.Invoke(args, limb);
    }
}

engine::Routine StickmanPhysicsController::ZoomCamera() {
    // The flash can repeat after 1 s but the zoom holds for 2 s, so a hit at 1.5 s flashes the
    // bones again and leaves the running zoom alone.
    if (iszoomping) {
        co_await engine::nextFrame();
        co_return;
    }
    iszoomping = true;
    camera_requests::setSize(engine(), kZoomSize, 0.5f, engine::EaseType::linear);
    co_await engine::waitRealtime(2.0f);
    iszoomping = false;
    camera_requests::setSize(engine(), camera_requests::defaultSize(engine()), 0.5f,
                             engine::EaseType::linear);
}

engine::Routine StickmanPhysicsController::delaydisplaybones() {
    co_await engine::waitRealtime(1.0f);
    isDisPlaybones = false;
}

engine::Routine StickmanPhysicsController::fadeBones(engine::Color finalColor, float delay,
                                                     float destroyTime) {
    if (!bonesSprite) {
        co_return;
    }
    const engine::Color from = bonesSprite->color();
    co_await engine::waitRealtime(delay);
    // destroyTime is the fade length in seconds: at 0.5 with 0.02 s frames, x grows by 0.04 and
    // the fade takes about 25 steps.
    for (float x = 0.0f; x < 1.0f; x += engine().time().deltaTime() / destroyTime) {
        if (bonesSprite) {
            bonesSprite->setColor(engine::Color::lerp(from, finalColor, x));
        }
        co_await engine::nextFrame();
    }
    if (bonesSprite) {
        bonesSprite->setColor({255.0f, 255.0f, 255.0f, 0.0f});
    }
}

}  // namespace game
