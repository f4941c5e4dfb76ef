/*
 * Walks the direct children of the home bar and switches each selectable one, except those
 * carrying BtnSound, through a canvas group on the button itself.
 */
#include "game/run/run_button_lock.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_selectable.hpp"
#include "game/menus/btn_sound.hpp"

namespace game {
namespace {

constexpr float kLockedAlpha = 0.4f;

}  // namespace

void lockRunButtons(engine::GameObject& homeBar, bool locked) {
    for (engine::Transform* child : homeBar.transform().children()) {
        engine::GameObject& button = child->gameObject();
        if (!button.getComponent<engine::UISelectable>() || button.getComponent<BtnSound>()) {
            continue;
        }
        // A group of its own locks the button with its icon and dims both.
        auto* group = button.getComponent<engine::CanvasGroup>();
        // The group is added on the first call and reused later. Unlocking sets alpha to 1, so a
        // different alpha set on the group beforehand is not restored.
        if (!group) {
            group = &button.addComponent<engine::CanvasGroup>();
        }
        group->interactable = !locked;
        group->alpha = locked ? kLockedAlpha : 1.0f;
    }
}

}  // namespace game
