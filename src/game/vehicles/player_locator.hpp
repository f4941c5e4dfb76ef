#pragma once

#include <optional>

#include "engine/base/math.hpp"

namespace engine {
class Engine;
}

namespace game {

// Where the player stickman is (its first object tagged "Player"), if there is one.
std::optional<engine::Vec3> locatePlayer(engine::Engine& engine);

}  // namespace game
