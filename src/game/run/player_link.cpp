#include "game/run/player_link.hpp"

#include "game/run/game_manager.hpp"

namespace game::player_link {

// The stickman's controller types arrive with the ragdoll code; until then the run sees a
// stickman that has not left the vehicle and has measured nothing.

void resolve(GameManager& /*gm*/) {}

void setLaunchForce(GameManager& /*gm*/, float /*force*/) {}

void gripVehicle(GameManager& /*gm*/, engine::Rigidbody2D* /*vehicleBody*/) {}

void offGrab(GameManager& /*gm*/) {}

bool isOutCar(const GameManager& /*gm*/) { return false; }

RunValues values(const GameManager& /*gm*/) { return {}; }

}  // namespace game::player_link
