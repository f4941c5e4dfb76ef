#pragma once

#include <optional>

#include "engine/base/math.hpp"

namespace engine {
class Engine;
}

namespace game {

// Where the player stickman is: the run controller's stickman, else the first object tagged
// "Player"; none without either.
std::optional<engine::Vec3> locatePlayer(engine::Engine& engine);

}  // namespace game
