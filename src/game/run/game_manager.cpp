/*
 * Carries one run from set-up to payout. Intitial resolves the vehicle, arrow and stickman
 * references that the later methods read, so Car, Arrow and Player have to be set before it. Bus
 * events for the wall impact and the exit from the vehicle then drive slow motion, the skill
 * button and the bottom panels. EndGame settles the run once and either pays the gold, holds it in
 * pendingGold_ for a doubling offer, or pays nothing after a free trial. The click handlers clear
 * pendingGold_ before they pay or start a video, so a repeated click finds nothing left to pay.
 */
#include "game/run/game_manager.hpp"

#include <limits>

#include "engine/audio/sound_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/type_registry.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/camera/camera_requests.hpp"
#include "game/core/economy.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/gold_math.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/core/storage_local.hpp"
#include "game/level/bridge_wall.hpp"
#include "game/ragdoll/player_controller.hpp"
#include "game/run/finish_popups.hpp"
#include "game/run/game_manager_detail.hpp"
#include "game/run/gui_manager.hpp"
#include "game/run/logic_manager.hpp"
#include "game/run/player_link.hpp"
#include "game/run/race_stats_manager.hpp"
#include "game/run/run_ads.hpp"
#include "game/run/score_manager.hpp"
#include "game/run/ui_countime_end.hpp"
#include "game/ui/ui_fader.hpp"
#include "game/vehicles/arrow_auto_rotate.hpp"
#include "game/vehicles/simple_car_controller.hpp"
#include "game/vehicles/wheel_joint_car_movement.hpp"

