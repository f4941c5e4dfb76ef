/*
 * Gathers the registration calls of the game's subsystems into one function, so an engine can be
 * given the game's types with a single call. It holds no state and passes on the engine or the one
 * part of it a subsystem needs.
 */
#include "game/game_types.hpp"

#include "engine/engine.hpp"
#include "game/ads/ads_types.hpp"
#include "game/core/core_types.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/effects/effects_types.hpp"
#include "game/gallery/gallery_director.hpp"
#include "game/level/proving_ground.hpp"
#include "game/menus/menus_types.hpp"
#include "game/progression/progression_types.hpp"
#include "game/ragdoll/ragdoll_types.hpp"
#include "game/replay/instant_replay.hpp"
#include "game/run/run_types.hpp"
#include "game/settings/ui_settings.hpp"
#include "game/ui/game_ui_types.hpp"
#include "game/vehicles/vehicles_types.hpp"

namespace game {

void registerGameTypes(engine::Engine& engine) {
    registerCoreTypes(engine.types());
    // Goes to the engine's resources, not to the type registry as the call above does.
    registerCoreDataTypes(engine.resources());
    registerVehicleTypes(engine.types());
    registerRagdollTypes(engine.types());
    registerRunTypes(engine);
    registerGameUiTypes(engine);
    registerMenuTypes(engine);
    registerGalleryTypes(engine.types());
    registerAdsTypes(engine);
    registerEffectsTypes(engine.types());
    // Replay and settings keep their registration in nested namespaces, hence the qualified names.
    replay::registerReplayTypes(engine.types());
    registerLevelReport(engine);
    registerProgressionTypes(engine);
    settings::registerSettingsTypes(engine);
}

}  // namespace game
