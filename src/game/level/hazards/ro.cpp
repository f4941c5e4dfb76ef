/*
 * Counts trigger entries and pays a score the first time the count falls in each of three bands.
 * The scores come from the current map in start, or stay as set on the component when there is
 * none. Paying updates the goal, hands it to the level's goal manager, posts the road and score
 * events and shows a rising text.
 */
#include "game/level/hazards/ro.hpp"

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "game/core/event_bus.hpp"
#include "game/level/goals/level_goal_manager.hpp"
#include "game/level/level_fx.hpp"
#include "game/run/logic_manager.hpp"

namespace game {

void Ro::reflect(engine::TypeBuilder& b) {
    b.field("Num1", &Ro::Num1)
        .field("Num2", &Ro::Num2)
        .field("Num3", &Ro::Num3)
        .field("Point", &Ro::Point)
        .field("Score1", &Ro::Score1)
        .field("Score2", &Ro::Score2)
        .field("Score3", &Ro::Score3);
}

void Ro::start() {
    goal = LevelGoal{};
    goal.goalReward = 1.0f;
    LogicManager* logic = LogicManager::InstanceIfExist(engine());
    if (logic && logic->CurrrentMap) {
        const auto v = missionValues(logic->CurrrentMap.get());
        Score1 = v[0];
        Score2 = v[1];
        Score3 = v[2];
    }
}

void Ro::onTriggerEnter(engine::Collider2D& /*other*/) {
    arrive();
}

int Ro::arrive() {
    // With the defaults 1, 3 and 5, arrivals one, three and five pay bands 1, 2 and 3, while the
    // second and fourth return 0.
    ++CountBox;
    if (!isdavao1 && CountBox >= Num1 && CountBox < Num2) {
        isdavao1 = true;
        engine::log::info(" nho them animation");
        pay(1, Score1);
        return 1;
    }
    if (!isdavao2 && CountBox >= Num2 && CountBox < Num3) {
        isdavao2 = true;
        pay(2, Score2);
        return 2;
    }
    if (!isdavao3 && CountBox >= Num3) {
        isdavao3 = true;
        pay(3, Score3);
        return 3;
    }
    return 0;
}

void Ro::pay(int /*band*/, int score) {
    goal.progress = GoalProgress::completed;
    // The goal accumulates while the score event carries just this band: scores of 10, 20 and 30
    // leave numStats at 10, 30 and 60.
    goal.Stats.numStats += score;
    LevelGoalManager::HandGoal(engine(), goal, "Ro");
    PostEvent(*this, EventID::OnNoteRoadMap);
    PostEvent(*this, EventID::OnPostScore, EventParam(score));
    const engine::Vec3 p = transform().position();
    // The duration of 0 makes RisingText use its default lifetime; without a Point prefab no text
    // appears.
    RisingText::spawn(engine(), Point.get(), {p.x - 5.0f, p.y + 10.0f}, "Goal", 0.0f, 0.5f, 150);
}

}  // namespace game
