/*
 * Adds the finish screen and pop-up component types to the given registry, one call per type; a
 * new end-of-run component needs its own line.
 */
#include "game/run/finish_types.hpp"

#include "engine/scene/type_registry.hpp"
#include "game/run/finish_popups.hpp"
#include "game/run/race_finish_splash.hpp"
#include "game/run/ui_update_best_score.hpp"

namespace game {

void registerFinishScreenTypes(engine::TypeRegistry& registry) {
    registry.add<RaceFinishSplash>();
    registry.add<UIUpdateBestScore>();
    registry.add<UIx2popup>();
    registry.add<UIFreeTrailPn>();
    registry.add<RateusController>();
}

}  // namespace game
