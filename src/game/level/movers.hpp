#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace game {

class EnemyController;

// A carrier that wanders inside the box Min..Max, spinning, and drops its enemies in a blast
// the first time something of layersCol enters it.
class AutoMove final : public engine::Component {
    RAGDRIVE_TYPE(AutoMove, engine::Component)
public:
    static void reflect(engine::TypeBuilder& b);
    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    engine::Ref<engine::Transform> Min;
    engine::Ref<engine::Transform> Max;
    float speed = 4.0f;
    engine::Vec3 TargetPos;
    float xspeed = 0.0f;
    float yspeed = 0.0f;
    float zspeed = 0.0f;
    int layersCol = 0;
    std::vector<engine::Ref<EnemyController>> Enem;
    bool ischeckwalk = true;
    bool neverCol = false;

private:
    void pickTarget();
};

// Moves along its waypoints while active and blows up at the end of the path; a "vongno"
// trigger stops it on the way.
class WayPoints final : public engine::Component {
    RAGDRIVE_TYPE(WayPoints, engine::Component)
public:
    static void reflect(engine::TypeBuilder& b);
    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    bool finished() const { return isnobom; }

    std::vector<engine::Ref<engine::Transform>> wayPointList;
    int currentWayPoint = 0;
    engine::Ref<engine::Transform> targetWayPoint;
    float speed = 4.0f;
    bool isactive = false;
    bool isnobom = false;

private:
    void turnTowards(engine::Vec3 to, float blend);
};

class AutoRotate final : public engine::Component {
    RAGDRIVE_TYPE(AutoRotate, engine::Component)
public:
    static void reflect(engine::TypeBuilder& b);
    void update() override;
    float xspeed = 0.0f;
    float yspeed = 0.0f;
    float zspeed = 0.0f;
};

}  // namespace game
