#pragma once

#include "engine/scene/component.hpp"

namespace engine {

// Fades and locks a whole interface subtree: alpha multiplies every graphic below it, and
// below a group with alpha 0, not interactable or not blocking, widgets take no pointer input.
class CanvasGroup : public Component {
    RAGDRIVE_TYPE(CanvasGroup, Component)
public:
    static void reflect(TypeBuilder& t);

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Starts afresh instead of combining with the groups above.
    bool ignoreParentGroups = false;
};

}  // namespace engine
