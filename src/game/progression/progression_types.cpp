/*
 * Connects the progression features to the engine in two steps. registerProgressionTypes makes the
 * component and data types known and installs the report sections, whose callbacks work out their
 * values when they run. startProgression then brings up the clock, the usage counters and the
 * achievement controller. The usage section depends on that second step, since it looks up the
 * LocalAnalytic instance.
 */
#include "game/progression/progression_types.hpp"

#include <nlohmann/json.hpp>

#include "engine/assets/resources.hpp"
#include "engine/engine.hpp"
#include "engine/scene/type_registry.hpp"
#include "game/platform/device_clock.hpp"
#include "game/progression/achievement_controller.hpp"
#include "game/progression/achievement_ui.hpp"
#include "game/progression/app_rate.hpp"
#include "game/progression/daily_rewards.hpp"
#include "game/progression/daily_rewards_ui.hpp"
#include "game/progression/leaderboards.hpp"
#include "game/progression/legal_text.hpp"
#include "game/progression/local_analytic.hpp"
#include "game/progression/panel_switch.hpp"

namespace game {

namespace {

// The callback keeps the engine's address, so it must not run after the engine is destroyed. Both
// flags are read again from the preferences on each run, so nothing here needs to be told when an
// achievement changes.
void registerAchievementReport(engine::Engine& engine) {
    engine::Engine* e = &engine;
    engine.setReportSection("achievements", [e](nlohmann::json& out) {
        int done = 0;
        int collected = 0;
        nlohmann::json list = nlohmann::json::object();
        for (const AchievementPtr& a : achievements::all(*e)) {
            if (!a) {
                continue;
            }
            const bool d = a->IsEndMission(e->prefs());
            const bool c = a->IsGivedGift(e->prefs());
            done += d ? 1 : 0;
            collected += c ? 1 : 0;
            // The list is keyed by id, so ids need to be unique: two achievements sharing one
            // would leave a single entry while both still count in the totals.
            list[a->id] = {{"done", d}, {"collected", c}};
        }
        out = nlohmann::json{{"done", done}, {"collected", collected}, {"list", list}};
    });
}

void registerUsageReport(engine::Engine& engine) {
    engine::Engine* e = &engine;
    engine.setReportSection("usage", [e](nlohmann::json& out) {
        LocalAnalytic* a = LocalAnalytic::Instance(*e);
        // Without a live LocalAnalytic the section is null rather than a set of zeros, so a reader
        // can tell "not running" from "nothing counted".
        if (!a) {
            out = nullptr;
            return;
        }
        out = nlohmann::json{{"logAppNumber", a->logAppNumber()},
                             {"logAppDay", a->logAppDay()},
                             {"logAppNumberInDay", a->logAppNumberInDay()},
                             {"LastDayValue", a->LastDayValue()},
                             {"timeInGame", a->timeInGame()},
                             {"timeInGameToDay", a->timeInGameToDay()},
                             {"IsFirstPlayInDay", a->IsFirstPlayInDay()}};
    });
}

}  // namespace

// Each component type is added to the registry, while LeaderboardsInfo goes to the resources
// because it is an asset and not a component. A new progression component needs its own line here.
void registerProgressionTypes(engine::Engine& engine) {
    engine::TypeRegistry& types = engine.types();
    types.add<AchievementController>();
    types.add<BtnGoldAchievement>();
    types.add<BtnAchievement>();
    types.add<UIAchievemtController>();
    types.add<UIBtnAchievement>();
    types.add<starAnim>();
    types.add<DailyRewards>();
    types.add<DailyRewardsInterface>();
    types.add<Dailyahihi::DailyRewardUI>();
    types.add<LeaderBroadController>();
    types.add<UILeaderboardPanel>();
    types.add<LocalAnalytic>();
    types.add<yszc>();
    types.add<OpenYszc>();
    types.add<UIAppRate>();
    types.add<UIPanelSwitch>();
    engine.resources().addDataType<LeaderboardsInfo>();
    registerClockReport(engine);
    registerAchievementReport(engine);
    registerDailyReport(engine);
    registerLeaderboardReport(engine);
    registerUsageReport(engine);
}

void startProgression(engine::Engine& engine) {
    DeviceClock::of(engine);
    // The lookup keeps a repeated call from creating a second counter object, which would count
    // the launch twice and add each frame's time from two sources.
    if (!LocalAnalytic::Instance(engine)) {
        engine.createObject("LocalAnalytic").addComponent<LocalAnalytic>();
    }
    AchievementController::Instance(engine);
}

}  // namespace game
