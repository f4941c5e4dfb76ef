/*
 * Turns the stickman's farthest x into up to three one-time missions, and a trigger zone into a
 * single road step. Each update passes maxXPos to check, which sets a state flag and calls fire to
 * post the road event and then the score. The map is looked up in start, the player there and
 * again on OnInitial.
 */
#include "game/level/goals/road_mission_lv0.hpp"

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/physics_utils.hpp"
#include "game/level/goals/level_goal_manager.hpp"
#include "game/ragdoll/stickman_player.hpp"
#include "game/run/game_manager.hpp"

namespace game {

void roadMissionLV0::reflect(engine::TypeBuilder& b) {
    b.field("targetDistance", &roadMissionLV0::targetDistance)
        .field("targetDistance1", &roadMissionLV0::targetDistance1)
        .field("targetDistance2", &roadMissionLV0::targetDistance2);
}

void roadMissionLV0::awake() {
    RegisterListener(*this, EventID::OnInitial, &roadMissionLV0::OnInitial);
    listening_ = true;
}

void roadMissionLV0::onDestroy() {
    if (listening_) {
        RemoveEvent(*this, EventID::OnInitial, &roadMissionLV0::OnInitial);
    }
}

void roadMissionLV0::start() {
    takePlayer();
    mymap = currentMissionMap(engine());
}

void roadMissionLV0::OnInitial() {
    takePlayer();
}

void roadMissionLV0::takePlayer() {
    GameManager* gm = GameManager::InstanceIfExist(engine());
    StickmanPlayer* player = nullptr;
    if (gm && gm->Player) {
        player = gm->Player->getComponentInChildren<StickmanPlayer>(true);
    }
    // On failure p keeps its former value, and update does nothing while p is null; the next
    // OnInitial tries again.
    if (!player) {
        engine::log::info("not get player");
        return;
    }
    p = player;
}

void roadMissionLV0::update() {
    if (p) {
        check(p->maxXPos);
    }
}

int roadMissionLV0::check(float x) {
    if (x < kNothingBelow) {
        return 0;
    }
    // The flags let each mission fire once and in order, and the else-if chain allows one per
    // call. With targets 200, 400 and 600, x = 250 gives 1, a later 450 gives 2 and then 700 gives
    // 3.
    int mission = 0;
    if (!state1 && x >= targetDistance && x < targetDistance1) {
        state1 = true;
        mission = 1;
    } else if (state1 && !state2 && x >= targetDistance1 && x < targetDistance2) {
        state2 = true;
        mission = 2;
    } else if (state1 && state2 && !state3 && x >= targetDistance2) {
        state3 = true;
        mission = 3;
    }
    if (mission) {
        fire(mission);
    }
    return mission;
}

void roadMissionLV0::fire(int mission) {
    // Posted before the map is checked, so the road moves on even when no score can be paid.
    PostEvent(*this, EventID::OnNoteRoadMap);
    if (!mymap) {
        engine::log::info("roadMissionLV0: no map; mission " + std::to_string(mission) +
                          " posts no score");
        return;
    }
    const int value = missionValues(mymap.get())[static_cast<size_t>(mission - 1)];
    PostEvent(*this, EventID::OnPostScore, EventParam(value));
}

void FlagMision21::reflect(engine::TypeBuilder& b) {
    b.field("layer", &FlagMision21::layer).field("isoved", &FlagMision21::isoved);
}

void FlagMision21::onTriggerEnter(engine::Collider2D& other) {
    // layer is tested as a mask of accepted layers, not as one layer number.
    if (isoved || !PhysicsUtils::LayerIsInLayerMask(other.gameObject().layer(), layer)) {
        return;
    }
    isoved = true;
    PostEvent(*this, EventID::OnNoteRoadMap);
}

}  // namespace game
