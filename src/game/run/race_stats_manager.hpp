#pragma once

#include <functional>
#include <utility>

#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"
#include "game/run/race_stats.hpp"

namespace game {

// Judges the level goal for a run record (the level's goal manager, once there is one).
using LevelGoalSource = std::function<LevelGoal(const RaceStats&)>;

// Holds the record of the current run and turns it into gold at the end.
class RaceStatsManager final : public engine::Component {
    RAGDRIVE_TYPE(RaceStatsManager, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    // The live manager of `engine` (set at creation), else null.
    static RaceStatsManager* instance(engine::Engine& engine);

    void awake() override;
    void onDestroy() override;

    void Initialize();
    void SetAirTime(float value);
    void SetMaxHeight(float value);
    void SetMaxDistance(float value);
    void SetFracturesCount(int value);
    void SetLevelGoal(bool value);
    void SetAdditionalMoneyCollected(int value);
    void EditStats(const std::function<RaceStats(RaceStats)>& edit);

    // Fills height, distance, air time, gold and goal of the record. The fracture count is
    // the record's own; the argument is kept for callers.
    void CalculateStats(float airTime, float maxXPos, float maxYPos, int fracturesCount);
    static int RoundToPercistence(float value, int percistance) {
        return game::RoundToPercistence(value, percistance);
    }

    // The launch ramp the heights and distances are measured from; by default the object
    // tagged "Bridge".
    void setRamp(engine::Transform* ramp) { ramp_ = ramp; }
    void setGoalSource(LevelGoalSource source) { goalSource_ = std::move(source); }

    RaceStats currentRaceStats;
    float levelMoneyModifier = 1.0f;
    StatsSumizer defaultStatsSumizer;

private:
    engine::Ref<engine::Transform> ramp_;
    LevelGoalSource goalSource_;
    static inline engine::Ref<RaceStatsManager> instance_;
};

}  // namespace game
