/*
 * Shows the stored settings in the settings screen and sends the player's changes back. Sliders
 * and toggles call the setters through listeners added once in start, while buttons call the
 * registered methods. After a change made by a button or key, refresh reads everything again from
 * the settings and bindings, so the widgets hold no state of their own. Opening and closing go
 * through setOpen, which also marks the shared KeyBindings so other code can ask isOpen. The
 * controls help label is a separate component that reads the same bindings.
 */
#include "game/settings/ui_settings.hpp"

#include "engine/engine.hpp"
#include "engine/input/virtual_buttons.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/type_registry.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_slider.hpp"
#include "engine/ui/ui_text.hpp"
#include "engine/ui/ui_toggle.hpp"
#include "game/core/localization_manager.hpp"
#include "game/core/storage_local.hpp"
#include "game/settings/game_settings.hpp"

namespace game::settings {
namespace {

constexpr engine::Color kChosen{0.965f, 0.757f, 0.259f, 1.0f};  // the gold of the kit
constexpr engine::Color kOther{0.839f, 0.859f, 0.894f, 1.0f};   // mist
constexpr const char* kGiveUpKey = "Escape";

// The fallback is used only when the text table has no entry for the key; an entry that is empty
// is still shown as it is.
std::string tableText(engine::Engine& engine, const char* key, const char* fallback) {
    const std::string* text = LocalizationManager::GetInstance(engine).GetValue(key);
    return text ? *text : fallback;
}

}  // namespace

// These strings are separate from the C++ names, so renaming a member does not change the name it
// is registered under.
void UISettings::reflect(engine::TypeBuilder& b) {
    b.field("panel", &UISettings::panel)
        .field("musicSlider", &UISettings::musicSlider)
        .field("effectsSlider", &UISettings::effectsSlider)
        .field("bloodToggle", &UISettings::bloodToggle)
        .field("fullscreenToggle", &UISettings::fullscreenToggle)
        .field("ghostToggle", &UISettings::ghostToggle)
        .field("btnChinese", &UISettings::btnChinese)
        .field("btnEnglish", &UISettings::btnEnglish)
        .field("txtKeyGas", &UISettings::txtKeyGas)
        .field("txtKeyAim", &UISettings::txtKeyAim)
        .field("txtKeyBrake", &UISettings::txtKeyBrake)
        .field("txtKeyReset", &UISettings::txtKeyReset)
        .field("txtKeyPause", &UISettings::txtKeyPause)
        .field("txtPrompt", &UISettings::txtPrompt)
        .method("Open", &UISettings::Open)
        .method("Close", &UISettings::Close)
        .method("SetChinese", &UISettings::SetChinese)
        .method("SetEnglish", &UISettings::SetEnglish)
        .method("RebindGas", &UISettings::RebindGas)
        .method("RebindAim", &UISettings::RebindAim)
        .method("RebindBrake", &UISettings::RebindBrake)
        .method("RebindReset", &UISettings::RebindReset)
        .method("RebindPause", &UISettings::RebindPause)
        .method("RestoreKeys", &UISettings::RestoreKeys);
}

// Looks for the bindings without making them: if there are none yet, no screen has been opened.
// The frame in which it closed still counts as open.
bool UISettings::isOpen(engine::Engine& engine) {
    auto* keys = engine.module<KeyBindings>();
    return keys && (keys->heldBySettings || keys->closedAtFrame == engine.time().frameCount());
}

void UISettings::start() {
    // setOpen may call this before the engine does, and a second pass would add each listener
    // twice and store each change twice.
    if (listening_) {
        return;
    }
    listening_ = true;
    engine::Engine& e = engine();
    if (musicSlider) {
        // The listeners capture the engine and not this component, so they do not depend on its
        // lifetime, only on the engine's.
        musicSlider->addListener([&e](float v) { setMusicVolume(e, v); });
    }
    if (effectsSlider) {
        effectsSlider->addListener([&e](float v) { setEffectsVolume(e, v); });
    }
    if (bloodToggle) {
        bloodToggle->addListener([&e](bool on) { setFlag(e, keys::blood, on); });
    }
    if (fullscreenToggle) {
        fullscreenToggle->addListener([&e](bool on) { setFlag(e, keys::fullscreen, on); });
    }
    if (ghostToggle) {
        ghostToggle->addListener([&e](bool on) { setFlag(e, keys::ghost, on); });
    }
    refresh();
}

void UISettings::Open() {
    setOpen(true);
    refresh();
}

void UISettings::Close() {
    setOpen(false);
}

void UISettings::setOpen(bool open) {
    // Opening or closing drops a rebind in progress, so the screen never comes back still waiting
    // for a key.
    waiting_.reset();
    if (panel) {
        panel->setActive(open);
    }
    KeyBindings& keys = KeyBindings::of(engine());
    // Only a real change from open to closed records the frame. Closing a screen that is already
    // closed must not make isOpen true for that frame.
    if (keys.heldBySettings && !open) {
        keys.closedAtFrame = engine().time().frameCount();
    }
    keys.heldBySettings = open;
    if (open) {
        start();  // listeners before the first change, even opened on the frame it loads
    }
    refresh();
}

// Covers the component being switched off without Close, which would otherwise leave
// heldBySettings set and the controls blocked. It does not make the bindings if they do not exist.
void UISettings::onDisable() {
    waiting_.reset();
    if (auto* keys = engine().module<KeyBindings>()) {
        keys->heldBySettings = false;
    }
}

void UISettings::SetChinese() {
    setLanguage(engine(), LocalizationManager::chinese);
    refresh();
}

void UISettings::SetEnglish() {
    setLanguage(engine(), LocalizationManager::english);
    refresh();
}

void UISettings::RestoreKeys() {
    waiting_.reset();
    KeyBindings::of(engine()).restoreDefaults();
    refresh();
}

// Pressing another key button while one waits moves the wait to the new control; no binding
// changes until a key arrives.
void UISettings::beginRebind(Action a) {
    waiting_ = a;
    refresh();
}

void UISettings::update() {
    // A hidden or missing panel takes no keys, so Escape and the rest are left to other readers.
    if (!panel || !panel->activeSelf()) {
        return;
    }
    engine::VirtualButtons& input = engine().input();
    if (!waiting_) {
        if (input.keyDown(kGiveUpKey)) {
            Close();
        }
        return;
    }
    // Tested before the loop because "Escape" is also in the bindable list. It cancels here, so
    // this screen cannot assign it by key press; pause gets it back through RestoreKeys.
    if (input.keyDown(kGiveUpKey)) {
        waiting_.reset();
        refresh();
        return;
    }
    // If two keys go down in the same frame, the one earlier in the bindable list wins. The result
    // of rebind can be ignored since the key comes from that list.
    for (const std::string& key : bindableKeys()) {
        if (input.keyDown(key)) {
            KeyBindings::of(engine()).rebind(*waiting_, key);
            waiting_.reset();
            refresh();
            return;
        }
    }
}

// Pause leaves the switch and shares the final return, so the function has a reference to give for
// any value.
engine::Ref<engine::UIText>& UISettings::keyText(Action a) {
    switch (a) {
        case Action::gas:
            return txtKeyGas;
        case Action::aim:
            return txtKeyAim;
        case Action::brake:
            return txtKeyBrake;
        case Action::reset:
            return txtKeyReset;
        case Action::pause:
            break;
    }
    return txtKeyPause;
}

void UISettings::refresh() {
    engine::Engine& e = engine();
    if (musicSlider) {
        // Set without notifying, so showing a value does not run the listener that would store it
        // again.
        musicSlider->setValueWithoutNotify(musicVolume(e));
    }
    if (effectsSlider) {
        effectsSlider->setValueWithoutNotify(effectsVolume(e));
    }
    if (bloodToggle) {
        bloodToggle->setIsOnWithoutNotify(flag(e, keys::blood));
    }
    if (fullscreenToggle) {
        fullscreenToggle->setIsOnWithoutNotify(flag(e, keys::fullscreen));
    }
    if (ghostToggle) {
        ghostToggle->setIsOnWithoutNotify(flag(e, keys::ghost));
    }
    const bool english = language(e) == LocalizationManager::english;
    if (btnChinese) {
        btnChinese->color = english ? kOther : kChosen;
    }
    if (btnEnglish) {
        btnEnglish->color = english ? kChosen : kOther;
    }
    const KeyBindings& bindings = KeyBindings::of(e);
    for (Action a : kActions) {
        if (auto& t = keyText(a)) {
            // An empty waiting_ equals no action, so the dots appear only on the control that
            // waits and the others show their keys.
            t->text = waiting_ == a ? "…" : bindings.key(a);
        }
    }
    if (txtPrompt) {
        txtPrompt->text = waiting_
                              ? tableText(e, "settings_press_key", "请按下新的按键（Esc 取消）")
                              : tableText(e, "settings_keys_hint", "点击按键可以重新设置");
    }
}

void UIControlsHelp::reflect(engine::TypeBuilder&) {}

// The text is built each frame and compared, which picks up a new key or language without any
// event; the label is written only when it differs.
void UIControlsHelp::update() {
    std::string text = controlsHelpText(engine());
    if (text == shown_) {
        return;
    }
    shown_ = text;
    if (auto* label = getComponent<engine::UIText>()) {
        label->text = text;
    }
}

// The keys are passed in kActions order: gas, aim, brake, reset, pause. The "controls_help" text
// has to place its arguments by that order.
std::string controlsHelpText(engine::Engine& engine) {
    const KeyBindings& bindings = KeyBindings::of(engine);
    std::vector<std::string> args;
    for (Action a : kActions) {
        args.push_back(bindings.key(a));
    }
    return LocalizationManager::GetInstance(engine).format("controls_help", args);
}

void registerSettingsTypes(engine::Engine& engine) {
    engine.types().add<UISettings>();
    engine.types().add<UIControlsHelp>();
}

}  // namespace game::settings
