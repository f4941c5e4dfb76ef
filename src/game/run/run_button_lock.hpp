#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Locks or frees the run screen's own buttons (the home bar: pause, restart, map) while an end
// panel is up, so they neither act nor look usable over it; the sound switch stays usable.
void lockRunButtons(engine::GameObject& homeBar, bool locked);

}  // namespace game
