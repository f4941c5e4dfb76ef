#pragma once

#include "engine/assets/prefab.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/scene/component.hpp"
#include "game/core/level_goal.hpp"

namespace game {

// A target of hinged boards; its road is the mission stage a hit shows.
class TargetScript final : public engine::Component {
    RAGDRIVE_TYPE(TargetScript, engine::Component)
public:
    static void reflect(engine::TypeBuilder& b);
    void start() override { isTargeted = false; }

    RoadType road = RoadType::Ms1Cpl;
    bool isTargeted = false;
};

// One board: a hit pays (the first once per target), and pins the stickman to it.
class TargetChildScript final : public engine::Component {
    RAGDRIVE_TYPE(TargetChildScript, engine::Component)
public:
    static void reflect(engine::TypeBuilder& b);
    void start() override;
    void onCollisionEnter(const engine::Collision2D& collision) override;

    int Score = 50;
    std::string nameTarget;
    engine::AssetRef<engine::Prefab> point;
    int _LayerCollision = 0;
    engine::Ref<TargetScript> tg;
    engine::Ref<engine::HingeJoint2D> _hingle2d;
    int hits = 0;
};

}  // namespace game
