#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.hpp"
#include "game/settings/key_bindings.hpp"

namespace engine {
class GameObject;
class UIImage;
class UISlider;
class UIText;
class UIToggle;
}  // namespace engine

namespace game::settings {

// The settings screen, on the start screen and over the pause screen: volumes, blood,
// fullscreen, the best-run ghost, the language and the keys of the controls. Every change is
// stored and applied at once. While it is open the controls do not drive a run; a key button
// waits for the next key pressed (Escape gives up).
class UISettings final : public engine::Component {
    RAGDRIVE_TYPE(UISettings, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);
    static bool isOpen(engine::Engine& engine);

    void start() override;
    void update() override;
    void onDisable() override;

    void Open();
    void Close();
    void SetChinese();
    void SetEnglish();
    void RebindGas() { beginRebind(Action::gas); }
    void RebindAim() { beginRebind(Action::aim); }
    void RebindBrake() { beginRebind(Action::brake); }
    void RebindReset() { beginRebind(Action::reset); }
    void RebindPause() { beginRebind(Action::pause); }
    void RestoreKeys();

    // The dim overlay with the window; hidden while closed.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::UISlider> musicSlider;
    engine::Ref<engine::UISlider> effectsSlider;
    engine::Ref<engine::UIToggle> bloodToggle;
    engine::Ref<engine::UIToggle> fullscreenToggle;
    engine::Ref<engine::UIToggle> ghostToggle;
    engine::Ref<engine::UIImage> btnChinese;
    engine::Ref<engine::UIImage> btnEnglish;
    engine::Ref<engine::UIText> txtKeyGas;
    engine::Ref<engine::UIText> txtKeyAim;
    engine::Ref<engine::UIText> txtKeyBrake;
    engine::Ref<engine::UIText> txtKeyReset;
    engine::Ref<engine::UIText> txtKeyPause;
    // "Press a key…" while a key button waits.
    engine::Ref<engine::UIText> txtPrompt;

    std::optional<Action> waitingFor() const { return waiting_; }

private:
    void beginRebind(Action a);
    void refresh();
    engine::Ref<engine::UIText>& keyText(Action a);
    void setOpen(bool open);

    std::optional<Action> waiting_;
    bool listening_ = false;
};

// A label listing the bound keys of the controls ("油门 Right · 瞄准 Up …"), kept current.
class UIControlsHelp final : public engine::Component {
    RAGDRIVE_TYPE(UIControlsHelp, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);
    void update() override;

private:
    std::string shown_;
};

// The text of the controls help in the current language.
std::string controlsHelpText(engine::Engine& engine);

void registerSettingsTypes(engine::Engine& engine);

}  // namespace game::settings
