#pragma once

#include <vector>

#include "engine/engine.hpp"
#include "engine/scene/ref.hpp"

namespace game {

// An arrow trap: once something of the chosen layers enters its trigger it fires one volley
// of pooled "Arrow" objects at the player stickman, from its firing points in turn.
class ArrowController final : public engine::Component {
    RAGDRIVE_TYPE(ArrowController, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    static constexpr const char* kArrowPoolName = "Arrow";
    static constexpr const char* kShootClip = "ArrowShoosh2";

    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    // Fires one arrow from the next firing point.
    void ForceArrow();

    int numArrow = 10;
    float speedDelay = 1.0f;
    float gravityArrow = 5.0f;
    float Force = 1000.0f;
    bool Action = false;
    float Delaytimes = 0.5f;
    float countimedelay = 0.0f;
    int numcountArrow = 0;
    std::vector<engine::Ref<engine::Transform>> PositionArrow;
    int CountPos = 0;
    int layercol = 0;
};

}  // namespace game
