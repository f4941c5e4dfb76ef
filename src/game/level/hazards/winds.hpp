#pragma once

#include <cstdint>

#include "engine/scene/component.hpp"

namespace game {

// A zone that pushes every body staying in it, each step, along its direction.
class windsScript final : public engine::Component {
    RAGDRIVE_TYPE(windsScript, engine::Component)

public:
    enum class Direction : int32_t { up = 0, down = 1, right = 2, left = 3 };

    static void reflect(engine::TypeBuilder& b);
    // Right for `right` and for any value outside the four.
    static engine::Vec2 directionOf(Direction d);

    void start() override;
    void update() override;
    void onTriggerStay(engine::Collider2D& other) override;

    Direction MyDirec = Direction::up;
    engine::Vec2 Dir{0.0f, 1.0f};
    float speed = 1.0f;
};

}  // namespace game

RAGDRIVE_ENUM(game::windsScript::Direction, {{"up", 0}, {"down", 1}, {"right", 2}, {"left", 3}})
