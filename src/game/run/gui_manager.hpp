#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "game/core/event_param.hpp"

namespace engine {
class Engine;
class TypeBuilder;
}  // namespace engine

namespace game {

struct RaceStats;

// The register of a scene's run panels. Everything that shows or hides a panel of the run
// screen goes through here, so a scene without some panel only loses that panel. One per
// scene; it dies with its scene and Instance finds the next scene's manager.
class GUIManager final : public engine::Component {
    RAGDRIVE_TYPE(GUIManager, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);
    static constexpr const char* kMenuScene = "MainGamePlay";
    // The jingle of the finish screen.
    static constexpr const char* kFinishClip = "Win";

    // The live manager of the current scene (looked up when the cached one is gone), or null.
    static GUIManager* Instance(engine::Engine& engine);

    void awake() override;
    void onDestroy() override;
    // The run screen's buttons follow the end panels (see endPanelShown).
    void lateUpdate() override;

    // Fades `target` (the manager's own object when null) in or out in real time.
    void FadeAlpha(bool inOrOut, engine::GameObject* target);

    // Fading shortcuts.
    void setHomeSplash(bool show);
    void setBtnX2GoldFinish(bool show);
    void setx2popup(bool show);
    void SetPn(engine::GameObject* panel, bool show);
    void SetPause(bool show);
    void setBtnSkip(bool show);
    void setFreetrial(bool show);

    // Hides at once every panel a run closes together.
    void SetOffAllPn();
    // The finish screen: everything closed but the home bar, then the results.
    void ShowRaceStats(const RaceStats& record);
    void GameEnd();

    // Achievement cup.
    void OnActiveEffectEvent(const EventParam& param);
    void OnEnableCup();
    void setisCuping(bool cuping);
    void isEnableCup(bool show);

    // Shows or hides `panel` at once (no fade); a null panel is skipped.
    static void setShown(engine::GameObject* panel, bool show);
    static bool shown(const engine::GameObject* panel);
    // The finish screen, the doubling pop-up or the free-trial panel is up: the run is over
    // and the home bar's buttons are locked.
    bool endPanelShown() const;

    engine::Ref<engine::GameObject> HUD;
    engine::Ref<engine::GameObject> botomButton;
    engine::Ref<engine::GameObject> PauseSplash;
    engine::Ref<engine::GameObject> FixWallSplash;
    engine::Ref<engine::GameObject> btnHomeSplash;
    engine::Ref<engine::GameObject> OptionSlash;
    engine::Ref<engine::GameObject> RaceFinish;
    engine::Ref<engine::GameObject> ShopPn;
    engine::Ref<engine::GameObject> SpeedLine;
    engine::Ref<engine::GameObject> SpecialSkillLeftSplash;
    engine::Ref<engine::GameObject> FreeTrialPn;
    engine::Ref<engine::GameObject> CupAchievement;
    engine::Ref<engine::GameObject> BGNotEnough;
    engine::Ref<engine::GameObject> BtnSkip;
    engine::Ref<engine::GameObject> x2popup;
    engine::Ref<engine::GameObject> Btnx2GoldInRaceFinish;
    engine::Ref<engine::GameObject> BtnResetFinish;
    engine::Ref<engine::GameObject> RateUs;
    engine::Ref<engine::GameObject> CountimeEndGamePn;
    bool isCuping = false;

private:
    void subscribe();
    void unsubscribe();
    void setUpLevelPanels();
    void playFinishSound();

    static inline engine::Ref<GUIManager> _instance;
    bool subscribed_ = false;
    bool runButtonsLocked_ = false;
};

// Every panel field by its name, in declaration order (null ones included).
std::vector<std::pair<std::string_view, engine::GameObject*>> panelFields(const GUIManager& gui);

}  // namespace game
