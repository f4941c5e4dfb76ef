#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/assets/prefab.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"

namespace game {

// A ball that hangs in the air until something of _LayerMask hits it, then falls and is kicked
// away from whatever hit it.
class FootBall final : public engine::Component {
    RAGDRIVE_TYPE(FootBall, engine::Component)
public:
    static void reflect(engine::TypeBuilder& b);
    void start() override;
    void onCollisionEnter(const engine::Collision2D& collision) override;
    // The kick for a ball at `ballX` hit by something at `otherX`: right only when the ball is
    // strictly right of it.
    static float kickSign(float ballX, float otherX) { return ballX > otherX ? 1.0f : -1.0f; }

    bool isgoal = false;
    float Gravity = 1.0f;
    engine::Ref<engine::Rigidbody2D> rigi;
    float Dame = 5000.0f;
    int _LayerMask = 0;
    int kicks = 0;

private:
    // One kick per physics step, and none while the ball already flies that way at a kick's
    // speed: the kick is a force, and the stickman's limbs hitting together, or chasing the
    // ball, each added theirs (balls flew out of the level).
    int64_t lastKickFrame_ = -1;
    float lastKickTime_ = -1.0f;
};

// The goal mouth: the first ball in scores and every ball is slowed by Rate.
class GoalKeeper final : public engine::Component {
    RAGDRIVE_TYPE(GoalKeeper, engine::Component)
public:
    static void reflect(engine::TypeBuilder& b);
    void start() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    float Rate = 4.0f;
    int Score = 300;
    bool isChecked = false;
    engine::AssetRef<engine::Prefab> Point;
    int goals = 0;
};

// A basket the stickman scores by falling through.
class basketball final : public engine::Component {
    RAGDRIVE_TYPE(basketball, engine::Component)
public:
    static constexpr const char* Mission = "BasketsBall";
    static void reflect(engine::TypeBuilder& b);
    void onTriggerEnter(engine::Collider2D& other) override;

    bool isGoal = false;
    int numStar = 50;
};

// Keeps its object on a target's position (the fire clinging to a limb).
class ClingFire final : public engine::Component {
    RAGDRIVE_TYPE(ClingFire, engine::Component)
public:
    static void reflect(engine::TypeBuilder& b);
    void lateUpdate() override;
    engine::Ref<engine::Transform> target;
};

// A ring that turns EndColor when touched; a fire ring sets the touching limb alight.
class ringScript final : public engine::Component {
    RAGDRIVE_TYPE(ringScript, engine::Component)
public:
    static constexpr float kFireSeconds = 10.5f;
    static void reflect(engine::TypeBuilder& b);
    void start() override;
    void onCollisionEnter(const engine::Collision2D& collision) override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void setupParticle() {}

    engine::Color StartColor{1, 1, 1, 1};
    engine::Color EndColor{0.42f, 0.75f, 0.27f, 1};
    bool isOver = false;
    bool isFire = false;
    engine::Ref<engine::SpriteRenderer> MySprite;
    std::vector<engine::Ref<engine::Transform>> ListTransPrefParticle;
    engine::AssetRef<engine::Prefab> PrefParticle;
    engine::AssetRef<engine::Prefab> PrefLuaQuanhnguoi;
    int Layer = 0;
    int fires = 0;

private:
    void touched(engine::GameObject& other);
};

// A boxing glove that punches (animator trigger "KnockOut") when something enters its zone,
// at most once a second.
class GlovesScript final : public engine::Component {
    RAGDRIVE_TYPE(GlovesScript, engine::Component)
public:
    static constexpr float kRearm = 1.0f;
    static void reflect(engine::TypeBuilder& b);
    void start() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerStay(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;
    void timecheckzone() { CheckZone = false; }

    engine::Ref<engine::Animator> Anim;
    bool isZone = false;
    bool CheckZone = false;
    int punches = 0;
};

}  // namespace game
