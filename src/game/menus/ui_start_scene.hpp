#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

// The start menu's buttons: play, videos for gold, the developer page and the sound rule.
class UIStartScene final : public engine::Component {
    RAGDRIVE_TYPE(UIStartScene, engine::Component)

public:
    static constexpr const char* SLmap = "SelectMap";
    static constexpr const char* kDefaultMoreGameUrl =
        "https://play.google.com/store/apps/developer?id=ragdrive";

    static void reflect(engine::TypeBuilder& b);

    void start() override;

    void CheckSound();
    void LoadPlayGame();
    void BtnWatchVideo_Click();
    void ShowIntertial();
    void ShowReward();
    void LoadScreen();
    void moregame();
    void setgold();

    // The daily rewards panel (kept for the scene, not read).
    engine::Ref<engine::GameObject> daily;
    // The maker's page in the store that moregame opens.
    std::string moreGameUrl = kDefaultMoreGameUrl;
};

// Applies the stored sound flag: music and effects at full volume when on, silent when off.
void applySoundFlag(engine::Engine& engine, bool on);

// Opens a web page in the player's browser; a headless run only logs the address.
void openWebPage(engine::Engine& engine, const std::string& url);

}  // namespace game
