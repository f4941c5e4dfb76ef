#pragma once

#include "game/core/persistent_singleton.hpp"

namespace game {

class ArrowAutoRotate;
class GameManager;
class SimpleCarController;

// Turns the controls gas, aim and reset (their bound keys, or the virtual buttons "gas", "Direc"
// and "Reset") into driving, aiming and restarting, the pause control (Escape unless rebound,
// or the gamepad's Start) into pause and resume during a level run, and offers the
// hold-to-drive entry points of the on-screen gas button.
class InputManager final : public PersistentSingleton<InputManager> {
    RAGDRIVE_TYPE(InputManager, PersistentSingleton<InputManager>)

public:
    static void reflect(engine::TypeBuilder& b);

    static constexpr const char* kGas = "gas";
    static constexpr const char* kDirec = "Direc";
    static constexpr const char* kReset = "Reset";
    // The pause control's default key, as a raw button.
    static constexpr const char* kPause = "key:Escape";

    // The live input manager, never created here.
    static InputManager* InstanceIfExist(engine::Engine& engine);

    void start() override;
    void update() override;

    void InputGas();
    void OutpuGas();
    void Nhay();
    // Pauses a running level, or resumes a paused one.
    static void TogglePause(GameManager& gm);

    bool InDialogueZone = false;
    engine::Ref<SimpleCarController> _Car;
    engine::Ref<ArrowAutoRotate> _AutoArrowRotate;
    bool isSound = true;

private:
    void refreshLinks();
};

}  // namespace game
