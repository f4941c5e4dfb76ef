#pragma once

#include <memory>

#include "engine/scene/component.hpp"
#include "game/core/maps_info_script_object_able.hpp"

namespace game {

class StickmanPlayer;

// The distance missions of the first level: missions 1, 2 and 3 fire, in order, while the
// stickman's farthest x lies in their band.
class roadMissionLV0 final : public engine::Component {
    RAGDRIVE_TYPE(roadMissionLV0, engine::Component)

public:
    static constexpr float kNothingBelow = 160.0f;

    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void OnInitial();

    // Judges one farthest x; fires at most one mission. Returns the mission fired (1..3) or 0.
    int check(float x);

    std::shared_ptr<const MapsInfoScriptObjectAble> mymap;
    engine::Ref<StickmanPlayer> p;
    bool state1 = false;
    bool state2 = false;
    bool state3 = false;
    float targetDistance = 0.0f;
    float targetDistance1 = 0.0f;
    float targetDistance2 = 0.0f;

private:
    void takePlayer();
    void fire(int mission);
    bool listening_ = false;
};

// Fires one mission the first time an object of its layers enters it.
class FlagMision21 final : public engine::Component {
    RAGDRIVE_TYPE(FlagMision21, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);
    void onTriggerEnter(engine::Collider2D& other) override;

    int layer = 0;
    bool isoved = false;
};

}  // namespace game
