/*
 * Animates the mission road in answer to OnNoteRoadMap events. An event is turned into a stage
 * number, setState checks its range and starts the fill coroutine, and fill grows the images step
 * by step before it plays the sound and shows that stage's celebration. Everything depends on
 * awake having found all three lists long enough.
 */
#include "game/level/goals/roadmapmission.hpp"

#include "engine/audio/sound_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "game/core/event_bus.hpp"
#include "game/level/goals/level_goal_manager.hpp"

namespace game {

void roadmapmission::reflect(engine::TypeBuilder& b) {
    b.field("roadtype", &roadmapmission::roadtype)
        .field("speed", &roadmapmission::speed)
        .field("rds", &roadmapmission::rds)
        .field("ChildOn", &roadmapmission::ChildOn)
        .field("anims", &roadmapmission::anims);
}

void roadmapmission::awake() {
    // Later code indexes the three lists up to kStages without checking sizes again, so one short
    // list leaves the component unregistered and idle. Null entries are allowed and skipped.
    complete_ = rds.size() >= kStages && ChildOn.size() >= kStages && anims.size() >= kStages;
    if (!complete_) {
        engine::log::error("roadmapmission: needs three road images, markers and celebrations");
        return;
    }
    RegisterListener(*this, EventID::OnNoteRoadMap, &roadmapmission::OnNoteRoadMap);
    listening_ = true;
}

void roadmapmission::onDestroy() {
    if (listening_) {
        RemoveEvent(*this, EventID::OnNoteRoadMap, &roadmapmission::OnNoteRoadMap);
    }
}

void roadmapmission::start() {
    if (!complete_) {
        return;
    }
    setState(static_cast<int>(roadtype));
    CurrentMap = currentMissionMap(engine());
    for (int i = 0; i < kStages; ++i) {
        if (rds[i]) {
            rds[i]->fillAmount = 0.0f;
        }
        if (ChildOn[i]) {
            ChildOn[i]->fillAmount = 0.0f;
        }
        if (anims[i]) {
            anims[i]->setActive(false);
        }
    }
}

void roadmapmission::OnNoteRoadMap(const EventParam& param) {
    int road = 0;
    // An empty event advances roadtype itself, while a payload names the stage and leaves roadtype
    // alone. From a roadtype of 1, an empty event fills up to stage 2.
    if (param.empty()) {
        roadtype = static_cast<RoadType>(static_cast<int>(roadtype) + 1);
        road = static_cast<int>(roadtype);
    } else if (const RoadType* r = param.as<RoadType>()) {
        road = static_cast<int>(*r);
    } else if (const int* i = param.as<int>()) {
        road = *i;
    } else {
        engine::log::warn("roadmapmission: road event with a payload of type " +
                          typeNameOf(param.type()) + " ignored");
        return;
    }
    setState(road);
}

void roadmapmission::setState(int road) {
    if (!complete_ || road < 0 || road > kStages) {
        return;
    }
    startCoroutine(fill(road));
}

// The search order is road 1, marker 1, road 2, marker 2 and so on, which is what makes the images
// fill one after the other.
engine::UIImage* roadmapmission::firstUnfilled(int n) const {
    for (int i = 0; i < n; ++i) {
        for (engine::UIImage* img : {rds[i].get(), ChildOn[i].get()}) {
            if (img && img->fillAmount < 1.0f) {
                return img;
            }
        }
    }
    return nullptr;
}

engine::Routine roadmapmission::fill(int n) {
    if (n == 0) {
        co_await engine::nextFrame();
        co_return;
    }
    // The search is repeated after each wait, so images destroyed or filled meanwhile are passed
    // over. At speed 5 and a deltaTime of 0.02 a step adds 0.1, about ten steps per image.
    while (engine::UIImage* img = firstUnfilled(n)) {
        img->fillAmount += engine().time().deltaTime() * speed;
        co_await engine::waitRealtime(kStepWait);
    }
    if (auto* sound = engine().module<engine::SoundManager>()) {
        sound->playEffect(sound->clip("Win"));
    }
    // Only the requested stage celebrates: fill(2) on an empty road fills stages 1 and 2 but
    // counts and shows the celebration of stage 2.
    ++celebrated_[n - 1];
    if (anims[n - 1]) {
        anims[n - 1]->setActive(true);
    }
    co_await engine::nextFrame();
}

int roadmapmission::celebrations(int stage) const {
    return stage >= 1 && stage <= kStages ? celebrated_[stage - 1] : 0;
}

}  // namespace game
