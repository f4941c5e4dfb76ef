#pragma once

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

// A barrier that rises and falls on a cycle and pushes what touches it while raised.
class BarrierBlack final : public engine::Component {
    RAGDRIVE_TYPE(BarrierBlack, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;
    void update() override;
    void onCollisionEnter(const engine::Collision2D& collision) override;

    engine::Ref<engine::Rigidbody2D> rigi;
    engine::Ref<engine::BoxCollider2D> box;
    engine::Ref<engine::Transform> pos1;
    engine::Vec3 StartPos;
    bool isUp = false;
    bool upping = false;
    float countTimeUp = 0.0f;
    float timeUp = 2.5f;
    float speed = 2.5f;
    float ForceUp = 15.0f;
    int LayersSpecial = 0;
};

// A barrier that scene wiring can turn loose.
class Barrier final : public engine::Component {
    RAGDRIVE_TYPE(Barrier, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);
    void SetPhysic(bool on);

    bool isPhysic = false;
};

// A box that scores once when knocked fast during the run.
class WoodBoxSpecial final : public engine::Component {
    RAGDRIVE_TYPE(WoodBoxSpecial, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);
    void update() override;

    bool isGoal = false;
    int Score = 0;
};

}  // namespace game
