/*
 * Adds the effect components to the engine's type registry: the sound manager and its player, the
 * pooled particles, the timers and the stickman's wall effect. PooledParticle goes in ahead of the
 * three types derived from it.
 */
#include "game/effects/effects_types.hpp"

#include "engine/scene/type_registry.hpp"
#include "game/effects/effect_timers.hpp"
#include "game/effects/effects_manager.hpp"
#include "game/effects/pooled_particle.hpp"
#include "game/effects/sound_player_instance.hpp"
#include "game/effects/stickman_player_particle.hpp"

namespace game {

void registerEffectsTypes(engine::TypeRegistry& types) {
    types.add<EffectsManager>();
    types.add<SoundPlayerInstance>();
    types.add<PooledParticle>();
    types.add<BloodParticle>();
    types.add<DustParticle>();
    types.add<FireBallBaseParticle>();
    types.add<EffectDestroy>();
    types.add<DestroyOntime>();
    types.add<DisableOntime>();
    types.add<UnscaledTimeParticle>();
    types.add<StickmanPlayerParticle>();
}

}  // namespace game
