#pragma once

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace game {

// The achievement cup's little show: pops in, holds, and hides itself again, telling the GUI
// manager when it starts and ends so that a second report meanwhile does not restart it.
class UICupAchievement final : public engine::Component {
    RAGDRIVE_TYPE(UICupAchievement, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void onEnable() override;
    void onDisable() override;

    // Seconds of real time the cup stays up.
    float seconds = 2.0f;

private:
    engine::Routine play();
    void finish();

    engine::Coroutine running_;
    engine::Vec3 restScale_{1, 1, 1};
};

}  // namespace game
