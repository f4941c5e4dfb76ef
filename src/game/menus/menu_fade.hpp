#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// The standard panel fade of the menu screens: in activates the panel, out leaves it inactive.
void fadeMenuPanel(engine::Engine& engine, bool inOrOut, engine::GameObject* target);

}  // namespace game
