/*
 * Turns a run phase into the name it is registered under, with before_gameplay for a value outside
 * the enum.
 */
#include "game/run/game_state.hpp"

namespace game {

const char* gameStateName(GameState state) {
    switch (state) {
        case GameState::before_gameplay:
            return "before_gameplay";
        case GameState::gameplay:
            return "gameplay";
        case GameState::after_gameplay:
            return "after_gameplay";
    }
    return "before_gameplay";
}

}  // namespace game
