#pragma once

#include <memory>
#include <vector>

#include "engine/ui/ui_image.hpp"
#include "game/core/event_param.hpp"
#include "game/core/level_goal.hpp"
#include "game/core/maps_info_script_object_able.hpp"

namespace game {

// The mission road of the run screen: three road segments and three markers that fill, one
// after the other, as missions are met, each stage ending with "Win" and its celebration.
class roadmapmission final : public engine::Component {
    RAGDRIVE_TYPE(roadmapmission, engine::Component)

public:
    static constexpr int kStages = 3;
    static constexpr float kStepWait = 0.02f;  // real seconds between fill steps

    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void start() override;
    void onDestroy() override;

    RoadType getRoadType() const { return roadtype; }
    void setRoadType(RoadType r) { roadtype = r; }
    // Fills the road up to stage `road` (0..3; others are ignored).
    void setState(int road);
    void OnNoteRoadMap(const EventParam& param);

    // Stage celebrations seen so far, by stage (1..3).
    int celebrations(int stage) const;

    RoadType roadtype = RoadType::None;
    float speed = 5.0f;
    std::vector<engine::Ref<engine::UIImage>> rds;
    std::vector<engine::Ref<engine::UIImage>> ChildOn;
    std::vector<engine::Ref<engine::GameObject>> anims;
    std::shared_ptr<const MapsInfoScriptObjectAble> CurrentMap;

private:
    engine::Routine fill(int n);
    engine::UIImage* firstUnfilled(int n) const;
    bool complete_ = false;
    bool listening_ = false;
    int celebrated_[kStages] = {0, 0, 0};
};

}  // namespace game
