#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/scene/component.hpp"

namespace game {

class Water2DController;

// Marks a body a shark has claimed; no other shark picks it.
class SharkID final : public engine::Component {
    RAGDRIVE_TYPE(SharkID, engine::Component)
public:
    static void reflect(engine::TypeBuilder&) {}
    bool isDeath = false;
};

// The holder of a level's sharks.
class SharkController final : public engine::Component {
    RAGDRIVE_TYPE(SharkController, engine::Component)
public:
    static void reflect(engine::TypeBuilder&) {}
};

// A shark that wanders its rectangle of water, claims a body that fell in, chases it and,
// after a bite, swims off for 5.5 s before it hunts again.
class SharkMovement final : public engine::Component {
    RAGDRIVE_TYPE(SharkMovement, engine::Component)
public:
    enum class SharkState : int32_t { Idle = 0, Wander = 1, TargetIsFound = 2, dead = 3 };
    static constexpr float kRetreat = 5.5f;  // real seconds
    static constexpr float kChaseRate = 2.5f;
    static constexpr float kWanderRate = 0.25f;

    static void reflect(engine::TypeBuilder& b);
    void start() override;
    void update() override;

    bool getCanflip() const { return Canflip; }
    void setCanflip(bool v) { Canflip = v; }
    bool getCanFinding() const { return CanFinding; }
    void setCanFinding(bool v) { CanFinding = v; }
    void SharkIdle() {}
    void SharkWander();
    void SharkFoundedTatget();
    void SharkFindingTargets();
    void flip();
    // A bite landed: swim off, then hunt again.
    void Bitten();
    bool inside(engine::Vec3 p) const {
        return MinX < p.x && p.x < MaxX && MinY < p.y && p.y < MaxY;
    }

    engine::Ref<engine::SkeletonAnimation> skeletonAnim;
    std::string wander = "wander";
    std::string attack = "attack";
    std::string dead = "dead";
    float MinX = 0.0f;
    float MaxX = 0.0f;
    float MinY = 0.0f;
    float MaxY = 0.0f;
    bool isright = true;
    float speed = 0.5f;
    float timeWander = 3.0f;
    float CountTimeWander = 0.0f;
    SharkState State = SharkState::Idle;
    bool Idle = false;
    bool Wander = false;
    bool isWandering = false;
    bool CanFinding = true;
    bool Canflip = true;
    engine::Ref<engine::GameObject> Target;
    engine::Ref<Water2DController> waterController;
    int rd = 0;
    std::vector<engine::Ref<engine::GameObject>> targs;
    float XTarget = 0.0f;
    float YTarget = 0.0f;
    int bites = 0;
    int limbsTorn = 0;  // bites that took a limb off its joint

private:
    void newGoal();
    void play(const std::string& name);
    void blendTo(engine::Vec3 to, float lo, float hi);
    engine::Routine retreat();
};

// The shark's jaws: a trigger that bites the limbs of its layers.
class SharkHeadController final : public engine::Component {
    RAGDRIVE_TYPE(SharkHeadController, engine::Component)
public:
    static void reflect(engine::TypeBuilder& b);
    void start() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    int layers = 0;
    engine::Ref<SharkMovement> sharkMove;
};

}  // namespace game

RAGDRIVE_ENUM(game::SharkMovement::SharkState,
              {{"Idle", 0}, {"Wander", 1}, {"TargetIsFound", 2}, {"dead", 3}})
