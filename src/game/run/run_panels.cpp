/*
 * Finds scene objects by name and switches them on or off, so callers need no references to the
 * panels. Each call searches the engine's object list afresh and keeps nothing between calls.
 */
#include "game/run/run_panels.hpp"

#include "engine/audio/sound_manager.hpp"
#include "engine/engine.hpp"
#include "game/run/race_stats.hpp"

namespace game::run_panels {

engine::GameObject* find(engine::Engine& engine, std::string_view name) {
    for (const auto& o : engine.objects()) {
        // Destroyed objects still in the list are passed over; with duplicate names the first live
        // one wins.
        if (o->alive() && o->name() == name) {
            return o.get();
        }
    }
    return nullptr;
}

void set(engine::Engine& engine, std::string_view name, bool on) {
    if (engine::GameObject* panel = find(engine, name)) {
        panel->setActive(on);
    }
}

bool shown(engine::Engine& engine, std::string_view name) {
    engine::GameObject* panel = find(engine, name);
    // Reads the panel's own switch, so a panel under a hidden parent still counts as shown.
    return panel && panel->activeSelf();
}

void SetOffAllPn(engine::Engine& engine) {
    for (const char* name :
         {"FreeTrialPn", "PauseSplash", "FixWallSplash", "OptionSlash", "botomButton", "ShopPn",
          "SpeedLine", "SpecialSkillLeftSplash", "BtnSkip"}) {
        set(engine, name, false);
    }
}

void ShowRaceStats(engine::Engine& engine, const RaceStats& /*stats*/) {
    SetOffAllPn(engine);
    set(engine, "btnHomeSplash", true);
    set(engine, "RaceFinish", true);
}

}  // namespace game::run_panels
