/*
 * Switches the component's own game object on or off, and registers both calls by name through
 * reflection.
 */
#include "game/progression/panel_switch.hpp"

#include "engine/scene/game_object.hpp"

namespace game {

void UIPanelSwitch::reflect(engine::TypeBuilder& b) {
    b.method("Open", &UIPanelSwitch::Open).method("Close", &UIPanelSwitch::Close);
}

void UIPanelSwitch::Open() {
    gameObject().setActive(true);
}

void UIPanelSwitch::Close() {
    gameObject().setActive(false);
}

}  // namespace game
