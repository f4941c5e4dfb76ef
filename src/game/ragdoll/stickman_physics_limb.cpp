/*
 * Turns the physics contacts of one body part into shoves, a grounded flag and damage calls. A new
 * contact passes three filters (game state, the isBlock cooldown and ownPart) before it pushes the
 * other body and goes to the physics controller and then to the stickman. A lasting contact only
 * repeats the shove. The two colour coroutines share one sprite, so their handles decide which of
 * them may paint, and the destroy fade displaces the damage tint.
 */
#include "game/ragdoll/stickman_physics_limb.hpp"

#include "engine/engine.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/physics_utils.hpp"
#include "game/ragdoll/player_controller.hpp"
#include "game/ragdoll/stickman_control_rotate.hpp"
#include "game/ragdoll/stickman_physics_controller.hpp"
#include "game/ragdoll/stickman_player.hpp"
#include "game/ragdoll/stickman_run_access.hpp"
#include "game/run/slowmotion_manager.hpp"

namespace game {

void StickmanSkeletonLimb::reflect(engine::TypeBuilder& b) {
    b.field("limbName", &StickmanSkeletonLimb::limbName);
    b.field("limb", &StickmanSkeletonLimb::limb);
}

void StickmanPhysicsLimb::reflect(engine::TypeBuilder& b) {
    b.field("normalLimbColor", &StickmanPhysicsLimb::normalLimbColor);
    b.field("physicsLimbType", &StickmanPhysicsLimb::physicsLimbType);
}

void StickmanPhysicsLimb::start() {
    // Each reference is written only when the lookup finds something, so a failed lookup keeps the
    // earlier value. onCollisionEnter tries again later if the player controller is still absent.
    if (PlayerController* pc = stickman_run::playerCtrl(engine())) {
        _PlayerCtrl = pc;
    }
    if (StickmanPlayer* sp = stickman_run::stickmanPlayer(engine())) {
        _StickmanPlayer = sp;
    }
    physicsController = getComponent<StickmanPhysicsController>();
    spriteRenderer = getComponent<engine::SpriteRenderer>();
}

bool StickmanPhysicsLimb::ownPart(const engine::GameObject* other) const {
    if (!other) {
        return false;
    }
    uint64_t version = engine().structureVersion();
    // The cache is keyed by raw addresses, which a new object could reuse, so a change of
    // structure drops all the answers. Cleared slots hold null and cannot match, because a null
    // object has already returned above.
    if (version != ownPartVersion_) {
        ownPartVersion_ = version;
        for (OwnPartAnswer& a : ownPartCache_) {
            a = {};
        }
    }
    for (const OwnPartAnswer& a : ownPartCache_) {
        if (a.other == other) {
            return a.own;
        }
    }
    bool own = computeOwnPart(other);
    // The slots are filled in rotation, 0, 1, 2, 3 and then 0 again, so a fifth distinct object
    // overwrites the first answer.
    ownPartCache_[ownPartNext_] = {other, own};
    ownPartNext_ = (ownPartNext_ + 1) % 4;
    return own;
}

bool StickmanPhysicsLimb::computeOwnPart(const engine::GameObject* other) const {
    // The other object must carry a limb itself; something merely parented under the stickman is
    // treated as foreign. Two limbs that both lack a stickman above them are not own parts either,
    // since mine is then null.
    if (!other->getComponent<StickmanPhysicsLimb>()) {
        return false;
    }
    const StickmanPlayer* mine = gameObject().getComponentInParent<StickmanPlayer>();
    return mine && other->getComponentInParent<StickmanPlayer>() == mine;
}

// Direct damage entry that bypasses the gameplay, block and own-part filters of onCollisionEnter.
void StickmanPhysicsLimb::GetCollisionDamage(const CollisionDamageArgs& args) {
    if (physicsController) {
        physicsController->GetLimbCollisionDamage(args, *this);
    }
}

void StickmanPhysicsLimb::shove(const engine::Collision2D& collision) {
    engine::Rigidbody2D* other = collision.otherRigidbody.get();
    engine::GameObject* otherObject = collision.otherObject.get();
    if (!other || !otherObject) {
        return;
    }
    // The force grows with the distance between the two transforms, not with the speed of impact:
    // an offset of (0.4, 0.3) gives a force of (2.0, 1.5). Depth is dropped.
    engine::Vec3 d = otherObject->transform().position() - transform().position();
    other->addForce(engine::Vec2{d.x, d.y} * kShovePerDistance);
}

engine::Routine StickmanPhysicsLimb::unblockLater() {
    co_await engine::waitRealtime(kBlockSeconds);
    isBlock = false;
}

void StickmanPhysicsLimb::onCollisionEnter(const engine::Collision2D& collision) {
    if (!stickman_run::inGameplay(engine()) || isBlock || ownPart(collision.otherObject.get())) {
        return;
    }
    // The block is taken before the layer is looked at, so a contact on an ignored layer, or one
    // without an object, also uses up the 0.25 seconds.
    isBlock = true;
    startCoroutine(unblockLater());

    // Late lookup for a limb that started before the manager knew its player controller. If there
    // is still none, this contact is dropped while its block keeps running.
    if (!_PlayerCtrl) {
        PlayerController* pc = stickman_run::playerCtrl(engine());
        if (!pc) {
            return;
        }
        _PlayerCtrl = pc;
        if (!_StickmanPlayer) {
            if (engine::GameObject* player = stickman_run::player(engine())) {
                _StickmanPlayer = player->getComponent<StickmanPlayer>();
            }
        }
        if (engine::GameObject* player = stickman_run::player(engine())) {
            if (auto* rotate = player->getComponent<StickmanControlRotate>()) {
                rotate->setTranFormStickman();
            }
        }
    }

    engine::GameObject* other = collision.otherObject.get();
    const int otherLayer = other ? other->layer() : 0;
    if (other && !ignoredLayer(otherLayer)) {
        shove(collision);
        if (physicsController &&
            PhysicsUtils::LayerIsInLayerMask(otherLayer, physicsController->groundedLayerMask)) {
            isGrounded = true;
        }
        const CollisionDamageArgs args{collision, &gameObject(), other};
        if (physicsController) {
            physicsController->GetLimbCollisionDamage(args, *this);
        }
        if (_StickmanPlayer) {
            const CollisionDamageArgs again{collision, &gameObject(), other};
            _StickmanPlayer->OnLimbCollisionDamage(again, *this);
        }
    }

    // This stands outside the layer test, so a tagged chair counts on an ignored layer too. A
    // relative speed of 4 posts a damage of 40.
    if (other && other->compareTag("WallChair")) {
        const float damage = 10.0f * collision.relativeVelocity.length();
        PostEvent(*this, EventID::OnGetDameWhenPlayerCollisionWallChair, damage);
        if (auto* slow = SlowmotionManager::instance(engine())) {
            slow->CreateSlowmotion({0.4f, 0.25f, 1.0f, 0.4f});
        }
    }
}

void StickmanPhysicsLimb::onCollisionStay(const engine::Collision2D& collision) {
    // isBlock is not consulted here, so a touching body keeps being pushed while new contacts are
    // refused.
    if (!stickman_run::inGameplay(engine()) || ownPart(collision.otherObject.get())) {
        return;
    }
    engine::GameObject* other = collision.otherObject.get();
    if (other && !ignoredLayer(other->layer())) {
        shove(collision);
    }
}

void StickmanPhysicsLimb::onCollisionExit(const engine::Collision2D& collision) {
    if (!stickman_run::inGameplay(engine()) || ownPart(collision.otherObject.get())) {
        return;
    }
    if (!physicsController) {
        physicsController = getComponent<StickmanPhysicsController>();
    }
    engine::GameObject* other = collision.otherObject.get();
    const int otherLayer = other ? other->layer() : 0;
    const int mask = physicsController ? physicsController->groundedLayerMask : 0;
    if (!other || !PhysicsUtils::LayerIsInLayerMask(otherLayer, mask)) {
        isGrounded = false;
    }
    if (other && other->compareTag("OUTCAR") && EventDispatcher::InstanceIfExist(engine())) {
        PostEvent(*this, EventID::OnOutCar);
    }
}

bool StickmanPhysicsLimb::DamageColorAnimation(engine::Color startColor, engine::Color finalColor,
                                               float transitionIn, float transitionOut) {
    if (damageColorAnimation || destroyColorAnimation) {
        return false;
    }
    // tint empties this handle when it finishes, which is what lets a later damage tint start.
    damageColorAnimation =
        startCoroutine(tint(startColor, finalColor, transitionIn, transitionOut));
    return true;
}

engine::Routine StickmanPhysicsLimb::tint(engine::Color startColor, engine::Color finalColor,
                                          float transitionIn, float transitionOut) {
    auto paint = [this](engine::Color c) {
        if (spriteRenderer) {
            spriteRenderer->setColor(c);
        }
    };
    // x is the finished fraction: with transitionIn at 0.2 and frames of 0.02 seconds it grows by
    // 0.1 a frame. A zero duration paints the start colour once and then leaves the loop.
    for (float x = 0.0f; x < 1.0f; x += engine().time().deltaTime() / transitionIn) {
        paint(engine::Color::lerp(startColor, finalColor, x));
        co_await engine::nextFrame();
    }
    for (float x = 0.0f; x < 1.0f; x += engine().time().deltaTime() / transitionOut) {
        paint(engine::Color::lerp(finalColor, normalLimbColor, x));
        co_await engine::nextFrame();
    }
    // The loop stops before painting x = 1, so the exact normal colour has to be set here.
    paint(normalLimbColor);
    damageColorAnimation = {};
}

void StickmanPhysicsLimb::DestroyColorAnimation(engine::Color finalColor, float delay,
                                                float destroyTime) {
    if (destroyColorAnimation) {
        return;
    }
    // Both routines write the sprite's colour, so a running tint is stopped first; otherwise they
    // would overwrite each other frame by frame.
    if (damageColorAnimation) {
        stopCoroutine(damageColorAnimation);
        damageColorAnimation = {};
    }
    destroyColorAnimation = startCoroutine(destroyFade(finalColor, delay, destroyTime));
}

engine::Routine StickmanPhysicsLimb::destroyFade(engine::Color finalColor, float delay,
                                                 float destroyTime) {
    // The colour is captured before the delay, so a tint stopped halfway makes the fade begin from
    // that half-tinted colour.
    const engine::Color from = spriteRenderer ? spriteRenderer->color() : normalLimbColor;
    co_await engine::waitSeconds(delay);
    for (float x = 0.0f; x < 1.0f; x += engine().time().deltaTime() / destroyTime) {
        if (spriteRenderer) {
            spriteRenderer->setColor(engine::Color::lerp(from, finalColor, x));
        }
        co_await engine::nextFrame();
    }
}

}  // namespace game
