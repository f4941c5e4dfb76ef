/*
 * Registers the group's four settings by name for reflection; nothing is computed or combined
 * here.
 */
#include "engine/ui/canvas_group.hpp"

namespace engine {

void CanvasGroup::reflect(TypeBuilder& t) {
    t.field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine
