#pragma once

#include "game/run/game_state.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class GameManager;
class PlayerController;
class StickmanPlayer;

// What the stickman reads of the run around it. Without a run controller (a bare scene or a
// test) the stickman is never in play.
namespace stickman_run {

GameManager* manager(engine::Engine& engine);
bool inGameplay(engine::Engine& engine);
bool paused(engine::Engine& engine);
bool freeTrial(engine::Engine& engine);
PlayerController* playerCtrl(engine::Engine& engine);
StickmanPlayer* stickmanPlayer(engine::Engine& engine);
engine::GameObject* player(engine::Engine& engine);

}  // namespace stickman_run

}  // namespace game
