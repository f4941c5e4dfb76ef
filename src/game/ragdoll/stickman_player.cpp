/*
 * Follows the stickman through a run and answers its limb hits with sounds, particles, slow motion
 * and camera moves. Each frame the limbs' grounded flags are combined first, because air time and
 * the hiding of panels depend on the result; then the records are raised and the body is watched
 * for rest. Limb hits arrive separately through OnLimbCollisionDamage, where stored timestamps
 * limit how often sounds repeat. The animator component at the end keeps its animator off until
 * the out-of-car event.
 */
#include "game/ragdoll/stickman_player.hpp"

#include <cmath>

#include "engine/audio/sound_manager.hpp"
#include "engine/camera/pro_camera_2d.hpp"
#include "engine/engine.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/camera/camera_requests.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/physics_utils.hpp"
#include "game/core/simple_pool.hpp"
#include "game/core/storage_local.hpp"
#include "game/effects/effects_manager.hpp"
#include "game/ragdoll/player_controller.hpp"
#include "game/ragdoll/stickman_physics_controller.hpp"
#include "game/ragdoll/stickman_physics_limb.hpp"
#include "game/ragdoll/stickman_progress.hpp"
#include "game/ragdoll/stickman_run_access.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/gui_manager.hpp"
#include "game/run/slowmotion_manager.hpp"

