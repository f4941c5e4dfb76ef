#pragma once

#include "engine/assets/prefab.hpp"
#include "engine/scene/component.hpp"
#include "game/core/level_goal.hpp"

namespace game {

// A zone counting arrivals: the first arrival in each band [Num1, Num2), [Num2, Num3), Num3+
// pays that band's score, moves the mission road on and hands the goal over.
class Ro final : public engine::Component {
    RAGDRIVE_TYPE(Ro, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    // One more arrival; returns the band paid by it (1..3) or 0.
    int arrive();

    int Num1 = 1;
    int Num2 = 3;
    int Num3 = 5;
    LevelGoal goal;
    engine::AssetRef<engine::Prefab> Point;
    int Score1 = 10;
    int Score2 = 20;
    int Score3 = 30;
    int CountBox = 0;
    bool isdavao1 = false;
    bool isdavao2 = false;
    bool isdavao3 = false;

private:
    void pay(int band, int score);
};

}  // namespace game
