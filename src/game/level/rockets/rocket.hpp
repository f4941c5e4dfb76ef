#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace game {

class StickmanControlRotate;
class WayPoints;

// The pick-up zone of a rocket: the flying stickman is snapped on and the flight starts.
class rocketConfigPlayer final : public engine::Component {
    RAGDRIVE_TYPE(rocketConfigPlayer, engine::Component)
public:
    static void reflect(engine::TypeBuilder&) {}
    void onTriggerEnter(engine::Collider2D& other) override;
    void setIsConfig(bool v) { isconfiged = v; }
    bool getIsConFig() const { return isconfiged; }

    bool isconfiged = false;
};

// A rocket that waits in the air, carries the stickman along its path once he is on, and blows
// up on the first enemy it meets, dropping him.
class rocketController final : public engine::Component {
    RAGDRIVE_TYPE(rocketController, engine::Component)
public:
    static void reflect(engine::TypeBuilder& b);
    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    void setOnOff(bool on);
    void setisactive(bool on);
    // Lets the stickman go if he rides this rocket. Every end of a flight (an enemy, a "vongno"
    // trigger, the path's end) calls it before the rocket goes: a rider still parented to a
    // hidden rocket would vanish with it and the run would never end.
    void releaseRider();

    engine::Ref<WayPoints> Ways;
    std::vector<engine::Ref<engine::GameObject>> particles;
    bool NeverActive = true;
    int layersEnems = 0;
    engine::Ref<engine::Transform> positionConfig;
    engine::Ref<rocketConfigPlayer> rocketconfig;
    engine::Ref<StickmanControlRotate> stickmanControl;
    bool isbombed = false;
    bool released = false;
};

}  // namespace game
