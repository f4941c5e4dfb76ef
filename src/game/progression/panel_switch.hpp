#pragma once

#include "engine/scene/component.hpp"

namespace game {

// Shows or hides the panel it sits on; the start screen's buttons and close buttons call it.
class UIPanelSwitch final : public engine::Component {
    RAGDRIVE_TYPE(UIPanelSwitch, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void Open();
    void Close();
};

}  // namespace game
