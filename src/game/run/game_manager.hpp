#pragma once

#include <memory>
#include <string>

#include "engine/base/math.hpp"
#include "engine/scene/game_object.hpp"
#include "game/camera/camera_cenimatic_controller.hpp"
#include "game/core/cars_info_objects_able.hpp"
#include "game/core/event_param.hpp"
#include "game/core/maps_info_script_object_able.hpp"
#include "game/core/persistent_singleton.hpp"
#include "game/core/player_skins_objects_able.hpp"
#include "game/run/game_state.hpp"
#include "game/vehicles/abs_special_skill.hpp"

namespace game {

class ArrowAutoRotate;
class PlayerController;
class SimpleCarController;
class StickmanPlayer;
class WheelJointCarMovement;
class bridgeWall;
class UICountimeEnd;
class GUIManager;

// The spine of one run: wires the vehicle, the arrow and the stickman the level manager made,
// keeps the game state, reacts to the wall impact and the exit from the vehicle, and turns the
// run record into gold at the end. One per level scene: its awake replaces the persistent
// base's, so each scene's own manager is found again through Instance.
class GameManager final : public PersistentSingleton<GameManager> {
    RAGDRIVE_TYPE(GameManager, PersistentSingleton<GameManager>)

public:
    static void reflect(engine::TypeBuilder& b);

    // The live manager of the current scene, never created here.
    static GameManager* InstanceIfExist(engine::Engine& engine);

    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

    // --- properties ---
    bool isInMenu() const;
    void setisInMenu(bool inMenu);
    GameState gameState() const { return _gameState; }
    void setgameState(GameState state);

    // --- set-up and state ---
    void Intitial();
    void CheckisInMenu();
    void StartPlayerGame();
    void EndGame();
    void SetCountimeEndGame(bool show);

    // --- bus handlers ---
    void OnUnActiveEven(const EventParam& param);
    void OnCarCollisionWallEvent(const EventParam& param);
    void getSkinActiveEvent(const EventParam& param);

    // --- time ---
    void Pause(bool paused);
    void UnPause();
    void SetTimeScale(float scale);
    void ResetTimeScale();

    // --- scenes ---
    void LoadCurrentScene();
    void LoadNextScene();
    void IELoadCurrentScene(const std::string& scene);

    // --- skill ---
    void SpeciallSkill();
    void CheckHaveSpecialSkill();
    void SetSpecialSkill(bool show);
    void disableSpecialAnim();

    // --- wall fixing ---
    void FixWall();
    void SlideWallValue(float value);
    void hasWallOnBridge(bool hasWall);
    void btnXFixWallAction();
    void SetOffWall();

    // --- panels ---
    void FadeAlpha(bool inOrOut, engine::GameObject* target);
    void setBtnHomeSplash(bool show);
    void setOptionSplash(bool show);
    void BottomPopup(bool show);
    void BottomPopupCenimatic(bool show);
    void _OnlyBottom(bool show);
    void SetActiveShopPn(bool show);
    void SkipPreview();
    void offArrow2_object();
    void _CanInvoke();

    // --- other ---
    void BuyTrialMap();
    void CanShowAds();
    void SetHandControl();
    void ChangeDir();
    void GassingOn();

    // Gas starts the run from before_gameplay only, so a finished run is never reopened.
    void StartFromGas();
    // The finish screen's double-gold button: a video that pays the run's final gold once
    // more (or once, when the gold was held for the offer). Once per run.
    void x2GoldClick();
    // The doubling pop-up: the video for twice the held gold, or the plain held gold.
    void x2PopupVideo();
    void x2PopupBack();
    // Gold held for the doubling offer (0 when none).
    int pendingGold() const { return pendingGold_; }
    // Gold this manager added to the balance.
    int paidGold() const { return paidGold_; }

    // The vehicle's catalogue entry, else null.
    std::shared_ptr<const CarsInfoObjectsAble> carInfo() const;
    // Whether EndGame already settled this run (a run pays at most once).
    bool runSettled() const { return runSettled_; }
    // Whether the preview of this scene has been skipped.
    bool previewSkipped() const;

    engine::Ref<engine::GameObject> Car;
    engine::Ref<engine::GameObject> Arrow;
    engine::Ref<engine::GameObject> Player;
    bool pause = false;
    bool isRunGame = false;
    engine::Ref<WheelJointCarMovement> _WheelCar;
    engine::Ref<SimpleCarController> _SimpleCar;
    engine::Ref<ArrowAutoRotate> _AutoArrow;
    engine::Ref<PlayerController> _PlayerCtrl;
    engine::Ref<StickmanPlayer> _StickmanPlayer;
    engine::Ref<engine::GameObject> _bridge;
    engine::Ref<bridgeWall> bridgeScr;
    float _savedTimeScale = 1.0f;
    GameState _gameState = GameState::before_gameplay;
    bool ArrowFollowCar = false;
    bool OnoutCar = false;
    engine::Vec3 offset;
    // The vehicle's special-skill component and the level preview controller, when present.
    engine::Ref<AbsSpecialSkill> SpeSkill;
    bool isActiveAnimationSpecialSkill = false;
    engine::AssetRef<PlayerSkinsObjectsAble> MyPlayerSkin;
    engine::Ref<CameraCenimaticController> CameraCeni;
    bool isSlowmotion = false;
    int CountBullet = 0;
    bool isLoading = false;

private:
    // Asked for every frame while the stickman rests; found (or made) once.
    engine::Ref<UICountimeEnd> countimeEnd_;
    using PanelField = engine::Ref<engine::GameObject> GUIManager::*;

    GUIManager* gui() const;
    engine::GameObject* panel(PanelField field) const;
    bool panelShown(PanelField field) const;
    // At once, and with the standard fade; both skip a panel the scene does not hold.
    void showPanel(PanelField field, bool show);
    void fadePanel(PanelField field, bool show);
    void restStickman();
    // Bodies slower than this count as lying still when the run ends.
    static constexpr float kRestSpeed = 0.5f;
    static constexpr float kRestTurnDegrees = 90.0f;
    bridgeWall* findBridgeWall();
    void moveRestartToDoubleGold();
    bool levelScene() const;
    void payGold(int gold);
    void offerRateUs();
    std::shared_ptr<const MapsInfoScriptObjectAble> trialMap() const;
    void subscribe();
    void unsubscribe();

    bool subscribed_ = false;
    bool runSettled_ = false;
    bool trialEnded_ = false;
    bool previewSkipped_ = false;
    bool nitroUsed_ = false;  // a non-tank skill fires once per run
    int pendingGold_ = 0;
    int paidGold_ = 0;
    // The run's final gold for the double-gold button, and whether the button was used.
    int finalGold_ = 0;
    bool doubleGoldUsed_ = false;
    void showDoublingVideo(int amount);
};

}  // namespace game
