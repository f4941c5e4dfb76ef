#pragma once

#include "engine/scene/component.hpp"

namespace game {

// The rate-us panel's accept button: a channel video, then the player counts as having rated
// and is paid once.
class UIAppRate final : public engine::Component {
    RAGDRIVE_TYPE(UIAppRate, engine::Component)

public:
    static constexpr int kReward = 3000;
    static constexpr const char* kTip = "恭喜获得3000金币";

    static void reflect(engine::TypeBuilder& b);

    void Open();
};

}  // namespace game
