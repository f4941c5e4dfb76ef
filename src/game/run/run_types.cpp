/*
 * Makes the run's components known to the engine's type registry and installs the report sections
 * that describe a run as JSON. Registration happens once per call, while the section callbacks
 * look up their managers and objects each time they run, so they follow scene changes. Where a
 * manager or object is absent, a section falls back to defaults, null or an empty object.
 */
#include "game/run/run_types.hpp"

#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "engine/scene/type_registry.hpp"
#include "game/camera/camera_follow.hpp"
#include "game/level/bridge_wall.hpp"
#include "game/ragdoll/stickman_skin_link.hpp"
#include "game/run/btn_home.hpp"
#include "game/run/cup_achievement.hpp"
#include "game/run/finish_types.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/gui_manager.hpp"
#include "game/run/input_manager.hpp"
#include "game/run/level_manager.hpp"
#include "game/run/logic_manager.hpp"
#include "game/run/player_link.hpp"
#include "game/run/race_finish_splash.hpp"
#include "game/run/race_stats_manager.hpp"
#include "game/run/run_ads.hpp"
#include "game/run/score_manager.hpp"
#include "game/run/slow_motion.hpp"
#include "game/run/slowmotion_manager.hpp"
#include "game/run/ui_countime_end.hpp"
#include "game/vehicles/simple_car_controller.hpp"

namespace game {

// Takes the engine rather than its registry because the final call installs report sections, which
// live on the engine. The finish-screen, camera and level helpers add their own types to the same
// registry.
void registerRunTypes(engine::Engine& engine) {
    engine::TypeRegistry& types = engine.types();
    types.add<GameManager>();
    types.add<LogicManager>();
    types.add<LevelManager>();
    types.add<InputManager>();
    types.add<SlowmotionManager>();
    types.add<SlowMotion>();
    types.add<Pause>();
    types.add<ForceQuit>();
    types.add<RaceStatsManager>();
    types.add<ScoreManager>();
    types.add<CurrentScoreListener>();
    types.add<UICountimeEnd>();
    types.add<btnRunGame>();
    types.add<btnRestartInRaceFinish>();
    types.add<GUIManager>();
    types.add<UICupAchievement>();
    types.add<btnHome>();
    types.add<TimeControlAds>();
    registerFinishScreenTypes(types);
    registerCameraTypes(types);
    registerLevelTypes(types);
    registerRunReport(engine);
}

namespace {

// An unjudged goal becomes JSON null, so the "goal" key stays in the report and readers can tell
// it from a failed goal.
nlohmann::json goalJson(const std::optional<LevelGoal>& goal) {
    if (!goal) {
        return nullptr;
    }
    // The lookup gives null for a value without a registered name; such a progress is reported as
    // "failed".
    const std::string* progress =
        engine::EnumTraits<GoalProgress>::info().nameOf(static_cast<int>(goal->progress));
    return {{"goalName", goal->goalName},
            {"goalReward", goal->goalReward},
            {"numStats", goal->Stats.numStats},
            {"progress", progress ? *progress : "failed"}};
}

}  // namespace

void registerRunReport(engine::Engine& engine) {
    // Each callback copies this pointer and uses it after this function has returned, so the
    // engine must outlive the sections.
    engine::Engine* e = &engine;
    engine.setReportSection("run", [e](nlohmann::json& out) {
        GameManager* gm = GameManager::InstanceIfExist(*e);
        RaceStatsManager* statsManager = RaceStatsManager::instance(*e);
        // Without a manager a default record stands in, which keeps every key present. The game
        // state likewise falls back to before_gameplay, so that state alone does not prove a
        // GameManager exists.
        const RaceStats stats = statsManager ? statsManager->currentRaceStats : RaceStats{};
        out = {{"gameState", gameStateName(gm ? gm->gameState() : GameState::before_gameplay)},
               {"airTime", stats.airTime},
               {"maxHeight", stats.maxHeight},
               {"maxDistance", stats.maxDistance},
               {"fracturesCount", stats.fracturesCount},
               {"percentCar", stats.percentCar},
               {"levelMoneyModifier", statsManager ? statsManager->levelMoneyModifier : 1.0f},
               {"totalMoneyEarned", stats.totalMoneyEarned},
               {"totalMoneyEarnfinal", stats.totalMoneyEarnfinal},
               {"goal", goalJson(stats.goal)}};
    });
    engine.setReportSection("panels", [e](nlohmann::json& out) {
        // Set before the early return, so a scene without a GUI manager reports an empty object.
        out = nlohmann::json::object();
        GUIManager* gui = GUIManager::Instance(*e);
        if (!gui) {
            return;
        }
        for (const auto& [name, panel] : panelFields(*gui)) {
            // Unassigned panels are left out: a missing name means no such panel, while false
            // means it exists but is switched off.
            if (panel) {
                out[name] = panel->activeSelf();
            }
        }
    });
    engine.setReportSection("score", [e](nlohmann::json& out) {
        // The finish screen takes the run's score off the counter; report what it took.
        const auto* finish = e->findObjectOfType<RaceFinishSplash>(true);
        // The test is whether a score was taken, not its value, so a taken score of 0 is reported
        // as 0 instead of falling through to the live counter.
        out = finish && finish->takenScore() ? *finish->takenScore()
                                             : CurrentScoreListener::numScore();
    });
    engine.setReportSection("player", [e](nlohmann::json& out) {
        GameManager* gm = GameManager::InstanceIfExist(*e);
        if (!gm || !gm->Player) {
            // Null marks a run without a player, which a position of 0, 0 could not tell apart
            // from a real one.
            out = nullptr;
            return;
        }
        const engine::Vec3 p = gm->Player->transform().position();
        const player_link::RunValues run = player_link::values(*gm);
        // May hold nothing; the "skin" value is then an empty string.
        const auto skin = stickman_skin::wornSkin(*gm->Player);
        out = {{"x", p.x},
               {"y", p.y},
               {"state", run.state},
               {"isOutCar", run.isOutCar},
               {"skin", skin ? skin->object_key : std::string()}};
    });
    engine.setReportSection("vehicle", [e](nlohmann::json& out) {
        GameManager* gm = GameManager::InstanceIfExist(*e);
        if (!gm || !gm->Car) {
            out = nullptr;
            return;
        }
        const engine::Vec3 p = gm->Car->transform().position();
        // The car may lack this component; "broken" is then false.
        const SimpleCarController* car = gm->Car->getComponent<SimpleCarController>();
        // Holding the shared pointer keeps the car's info alive while its id is copied; without
        // info the id is empty.
        std::shared_ptr<const CarsInfoObjectsAble> info = gm->carInfo();
        out = {{"id", info ? info->id : std::string()},
               {"x", p.x},
               {"y", p.y},
               {"broken", car && car->isBroken}};
    });
}

}  // namespace game
