#pragma once

#include <string>

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace game {

class GameManager;

// What the run controller needs of the player stickman, in one place.
namespace player_link {

struct RunValues {
    float airTime = 0.0f;
    float maxXPos = 0.0f;
    float maxYPos = 0.0f;
    std::string state;
    bool isOutCar = false;
    bool found = false;
};

// Fills _PlayerCtrl and _StickmanPlayer of `gm` from its Player.
void resolve(GameManager& gm);
// The same, only when a stickman exists and its controllers were not found yet.
void resolveIfMissing(GameManager& gm);
void setLaunchForce(GameManager& gm, float force);
void gripVehicle(GameManager& gm, engine::Rigidbody2D* vehicleBody);
void offGrab(GameManager& gm);
bool isOutCar(const GameManager& gm);
RunValues values(const GameManager& gm);

}  // namespace player_link

}  // namespace game