namespace game {

using namespace game_manager_detail;

GUIManager* GameManager::gui() const {
    return GUIManager::Instance(engine());
}

// The panel is chosen by a pointer to a GUIManager member, so one helper serves each panel. Null
// means either no GUIManager or an empty reference; callers have to allow for both.
engine::GameObject* GameManager::panel(PanelField field) const {
    GUIManager* g = gui();
    return g ? (g->*field).get() : nullptr;
}

void GameManager::showPanel(PanelField field, bool show) {
    GUIManager::setShown(panel(field), show);
}

void GameManager::fadePanel(PanelField field, bool show) {
    // A panel the scene lacks is skipped rather than fading this manager's own object.
    if (engine::GameObject* p = panel(field)) {
        FadeAlpha(show, p);
    }
}

bool GameManager::panelShown(PanelField field) const {
    return GUIManager::shown(panel(field));
}

// ChangeDir and GassingOn are also scheduled by these names further down, so a rename has to
// change the string in both places.
void GameManager::reflect(engine::TypeBuilder& b) {
    b.field("Car", &GameManager::Car)
        .field("Arrow", &GameManager::Arrow)
        .field("Player", &GameManager::Player)
        .field("MyPlayerSkin", &GameManager::MyPlayerSkin)
        .method("Intitial", &GameManager::Intitial)
        .method("StartPlayerGame", &GameManager::StartPlayerGame)
        .method("EndGame", &GameManager::EndGame)
        .method("SetCountimeEndGame", &GameManager::SetCountimeEndGame)
        .method("Pause", &GameManager::Pause)
        .method("UnPause", &GameManager::UnPause)
        .method("SetTimeScale", &GameManager::SetTimeScale)
        .method("ResetTimeScale", &GameManager::ResetTimeScale)
        .method("LoadCurrentScene", &GameManager::LoadCurrentScene)
        .method("LoadNextScene", &GameManager::LoadNextScene)
        .method("SpeciallSkill", &GameManager::SpeciallSkill)
        .method("SetSpecialSkill", &GameManager::SetSpecialSkill)
        .method("disableSpecialAnim", &GameManager::disableSpecialAnim)
        .method("FixWall", &GameManager::FixWall)
        .method("SlideWallValue", &GameManager::SlideWallValue)
        .method("hasWallOnBridge", &GameManager::hasWallOnBridge)
        .method("btnXFixWallAction", &GameManager::btnXFixWallAction)
        .method("SetOffWall", &GameManager::SetOffWall)
        .method("setBtnHomeSplash", &GameManager::setBtnHomeSplash)
        .method("setOptionSplash", &GameManager::setOptionSplash)
        .method("BottomPopup", &GameManager::BottomPopup)
        .method("BottomPopupCenimatic", &GameManager::BottomPopupCenimatic)
        .method("_OnlyBottom", &GameManager::_OnlyBottom)
        .method("SetActiveShopPn", &GameManager::SetActiveShopPn)
        .method("SkipPreview", &GameManager::SkipPreview)
        .method("offArrow2_object", &GameManager::offArrow2_object)
        .method("_CanInvoke", &GameManager::_CanInvoke)
        .method("BuyTrialMap", &GameManager::BuyTrialMap)
        .method("CanShowAds", &GameManager::CanShowAds)
        .method("SetHandControl", &GameManager::SetHandControl)
        .method("ChangeDir", &GameManager::ChangeDir)
        .method("GassingOn", &GameManager::GassingOn)
        .method("x2GoldClick", &GameManager::x2GoldClick)
        .method("x2PopupVideo", &GameManager::x2PopupVideo)
        .method("x2PopupBack", &GameManager::x2PopupBack);
}

// The cached instance comes first. The scene search covers a manager that exists but is not cached
// yet, for example before its awake, and stores it so the next call skips the search.
GameManager* GameManager::InstanceIfExist(engine::Engine& engine) {
    if (GameManager* live = liveIn(engine)) {
        return live;
    }
    GameManager* found = engine.findObjectOfType<GameManager>();
    if (found) {
        _instance = found;
    }
    return found;
}

// --- properties -------------------------------------------------------------------------

bool GameManager::isInMenu() const {
    // A missing key reads as 1, so until CheckisInMenu has stored a value the game counts as being
    // in the menu.
    return engine().prefs().getInt(kInMenuKey, 1) == 1;
}
void GameManager::setisInMenu(bool inMenu) {
    engine().prefs().setInt(kInMenuKey, inMenu ? 1 : 0);
}

void GameManager::setgameState(GameState state) {
    if (_gameState != state) {
        _gameState = state;
    }
}

bool GameManager::levelScene() const {
    return !isInMenu();
}

// Depends on _SimpleCar, so it gives null until Intitial or GassingOn has resolved that reference,
// and also when the vehicle has no SimpleCarController.
std::shared_ptr<const CarsInfoObjectsAble> GameManager::carInfo() const {
    if (SimpleCarController* car = _SimpleCar.get()) {
        return car->MyCarInfo.shared();
    }
    return nullptr;
}

// --- lifecycle --------------------------------------------------------------------------

void GameManager::awake() {
    // One per scene: the newest scene's manager is the instance, nothing is kept across loads.
    _instance = this;
    subscribe();
}

// The flag pairs this with unsubscribe: repeated calls register each handler once, and removal
// happens only after a registration. An event added here needs its counterpart there.
void GameManager::subscribe() {
    if (subscribed_) {
        return;
    }
    subscribed_ = true;
    RegisterListener(*this, EventID::OnOutCar, &GameManager::OnUnActiveEven);
    RegisterListener(*this, EventID::OnCarCollisionWall, &GameManager::OnCarCollisionWallEvent);
    RegisterListener(*this, EventID::OnChangeSkins, &GameManager::getSkinActiveEvent);
}

void GameManager::unsubscribe() {
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    RemoveEvent(*this, EventID::OnOutCar, &GameManager::OnUnActiveEven);
    RemoveEvent(*this, EventID::OnCarCollisionWall, &GameManager::OnCarCollisionWallEvent);
    RemoveEvent(*this, EventID::OnChangeSkins, &GameManager::getSkinActiveEvent);
}

void GameManager::start() {
    camera_requests::setSize(engine(), camera_requests::defaultSize(engine()), 0.0f);
    CheckisInMenu();
    isSlowmotion = false;
    isRunGame = false;
    _bridge = engine().findWithTag("Bridge");
    // bridgeScr is looked up only here, while Intitial refreshes _bridge alone. In a scene without
    // a tagged bridge it stays empty, and OnUnActiveEven then stops right after hiding the arrow.
    if (_bridge) {
        bridgeScr = _bridge->getComponent<bridgeWall>();
    }
}

void GameManager::update() {
    // Applied every frame, so a volume raised elsewhere drops back to zero while the sound setting
    // is off. Nothing here raises it again when the setting comes on.
    if (!StorageLocal::instance(engine())->_sound()) {
        if (auto* sm = sound(engine())) {
            sm->setMasterVolume(0.0f);
        }
    }
}

void GameManager::lateUpdate() {
    // Keeps the distance that Intitial measured in offset. It belongs in the late update so that
    // the arrow follows where the vehicle ended up this frame, not where it was before.
    if (ArrowFollowCar && Arrow && Car) {
        Arrow->transform().setPosition(Car->transform().position() + offset);
    }
}

void GameManager::onDestroy() {
    unsubscribe();
    Player = nullptr;
    Car = nullptr;
    cancelInvoke();
    // A free trial covers one run: once it has ended, leaving the scene ends the trial.
    if (trialEnded_) {
        // Without a live LogicManager the stored flag is cleared directly, so the trial ends
        // either way.
        if (auto* logic = LogicManager::InstanceIfExist(engine())) {
            logic->setisFreeTrial(false);
        } else {
            engine().prefs().setInt(LogicManager::kFreeTrialKey, 0);
        }
    }
    // The next scene's manager may already have taken over the instance in its awake; clearing it
    // without this test would drop the new one.
    if (_instance.get() == this) {
        _instance = nullptr;
    }
}

// --- set-up -----------------------------------------------------------------------------

void GameManager::CheckisInMenu() {
    // The stored flag is derived afresh from the active scene's name. Both start and Intitial do
    // this, so neither relies on the other having run first or on a value left by the previous
    // scene.
    setisInMenu(engine().scenes().activeSceneName() == kMenuScene);
}

// The order matters: components are resolved first, then the catalogue entry is read through them,
// then the stickman is seated and given its grip, and only then are the set-up events posted, so
// that listeners find a wired run.
void GameManager::Intitial() {
    stopSlowmotion(engine());
    setgameState(GameState::before_gameplay);
    // Reopens settlement and clears the gold fields that the double-gold handlers test. paidGold_
    // is left alone and goes on adding up over this manager's life.
    runSettled_ = false;
    pendingGold_ = 0;
    finalGold_ = 0;
    doubleGoldUsed_ = false;
    camera_requests::setSize(engine(), camera_requests::defaultSize(engine()), 0.0f);
    CheckisInMenu();
    _bridge = engine().findWithTag("Bridge");

    _AutoArrow = Arrow ? Arrow->getComponentInChildren<ArrowAutoRotate>(true) : nullptr;
    _WheelCar = Car ? Car->getComponent<WheelJointCarMovement>() : nullptr;
    _SimpleCar = Car ? Car->getComponent<SimpleCarController>() : nullptr;
    player_link::resolve(*this);

    // Read only after _SimpleCar is set above, because carInfo goes through it. It may be null,
    // and each use below has a fallback or is skipped.
    std::shared_ptr<const CarsInfoObjectsAble> info = carInfo();
    if (info) {
        player_link::setLaunchForce(*this, info->PlayerForce);
    }
    if (Player && _SimpleCar && _SimpleCar->postionInstantPlayer) {
        engine::Transform& seat = *_SimpleCar->postionInstantPlayer;
        // The stickman is seated before SetHandControl is called below, so the grip is made from
        // the seat and not from wherever the object was created.
        Player->transform().setPosition(seat.position());
        Player->transform().setLocalRotation(seat.localRotation());
    }
    if (RaceStatsManager* stats = RaceStatsManager::instance(engine())) {
        // The bonus percentage is written to the race record before the run; a vehicle without a
        // catalogue entry counts as 0.
        stats->currentRaceStats.percentCar =
            info ? static_cast<float>(info->_CarInfo.bonusGoldPecent) : 0.0f;
    }
    SetHandControl();
    if (Arrow && _SimpleCar) {
        Arrow->transform().setPosition(_SimpleCar->GetPositionArrow());
    }

    SpeSkill = Car ? Car->getComponent<AbsSpecialSkill>() : nullptr;
    nitroUsed_ = false;
    PostEvent(*this, EventID::OnGetInfoCarforSpecialSkill, EventParam(info));
    PostEvent(*this, EventID::OnInitial);

    // Measured after the arrow has been moved to the vehicle's arrow position; taken earlier, it
    // would record the arrow's old place and lateUpdate would hold it there.
    if (Arrow && Car) {
        offset = Arrow->transform().position() - Car->transform().position();
    }
    if (Arrow) {
        Arrow->setActive(false);
    }

    if (isInMenu()) {
        if (StorageLocal::instance(engine())->_sound()) {
            if (auto* sm = sound(engine())) {
                sm->playEffect("SportbikeMotor", {0.25f, 0.15f, 0.0f, false});
            }
        }
        // The menu vehicle drives by itself: ChangeDir comes after 1 second and schedules
        // GassingOn 5 seconds later, so the gas goes on about 6 seconds after set-up.
        invoke("ChangeDir", 1.0f);
    } else {
        // The button is hidden first and shown again only by the check below, so a vehicle without
        // a skill does not keep a button left visible.
        SetSpecialSkill(false);
        // A first-visit preview keeps the skill button hidden until it hands back.
        if (!CameraCenimaticController::holdsControls(engine())) {
            CheckHaveSpecialSkill();
        }
        if (info) {
            camera_requests::setOverallOffset(engine(), info->OffsetCam);
        }
        CameraCeni = CameraCenimaticController::InstanceIfExist(engine());
    }
    if (Player) {
        camera_requests::followOnly(engine(), Player->transform());
    }
    isRunGame = false;
    isSlowmotion = false;
    // The run's score is counted even in a level whose HUD carries no score label.
    if (!engine().findObjectOfType<CurrentScoreListener>(true)) {
        engine().createObject("CurrentScore").addComponent<CurrentScoreListener>();
    }
}

void GameManager::SetHandControl() {
    engine::Rigidbody2D* body = Car ? Car->getComponent<engine::Rigidbody2D>() : nullptr;
    // The body is null when there is no vehicle or it has no rigid body, and the call is still
    // made; gripVehicle has to cope with that.
    player_link::gripVehicle(*this, body);
}

void GameManager::ChangeDir() {
    if (_WheelCar) {
        _WheelCar->setDir(1.0f);
        _WheelCar->setAccelerationRate(2000.0f);
    }
    if (_SimpleCar) {
        _SimpleCar->SetLayerBrokenSpecialCar();
    }
    // Repeats every 0.02 seconds, about 50 times a second, which holds the gas down until a
    // cancelInvoke. The wall impact is one place that ends it.
    invokeRepeating("GassingOn", 5.0f, 0.02f);
}

void GameManager::GassingOn() {
    // The vehicle may have been set after Intitial ran, so its controller is looked up again while
    // the reference is empty.
    if (!_SimpleCar && Car) {
        _SimpleCar = Car->getComponent<SimpleCarController>();
    }
    if (!Car) {
        engine::log::info("Can't not get Car");
        // Ends the repetition; otherwise the message above would be logged on every repeat. It
        // cancels this manager's other scheduled calls as well.
        cancelInvoke();
        return;
    }
    if (_SimpleCar) {
        _SimpleCar->isGasing = true;
    }
}

void GameManager::StartPlayerGame() {
    // isRunGame makes a second press do nothing. StartFromGas does not set it, so a run begun with
    // the gas can still pass through here and get its broken-vehicle layers.
    if (isRunGame) {
        return;
    }
    if (_SimpleCar) {
        _SimpleCar->SetLayerBrokenSpecialCar();
    }
    isRunGame = true;
    setgameState(GameState::gameplay);
    setOptionSplash(false);
}

void GameManager::StartFromGas() {
    // Gas starts the run only from its beginning: a finished run is never reopened.
    if (_gameState == GameState::before_gameplay) {
        setgameState(GameState::gameplay);
        // As from the run button: the garage opener goes with the run's start.
        setOptionSplash(false);
    }
}

// --- bus handlers -----------------------------------------------------------------------

void GameManager::OnCarCollisionWallEvent(const EventParam&) {
    // The launch check below reads the stickman through player_link, so a link that is still
    // missing is resolved first.
    player_link::resolveIfMissing(*this);
    if (!player_link::isOutCar(*this)) {
        slowmotion(engine(), 0.02f, 0.5f, 1.0f, 0.4f);
    }
    camera_requests::frameLaunch(engine());
    // OnoutCar is set by the exit event. While it is false the stickman is still with the vehicle:
    // the skill button goes and scheduled calls, such as the menu's repeated gas, stop. Once it is
    // true, only the bottom panels change, and only in a level.
    if (!OnoutCar) {
        if (levelScene()) {
            if (auto* sm = sound(engine())) {
                sm->playEffect("wind01");
            }
            SetSpecialSkill(false);
        }
        cancelInvoke();
    } else if (levelScene()) {
        _OnlyBottom(true);
    }
}

// Clean-up common to every exit comes first: effects stop and the arrow is switched off. What
// follows depends on the bridge wall and the scene, and slow motion is reached only when ishasWall
// gives 1.
void GameManager::OnUnActiveEven(const EventParam&) {
    if (auto* sm = sound(engine())) {
        sm->stopAllEffects();
    }
    ArrowFollowCar = false;
    OnoutCar = true;
    _OnlyBottom(false);
    if (!_AutoArrow && Arrow) {
        _AutoArrow = Arrow->getComponentInChildren<ArrowAutoRotate>(true);
    }
    if (_AutoArrow) {
        _AutoArrow->isActive = false;
        if (Arrow) {
            Arrow->setActive(false);
        }
    }
    if (!bridgeScr) {
        return;
    }
    const std::string& scene = engine().scenes().activeSceneName();
    // Without slow motion, a level still withdraws the skill button and its animation, while the
    // menu and the map selection are left as they are.
    if (bridgeScr->ishasWall() != 1) {
        if (isInMenu() || scene == kSelectMapScene) {
            return;
        }
        SetSpecialSkill(false);
        disableSpecialAnim();
        _OnlyBottom(false);
        return;
    }
    // Ends the slow motion the wall impact may have started. It stands before the flag test, so a
    // repeated exit event also ends a running one but does not begin another.
    stopSlowmotion(engine());
    if (isSlowmotion) {
        return;
    }
    // Set before the scene is examined, so it blocks a second pass even in the map selection,
    // where no slow motion starts. start and Intitial clear it.
    isSlowmotion = true;
    if (isInMenu()) {
        player_link::offGrab(*this);
        slowmotion(engine(), 0.02f, 0.2f, std::numeric_limits<float>::max(), 0.8f);
        return;
    }
    if (scene == kSelectMapScene) {
        return;
    }
    SetSpecialSkill(false);
    cancelInvoke();
    disableSpecialAnim();
    slowmotion(engine(), 0.02f, 0.5f, 0.75f, 0.4f);
}

void GameManager::getSkinActiveEvent(const EventParam&) {}

// --- end of the run ---------------------------------------------------------------------

void GameManager::SetCountimeEndGame(bool show) {
    // The panel is searched for only while the cached reference is empty, which matters because
    // resting asks for it every frame. Hiding always works, but showing is refused once the run is
    // settled, so a stickman still at rest cannot bring the countdown back over the finish screen.
    UICountimeEnd* cached = countimeEnd_.get();
    UICountimeEnd& panel = cached ? *cached : UICountimeEnd::find(engine());
    countimeEnd_ = &panel;
    if (show) {
        // Asked every frame while the stickman rests: the countdown starts once.
        if (!runSettled_ && !panel.gameObject().activeSelf()) {
            panel.gameObject().setActive(true);
        }
    } else {
        panel.gameObject().setActive(false);
    }
}

// The run is scored with the stickman at rest (its root under the rest speed for seconds):
// the limbs, and whatever lies under and on them, go to sleep instead of pressing on each
// other behind the finish screen for as long as it stays open. Anything still moving among
// them keeps them awake; anything that hits them later wakes them.
void GameManager::restStickman() {
    PlayerController* player = _PlayerCtrl.get();
    if (!player) {
        return;
    }
    for (const auto& body : player->_MylistRigi) {
        // Putting one limb's island to sleep can take other limbs with it; those are skipped when
        // their turn comes.
        if (engine::Rigidbody2D* rb = body.get(); rb && rb->isAwake()) {
            engine().physics().sleepIsland(*rb, kRestSpeed, kRestTurnDegrees);
        }
    }
}

void GameManager::EndGame() {
    // The menu has no run to score, and a settled run is not scored again, however many callers
    // report its end.
    if (isInMenu() || runSettled_) {
        return;
    }
    // Set before any of the early returns below, so a run without statistics or a free trial
    // counts as settled too, and the countdown cannot be shown again.
    runSettled_ = true;
    SetCountimeEndGame(false);
    setgameState(GameState::after_gameplay);
    restStickman();

    RaceStatsManager* statsManager = RaceStatsManager::instance(engine());
    if (!statsManager) {
        engine::log::warn("GameManager: no RaceStatsManager in the scene; the run pays nothing");
        return;
    }
    player_link::resolveIfMissing(*this);
    const player_link::RunValues run = player_link::values(*this);
    // The link supplies air time and distances, while the fracture count is already in the record
    // and is handed back unchanged.
    statsManager->CalculateStats(run.airTime, run.maxXPos, run.maxYPos,
                                 statsManager->currentRaceStats.fracturesCount);
    RaceStats& stats = statsManager->currentRaceStats;

    LogicManager* logic = LogicManager::instance(engine());
    if (logic && logic->isFreeTrial()) {
        // Returning from this branch before any gold is worked out means that a trial pays
        // nothing; finalGold_ stays 0, so the double-gold button refuses as well. onDestroy uses
        // the flag to end the trial.
        trialEnded_ = true;
        std::shared_ptr<const MapsInfoScriptObjectAble> map = trialMap();
        const std::string price = Economy::IntToCurrencyString(map ? map->Prices : 0, ",");
        engine::log::info("free trial ended; map price " + price);
        if (GUIManager* g = gui(); g && g->FreeTrialPn) {
            if (auto* panel = g->FreeTrialPn->getComponent<UIFreeTrailPn>()) {
                panel->setonStart(price);
            }
        }
        fadePanel(&GUIManager::FreeTrialPn, true);
        return;
    }

    // The home bar is not faded out here: the finish screen shows it at once, and a fade out
    // still running would hide it again 0.3 s later, leaving the finish screen without it.
    std::shared_ptr<const CarsInfoObjectsAble> info = carInfo();
    const int gold =
        goldWithCarBonus(stats.totalMoneyEarned, info ? info->_CarInfo.bonusGoldPecent : 0);
    stats.totalMoneyEarnfinal = gold;
    // Kept apart from pendingGold_ because the double-gold button needs the amount even after it
    // has been paid.
    finalGold_ = gold;
    if (GUIManager* g = gui()) {
        g->ShowRaceStats(stats);
    }

    // With no rewarded video ready there is nothing to offer: the gold is paid at once, and
    // neither the double-gold button nor the rating panel is shown.
    if (!run_ads::IsRewardLoaded(engine())) {
        payGold(gold);
        return;
    }
    const int r = engine().random().range(1, 10);
    // A draw of 8 or more holds the gold back; a lower draw pays it now and leaves the button as
    // an extra.
    if (r >= 8) {
        // The doubling offer: the gold waits for the pop-up or the double-gold button.
        pendingGold_ = gold;
        const bool goalCompleted = stats.goal && stats.goal->progress == GoalProgress::completed;
        if (goalCompleted) {
            if (GUIManager* g = gui(); g && g->x2popup) {
                if (auto* popup = g->x2popup->getComponent<UIx2popup>()) {
                    // With 120 gold the pop-up shows 120 and 240, the same amounts x2PopupBack and
                    // x2PopupVideo use, since both start from pendingGold_.
                    popup->setonStart(gold, 2 * gold);
                }
            }
            fadePanel(&GUIManager::x2popup, true);
            fadePanel(&GUIManager::Btnx2GoldInRaceFinish, false);
            moveRestartToDoubleGold();
        } else {
            fadePanel(&GUIManager::Btnx2GoldInRaceFinish, true);
        }
        return;
    }
    // Here the plain gold is already paid, so the button's video adds the same amount again: 120
    // now and 120 from the video make 240.
    payGold(gold);
    fadePanel(&GUIManager::Btnx2GoldInRaceFinish, true);
    offerRateUs();
}

void GameManager::offerRateUs() {
    StorageLocal* store = StorageLocal::instance(engine());
    const int index = engine().scenes().activeSceneIndex();
    if (store->isRated()) {
        engine::log::info("is rated");
        return;
    }
    // Only three scene indices may ask, and each asks once because its own flag is cleared below.
    // The shared counter passes at 0, 1 and 2, so it allows three showings when it starts from 0.
    const bool rateLevel = index == 4 || index == 12 || index == 16;
    if (store->CanRated() && store->NumShowRateUs() <= 2 && rateLevel &&
        store->CanRateFollowMap(index)) {
        // Both marks are written before the panel appears, so the showing counts even if the
        // player just closes it.
        store->setCanRateFollowMap(index, false);
        store->setNumShowRateUs(store->NumShowRateUs() + 1);
        fadePanel(&GUIManager::RateUs, true);
    }
}

void GameManager::x2GoldClick() {
    // One use per run, and only when the run earned something. finalGold_ is 0 before settlement
    // and after a trial.
    if (doubleGoldUsed_ || finalGold_ <= 0) {
        return;
    }
    doubleGoldUsed_ = true;
    if (pendingGold_ > 0) {
        // The held gold now rides on this video: a video left early pays nothing.
        engine::log::info("x2 gold: the held " + std::to_string(pendingGold_) +
                          " gold is paid only by the video");
        pendingGold_ = 0;
    }
    fadePanel(&GUIManager::Btnx2GoldInRaceFinish, false);
    fadePanel(&GUIManager::x2popup, false);
    showDoublingVideo(finalGold_);
}

void GameManager::x2PopupVideo() {
    // The amount is copied before the field is cleared. A second click, or a click on the other
    // button, then reads 0 and returns.
    const int gold = pendingGold_;
    if (gold <= 0) {
        return;
    }
    pendingGold_ = 0;
    // Closes the finish screen's own double-gold button too, which would otherwise pay finalGold_
    // on top of the doubled amount.
    doubleGoldUsed_ = true;
    fadePanel(&GUIManager::Btnx2GoldInRaceFinish, false);
    fadePanel(&GUIManager::x2popup, false);
    showDoublingVideo(2 * gold);
}

void GameManager::showDoublingVideo(int amount) {
    // The next paced interstitial is skipped after a doubling video.
    if (TimeControlAds* ads = TimeControlAds::Instance(engine())) {
        // Set before the video is requested, so the block is already in place while it plays.
        ads->BlockedByFull = true;
    }
    // The callback only adds to this manager's own tally; unlike payGold, it does not set the
    // economy's money.
    run_ads::ShowReward(engine(), RewardType::Forx2Coin, amount,
                        [this](int paid) { paidGold_ = addGold(paidGold_, paid); });
}

void GameManager::x2PopupBack() {
    const int gold = pendingGold_;
    if (gold <= 0) {
        return;
    }
    // Cleared before paying, so a second click during the fade pays nothing. doubleGoldUsed_ is
    // untouched, as nothing was doubled.
    pendingGold_ = 0;
    fadePanel(&GUIManager::x2popup, false);
    payGold(gold);
}

void GameManager::payGold(int gold) {
    if (Economy* economy = Economy::instance(engine())) {
        economy->setMoney(addGold(economy->money(), gold));
    }
    paidGold_ = addGold(paidGold_, gold);
}

std::shared_ptr<const MapsInfoScriptObjectAble> GameManager::trialMap() const {
    LogicManager* logic = LogicManager::InstanceIfExist(engine());
    // The choice made on the map screen wins; the search below is only the fallback.
    if (logic && logic->CurrrentMap) {
        return logic->CurrrentMap;
    }
    // The map screen was skipped (a restart reloads the scene, not the map choice): the map
    // of the level being played.
    const int id = engine().scenes().activeSceneIndex() - kFirstLevelIndex;
    if (auto* loader = LoadFromResources::instance(engine())) {
        for (const auto& map : loader->GetAllMaps()) {
            // Map IDs count from the first level scene, so that scene has ID 0 and the next one ID
            // 1. Empty entries are skipped. Without a match the result is null, and EndGame then
            // shows a price of 0.
            if (map && map->ID == id) {
                return map;
            }
        }
    }
    return nullptr;
}

}  // namespace game
