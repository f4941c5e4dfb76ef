#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// The run screen's standard panel fade: in activates `target` and fades it to full, out fades
// it away and deactivates it at the end, both in real time so a paused run still fades.
void fadeRunPanel(engine::Engine& engine, bool inOrOut, engine::GameObject& target);

}  // namespace game
