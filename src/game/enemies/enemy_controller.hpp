#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/component.hpp"
#include "game/core/maps_info_script_object_able.hpp"

namespace game {

// One enemy stickman: a ragdoll frozen in the air until something hits it. The first hit
// decides whether it dies; either way it then falls.
class EnemyController final : public engine::Component {
    RAGDRIVE_TYPE(EnemyController, engine::Component)

public:
    static constexpr float kFrozenMass = 0.01f;
    static constexpr float kFirstJointBreak = 1000.0f;
    static constexpr float kFallSpeed2 = 5.0f;
    static constexpr float kGoneAfter = 10.0f;  // real seconds after it starts to fall

    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void start() override;
    void update() override;

    void setIskinematic(bool on);
    void setRigiBody(float Gra);
    void SetBreakForce();

    std::vector<engine::Ref<engine::Rigidbody2D>> ListRigi;
    std::vector<engine::Ref<engine::HingeJoint2D>> _HingleJoin;
    bool isColled = false;
    bool isSlow = false;
    bool isdeath = false;
    float DameCpn = 100.0f;
    float Gravity = 2.5f;
    int Score = 30;
    float BreakForce = 10000.0f;
    engine::Color MaxDamageColor{1, 0, 0, 1};
    bool isHaveSkin = false;
    bool isHaveGravity = false;
    bool isCheckMission = true;
    bool khoichech = false;
    bool isaddgravity = false;

private:
    void collect();
};

// On every part of an enemy: the first contact of any part judges the hit.
class EnemyCpn final : public engine::Component {
    RAGDRIVE_TYPE(EnemyCpn, engine::Component)

public:
    static constexpr float kPush = 50.0f;
    static constexpr int kBrokenLayer = 15;

    static void reflect(engine::TypeBuilder& b);
    // Whether a first hit of `damage` (5 x relative speed) kills an enemy of `dameCpn`.
    static bool kills(float damage, float dameCpn) { return 2.5f * damage > dameCpn; }

    void start() override;
    void onCollisionEnter(const engine::Collision2D& collision) override;
    void onJointBreak(engine::Joint2D& joint) override;

    engine::Ref<EnemyController> Enem;
    int layerPlayer = 0;
    int Score = 0;
    engine::Ref<engine::Rigidbody2D> rigi;
};

// Counts the dead enemies of a level against its three mission thresholds.
class EnemyControllerMission final : public engine::Component {
    RAGDRIVE_TYPE(EnemyControllerMission, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);
    static EnemyControllerMission* Instance(engine::Engine& engine);

    void start() override;
    void CheckMission();
    int getCountEnemiesIsDeath() const;
    // One check for `n` dead enemies; the stage reported (1..3) or 0.
    int judge(int n);

    std::shared_ptr<const MapsInfoScriptObjectAble> mymap;
    std::vector<engine::Ref<engine::GameObject>> Enemies;
    int ValEnemyDie1 = 1;
    int ValEnemyDie2 = 3;
    int ValEnemyDie3 = 5;
    bool val1 = false;
    bool val2 = false;
    bool val3 = false;
    int Count = 0;
    bool isEnd = false;

private:
    void collect();
    void report(int stage);
    bool collected_ = false;
    static inline engine::Ref<EnemyControllerMission> instance_;
};

// Kills its enemy when a part of another enemy falls into it.
class TriggerEnemy final : public engine::Component {
    RAGDRIVE_TYPE(TriggerEnemy, engine::Component)

public:
    static void reflect(engine::TypeBuilder&) {}
    void start() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    bool iscollision = false;
    engine::Ref<EnemyController> Enem;
};

// Keeps only the enemies near the camera awake: on within half the view's width, off beyond
// ten more units, unchanged between.
class AIMove final : public engine::Component {
    RAGDRIVE_TYPE(AIMove, engine::Component)

public:
    static constexpr float kHysteresis = 10.0f;
    static void reflect(engine::TypeBuilder&) {}
    // -1: switch off, 1: switch on, 0: leave as it is.
    static int decide(float dx, float distanceToActivate);

    void start() override;
    void update() override;
    float distance() const { return distanceToActivate; }

    std::vector<engine::Ref<engine::GameObject>> Listenemies;
    engine::Ref<engine::Transform> mainCar;
    float distanceToActivate = 0.0f;
    engine::Vec3 followerPosition;
    bool inited = false;

private:
    void init();
};

}  // namespace game
