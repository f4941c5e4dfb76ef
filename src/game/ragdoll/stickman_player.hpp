#pragma once

#include <limits>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/scene/component.hpp"
#include "game/ragdoll/limb_types.hpp"
#include "game/ragdoll/stickman_player_state.hpp"

namespace game {

class PlayerController;
class StickmanPhysicsLimb;

// Measures the run while the stickman flies (air time, highest and furthest point), keeps the
// personal records, notices it has come to rest and asks the run controller to end the run,
// and plays the feedback of every limb contact.
class StickmanPlayer final : public engine::Component {
    RAGDRIVE_TYPE(StickmanPlayer, engine::Component)

public:
    // Squared speed of the first limb below which the stickman counts as resting.
    static constexpr float kRestSpeedSquared = 0.25f;
    static constexpr float kHardHitDamage = 250.0f;

    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void OnLimbCollisionDamage(const CollisionDamageArgs& args, StickmanPhysicsLimb& limb);
    int GetGroundedLimbsCount() const;
    void UpdateGroundedInfo();
    float health() const { return _health; }
    void setHealth(float value);

    void OnOutCarEvent();
    void OnCarCollisionWallEvent();

    std::vector<engine::Ref<StickmanPhysicsLimb>> PhysicLimbs;
    float _health = 100.0f;
    StickmanPlayerState playerState = StickmanPlayerState::alive;
    engine::Ref<PlayerController> _PlayerCtrl;
    bool isGrounded = false;
    float airTime = 0.0f;
    float maxYPos = 0.0f;
    float maxXPos = 0.0f;
    int fracturesCount = 0;
    bool conditionExists = false;
    float lastConditionTime = std::numeric_limits<float>::max();
    float conditionsDelay = 3.0f;
    bool OnOutCar = false;
    float lastImpactSoundTime = -1000.0f;
    float impactSoundDelay = 0.2f;
    float lastScreamTime = -1000.0f;
    float screamDelay = 1.0f;
    bool iszoomping = false;
    bool Collwall = false;
    bool isoffgrabed = false;

private:
    void UpdateRaceStats();
    void detectRest();
    void hideGroundedPanels();
    void impactSound(float upperVolume);
    void placeEffect(const char* name, const engine::Collision2D& collision);
    void impactEffects(float D, float d, float T, const engine::Collision2D& collision);
    engine::Routine ZoomCamera();
    engine::Routine SetOffsetCamera(engine::Vec2 EndPos, float delay, float destroyTime);
    bool subscribed_ = false;
};

// Switches on the one-shot "Stretch" animation when the stickman leaves the vehicle.
class PlayerAnimatorController final : public engine::Component {
    RAGDRIVE_TYPE(PlayerAnimatorController, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void start() override;
    void onDestroy() override;
    void OnOutCarEvent();
    void DisableAnimator();

    engine::Ref<engine::Animator> _Anim;
};

}  // namespace game
