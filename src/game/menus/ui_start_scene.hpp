#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

// The start menu's buttons: play, videos for gold, the developer page, the sound rule and
// quitting (the quit button and Escape ask first).
class UIStartScene final : public engine::Component {
    RAGDRIVE_TYPE(UIStartScene, engine::Component)

public:
    static constexpr const char* SLmap = "SelectMap";
    static constexpr const char* kDefaultMoreGameUrl =
        "https://play.google.com/store/apps/developer?id=ragdrive";

    static void reflect(engine::TypeBuilder& b);

    void start() override;
    void update() override;

    void CheckSound();
    void LoadPlayGame();
    void BtnWatchVideo_Click();
    void ShowIntertial();
    void ShowReward();
    void LoadScreen();
    void moregame();
    void setgold();
    // The quit question: shown by the quit button and Escape; Escape again or "cancel" closes
    // it, "quit" ends the game (progress is already stored).
    void AskQuit();
    void CancelQuit();
    void ConfirmQuit();

    // The daily rewards panel (kept for the scene, not read).
    engine::Ref<engine::GameObject> daily;
    // The maker's page in the store that moregame opens.
    std::string moreGameUrl = kDefaultMoreGameUrl;
    // The quit question panel (hidden until asked).
    engine::Ref<engine::GameObject> quitPanel;
};

// Applies the stored sound flag: music and effects at full volume when on, silent when off.
void applySoundFlag(engine::Engine& engine, bool on);

// Opens a web page in the player's browser; a headless run only logs the address.
void openWebPage(engine::Engine& engine, const std::string& url);

}  // namespace game
