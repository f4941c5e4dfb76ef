#pragma once

#include <string_view>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

struct RaceStats;

// The in-run panels, reached by their object names ("botomButton", "PauseSplash",
// "CountimeEndGamePn"...), until the scene's GUI manager takes them over. A panel the scene
// does not hold is skipped. Fades show or hide at once for now.
namespace run_panels {

// The scene object named `name`, active or not, else null.
engine::GameObject* find(engine::Engine& engine, std::string_view name);
void set(engine::Engine& engine, std::string_view name, bool shown);
bool shown(engine::Engine& engine, std::string_view name);
// Hides the panels a run closes all at once.
void SetOffAllPn(engine::Engine& engine);
// The finish screen: everything closed but the home button, then the results.
void ShowRaceStats(engine::Engine& engine, const RaceStats& stats);

}  // namespace run_panels

}  // namespace game
