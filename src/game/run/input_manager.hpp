#pragma once

#include "game/core/persistent_singleton.hpp"

namespace game {

class ArrowAutoRotate;
class SimpleCarController;

// Turns the virtual buttons "gas", "Direc" and "Reset" into driving, aiming and restarting,
// and offers the hold-to-drive entry points of the on-screen gas button.
class InputManager final : public PersistentSingleton<InputManager> {
    RAGDRIVE_TYPE(InputManager, PersistentSingleton<InputManager>)

public:
    static void reflect(engine::TypeBuilder& b);

    static constexpr const char* kGas = "gas";
    static constexpr const char* kDirec = "Direc";
    static constexpr const char* kReset = "Reset";

    // The live input manager, never created here.
    static InputManager* InstanceIfExist(engine::Engine& engine);

    void start() override;
    void update() override;

    void InputGas();
    void OutpuGas();
    void Nhay();

    bool InDialogueZone = false;
    engine::Ref<SimpleCarController> _Car;
    engine::Ref<ArrowAutoRotate> _AutoArrowRotate;
    bool isSound = true;

private:
    void refreshLinks();
};

}  // namespace game