namespace game {

void StickmanPlayer::reflect(engine::TypeBuilder& b) {
    b.field("_PlayerCtrl", &StickmanPlayer::_PlayerCtrl);
    b.field("conditionsDelay", &StickmanPlayer::conditionsDelay);
    b.field("impactSoundDelay", &StickmanPlayer::impactSoundDelay);
    b.field("screamDelay", &StickmanPlayer::screamDelay);
}

void StickmanPlayer::awake() {
    // The order of this list matters, because detectRest measures the body of the first limb only.
    PhysicLimbs.clear();
    for (auto* limb : gameObject().getComponentsInChildren<StickmanPhysicsLimb>(true)) {
        PhysicLimbs.emplace_back(limb);
    }
    if (!_PlayerCtrl) {
        _PlayerCtrl = getComponent<PlayerController>();
    }
    RegisterListener(*this, EventID::OnOutCar, &StickmanPlayer::OnOutCarEvent);
    RegisterListener(*this, EventID::OnCarCollisionWall, &StickmanPlayer::OnCarCollisionWallEvent);
    // Lets onDestroy skip the removal when awake never ran, and keeps it from happening twice.
    subscribed_ = true;
}

void StickmanPlayer::start() {
    playerState = StickmanPlayerState::alive;
}

void StickmanPlayer::onDestroy() {
    if (!subscribed_) {
        return;
    }
    RemoveEvent(*this, EventID::OnOutCar, &StickmanPlayer::OnOutCarEvent);
    RemoveEvent(*this, EventID::OnCarCollisionWall, &StickmanPlayer::OnCarCollisionWallEvent);
    subscribed_ = false;
}

void StickmanPlayer::OnOutCarEvent() {
    OnOutCar = true;
}

void StickmanPlayer::OnCarCollisionWallEvent() {
    // Hitting a wall also counts as having left the car. Nothing in this class clears either flag
    // again.
    OnOutCar = true;
    Collwall = true;
}

void StickmanPlayer::setHealth(float value) {
    _health = value;
    // Death is one-way here: raising the health later does not bring the state back to alive. The
    // health value itself is stored without clamping.
    if (_health <= 0.0f && playerState == StickmanPlayerState::alive) {
        playerState = StickmanPlayerState::dead;
    }
}

int StickmanPlayer::GetGroundedLimbsCount() const {
    int count = 0;
    for (const auto& limb : PhysicLimbs) {
        if (limb && limb->isGrounded) {
            ++count;
        }
    }
    return count;
}

void StickmanPlayer::UpdateGroundedInfo() {
    isGrounded = GetGroundedLimbsCount() > 0;
}

void StickmanPlayer::update() {
    // Must come first, since it refreshes the isGrounded flag tested below.
    UpdateRaceStats();
    if (isGrounded) {
        if (GUIManager* gui = GUIManager::Instance(engine())) {
            GUIManager::setShown(gui->SpeedLine.get(), false);
        }
    }
}

void StickmanPlayer::UpdateRaceStats() {
    // Done ahead of the pause check so that update sees a current flag even while the game is
    // paused.
    UpdateGroundedInfo();
    if (stickman_run::paused(engine())) {
        return;
    }
    const bool gameplay = stickman_run::inGameplay(engine());
    // A free trial skips all three records, but rest detection and panel hiding below still run.
    if (!stickman_run::freeTrial(engine())) {
        StorageLocal* store = StorageLocal::instance(engine());
        const engine::Vec3 p = transform().position();
        // Time counts only once the player is out of the car and no limb is grounded. It
        // accumulates outside gameplay as well; only the score event, the storing and the
        // achievement check wait for gameplay.
        if (!isGrounded && _PlayerCtrl && _PlayerCtrl->isOutCar) {
            airTime += engine().time().deltaTime();
            if (gameplay) {
                PostEvent(*this, EventID::OnPostScore);
                if (store) {
                    store->setAirTimeReach(airTime);
                }
                stickman_progress::CheckAchievement(engine());
            }
        }
        // The mark starts at 0, so negative heights never count. It also rises silently outside
        // gameplay: if 12 was reached before gameplay began, the next score event needs a height
        // above 12. The distance below works the same way.
        if (p.y > maxYPos) {
            maxYPos = p.y;
            if (gameplay) {
                PostEvent(*this, EventID::OnPostScore);
                if (store) {
                    store->setHeightreach(maxYPos);
                }
                stickman_progress::CheckAchievement(engine());
            }
        }
        if (p.x > maxXPos) {
            maxXPos = p.x;
            if (gameplay) {
                PostEvent(*this, EventID::OnPostScore);
                if (store) {
                    store->setDistanceReach(maxXPos);
                }
                stickman_progress::CheckAchievement(engine());
            }
        }
    }
    if (gameplay) {
        detectRest();
    }
    if (isGrounded) {
        hideGroundedPanels();
    }
}

void StickmanPlayer::detectRest() {
    GameManager* gm = stickman_run::manager(engine());
    // Only the stickman whose controller the manager currently holds may end the run. The empty
    // test has to precede front(), which is undefined on an empty vector.
    if (!gm || !_PlayerCtrl || gm->_PlayerCtrl.get() != _PlayerCtrl.get() || PhysicLimbs.empty() ||
        !PhysicLimbs.front()) {
        return;
    }
    auto* body = PhysicLimbs.front()->getComponent<engine::Rigidbody2D>();
    if (!body) {
        return;
    }
    const float speed2 = body->velocity().sqrLength();
    const float now = engine().time().time();
    // Resting must last. If the squared speed falls below 0.25 (a speed of 0.5) at time 10, the
    // wait is armed; a squared speed of 0.3 at time 12 disarms it. With the default delay of 3,
    // any frame after 13 asks for the end countdown. The time is tested before the speed, so once
    // the delay has passed movement no longer cancels, and the request repeats on later frames.
    if (!conditionExists) {
        if (speed2 < kRestSpeedSquared) {
            conditionExists = true;
            lastConditionTime = now;
        }
        return;
    }
    if (now > lastConditionTime + conditionsDelay) {
        gm->SetCountimeEndGame(true);
    } else if (speed2 > kRestSpeedSquared) {
        conditionExists = false;
        lastConditionTime = std::numeric_limits<float>::max();
    }
}

void StickmanPlayer::hideGroundedPanels() {
    // The grab is released once per stickman, and the flag is set even without a controller. The
    // panels below are hidden again on every grounded frame.
    if (!isoffgrabed) {
        isoffgrabed = true;
        if (_PlayerCtrl) {
            _PlayerCtrl->OffGrab();
        }
    }
    if (GUIManager* gui = GUIManager::Instance(engine())) {
        GUIManager::setShown(gui->botomButton.get(), false);
        GUIManager::setShown(gui->SpecialSkillLeftSplash.get(), false);
    }
}

namespace {
// Every stickman clip through the effects manager waits this long before it repeats.
constexpr float kClipRepeatDelay = 0.5f;

// Plays at once with no repeat limit, unlike the sounds that go through the effects manager.
void playPlain(engine::Engine& engine, const char* clip) {
    if (auto* sound = engine.module<engine::SoundManager>()) {
        sound->playEffect(clip);
    }
}
}  // namespace

void StickmanPlayer::impactSound(float upperVolume) {
    const float now = engine().time().time();
    // One timestamp serves every caller, so a soft impact also holds back a louder one that
    // follows within the delay. Its start value of -1000 lets the first impact through.
    if (now <= lastImpactSoundTime + impactSoundDelay) {
        return;
    }
    engine::Random& rnd = engine().random();
    const float volume = rnd.range(0.1f, upperVolume);
    const float pitch = rnd.range(0.8f, 1.0f);
    if (EffectsManager* fx = EffectsManager::instance(engine())) {
        fx->PlaySoundOnce(fx->GetPlayerRandomImpactSoundName(), {volume, pitch}, kClipRepeatDelay);
    }
    lastImpactSoundTime = now;
}

void StickmanPlayer::OnLimbCollisionDamage(const CollisionDamageArgs& args,
                                           StickmanPhysicsLimb& limb) {
    if (!stickman_run::inGameplay(engine())) {
        return;
    }
    const float D = PhysicsUtils::GetDamageByCollision(args.collision);
    // Sounds and dust compare the tripled damage d with the limb's threshold T, while the hard-hit
    // reactions compare the raw D with a fixed limit. With T = 100 and D = 40, d is 120: it passes
    // the gates at 30, 90 and 100 but not the one at 200, and is far from a hard hit.
    const float d = 3.0f * D;
    const float T =
        limb.physicsController
            ? limb.physicsController->collisionDamageParameters.minCollisionDamageThreshold
            : DamageEffectParameters{}.minCollisionDamageThreshold;
    // Without a physics controller on the limb, T comes from default-constructed damage
    // parameters.
    const float now = engine().time().time();
    engine::Random& rnd = engine().random();

    if (d > 0.3f * T) {
        impactSound(0.3f);
    }
    if (d > T) {
        if (now > lastScreamTime + screamDelay) {
            const float volume = rnd.range(0.1f, 1.0f);
            const float pitch = rnd.range(0.6f, 1.0f);
            if (EffectsManager* fx = EffectsManager::instance(engine())) {
                fx->PlaySoundOnce(fx->GetPlayerRandomScreamSoundName(), {volume, pitch},
                                  kClipRepeatDelay);
            }
            lastScreamTime = now;
        }
        impactSound(1.0f);
    }
    // The random number is drawn only for hits above twice the threshold, because the left test is
    // evaluated first.
    if (d > 2.0f * T && rnd.range(0, 10) >= 8) {
        playPlain(engine(), "bone-crack");
    }
    if (d > 0.9f * T) {
        playPlain(engine(), "impact_1");
    }
    if (D > kHardHitDamage) {
        if (auto* slow = SlowmotionManager::instance(engine())) {
            slow->CreateSlowmotion({0.35f, 0.45f, 0.5f, 1.0f});
        }
        startCoroutine(ZoomCamera());
    }
    impactEffects(D, d, T, args.collision);
}

void StickmanPlayer::impactEffects(float D, float d, float T,
                                   const engine::Collision2D& collision) {
    // placeEffect reads the first contact unchecked, so collisions without contacts must be turned
    // away here.
    if (collision.contactCount() == 0) {
        return;
    }
    // The pool says no to blood while it is switched off.
    if (D > kHardHitDamage) {
        placeEffect("Blood", collision);
    }
    if (d > 0.6f * T) {
        placeEffect("Dust-0", collision);
    }
    if (D > StickmanPhysicsController::kFractureDamage) {
        placeEffect("Flash", collision);
    }
}

void StickmanPlayer::placeEffect(const char* name, const engine::Collision2D& collision) {
    SimplePool* pool = SimplePool::Instance(engine());
    engine::GameObject* effect = pool ? pool->GetObjectForType(name, true) : nullptr;
    // With no pool, or no object from it, the effect is simply left out.
    if (!effect) {
        return;
    }
    const engine::ContactPoint2D& c = collision.contacts.front();
    const engine::Vec2 n = c.normal.normalized();
    // The effect sits one unit from the contact along the normal and is turned to face along it: a
    // contact at (3, 0) with normal (0, 1) gives position (3, 1) and an angle of 90 degrees.
    effect->transform().setPosition({c.point.x + n.x, c.point.y + n.y, 0.0f});
    effect->transform().setEulerAngles({0.0f, 0.0f, std::atan2(n.y, n.x) * engine::kRad2Deg});
    for (auto* system : effect->getComponentsInChildren<engine::ParticleSystem>()) {
        // A pooled effect may have played before, so every particle system is stopped before it is
        // started again.
        system->stop(false, true);
        system->play(false);
    }
}

engine::Routine StickmanPlayer::ZoomCamera() {
    // A hard hit during a running zoom is ignored and does not extend it.
    if (iszoomping) {
        co_await engine::nextFrame();
        co_return;
    }
    iszoomping = true;
    camera_requests::setSize(engine(), StickmanPhysicsController::kZoomSize, 0.5f,
                             engine::EaseType::easeIn);
    // Runs beside the zoom rather than after it, starting a quarter of a second in.
    startCoroutine(SetOffsetCamera({0.0f, 0.0f}, 0.25f, 0.5f));
    co_await engine::waitRealtime(2.0f);
    // Cleared before the camera has eased back, so a new hit during the two-second return can zoom
    // in again.
    iszoomping = false;
    camera_requests::setSize(engine(), camera_requests::defaultSize(engine()), 2.0f,
                             engine::EaseType::easeInOut);
}

engine::Routine StickmanPlayer::SetOffsetCamera(engine::Vec2 EndPos, float delay,
                                                float destroyTime) {
    co_await engine::waitRealtime(delay);
    for (float x = 0.0f; x < 1.0f; x += engine().time().deltaTime() / destroyTime) {
        // The camera is fetched anew each frame because it may disappear while this routine is
        // suspended.
        auto* cam = engine::ProCamera2D::instance(engine());
        if (!cam) {
            co_return;
        }
        // Blends from the current offset, not the original one, so the movement is faster than
        // linear. Moving to 0 from 8 with x at 0.25, 0.5 and 0.75 gives 6, 3 and 0.75.
        cam->setOverallOffset(engine::Vec2::lerp(cam->overallOffset(), EndPos, x));
        co_await engine::nextFrame();
    }
}

void PlayerAnimatorController::reflect(engine::TypeBuilder& b) {
    b.field("_Anim", &PlayerAnimatorController::_Anim);
    b.method("DisableAnimator", &PlayerAnimatorController::DisableAnimator);
}

void PlayerAnimatorController::awake() {
    RegisterListener(*this, EventID::OnOutCar, &PlayerAnimatorController::OnOutCarEvent);
}

void PlayerAnimatorController::onDestroy() {
    RemoveEvent(*this, EventID::OnOutCar, &PlayerAnimatorController::OnOutCarEvent);
}

void PlayerAnimatorController::start() {
    if (!_Anim) {
        _Anim = getComponent<engine::Animator>();
    }
    DisableAnimator();
}

void PlayerAnimatorController::OnOutCarEvent() {
    if (_Anim) {
        // Enabled before the trigger is set, because start has switched the animator off.
        _Anim->setEnabled(true);
        _Anim->setTrigger("Stretch");
    }
}

// Also registered by name in reflect, so it can be reached without a direct call.
void PlayerAnimatorController::DisableAnimator() {
    if (_Anim) {
        _Anim->setEnabled(false);
    }
}

}  // namespace game
