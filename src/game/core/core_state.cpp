/*
 * Gives each engine its own core state, held as an engine module, and wires that state into the
 * run report. The report callbacks hold references to the state and the engine, so they give the
 * numbers at the time they run, not those at startup.
 */
#include "game/core/core_state.hpp"

#include <nlohmann/json.hpp>

#include "engine/storage/pref_store.hpp"
#include "game/core/auto_singlentons.hpp"
#include "game/core/economy.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/core/localization_manager.hpp"
#include "game/core/storage_local.hpp"

namespace game {

// Defined here, where LocalizationManager is a complete type: the header only declares it, and a
// unique_ptr cannot destroy an incomplete type.
CoreState::CoreState() = default;
CoreState::~CoreState() = default;

CoreState& CoreState::of(engine::Engine& engine) {
    if (CoreState* state = engine.module<CoreState>()) {
        return *state;
    }
    auto state = std::make_unique<CoreState>();
    // Taken before the move, which leaves `state` empty.
    CoreState& ref = *state;
    engine.addModule(std::move(state));
    return ref;
}

void startCore(engine::Engine& engine) {
    CoreState& state = CoreState::of(engine);
    registerCoreDataTypes(engine.resources());
    autocreateRoot(engine);
    engine.setReportSection("events", [&state](nlohmann::json& out) {
        out = nlohmann::json::object();
        for (auto& [id, count] : state.posts()) {
            out[eventIdName(id)] = count;
        }
    });
    engine.setReportSection("money", [&engine, &state](nlohmann::json& out) {
        // The balance as the game holds it; a run that never touched gold still reports what
        // the store holds, without creating anything.
        int stored = engine.prefs().getInt(storage_keys::money, Economy::kStartMoney);
        Economy* economy = Economy::instanceIfExist(engine);
        // If nothing has read the balance yet, this call does so and notes the start, so it has to
        // come before `start` is looked up.
        int end = economy ? economy->money() : stored;
        out = nlohmann::json{{"start", state.moneyAtStart().value_or(end)}, {"end", end}};
    });
}

}  // namespace game
