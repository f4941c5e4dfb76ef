/*
 * Adds the component types of the hazards, along with RisingText and ProvingGround, to the
 * registry it is handed; a new hazard component needs its own line in this list and its header
 * included above.
 */
#include "game/level/hazards/hazards_types.hpp"

#include "engine/scene/type_registry.hpp"
#include "game/level/hazards/jumper.hpp"
#include "game/level/hazards/ro.hpp"
#include "game/level/hazards/tnt.hpp"
#include "game/level/hazards/trap.hpp"
#include "game/level/hazards/winds.hpp"
#include "game/level/level_fx.hpp"
#include "game/level/proving_ground.hpp"

namespace game {

void registerHazardTypes(engine::TypeRegistry& types) {
    types.add<RisingText>();
    types.add<TNTScipts>();
    types.add<TNTTimeScript>();
    types.add<TrapBehaviourScript1>();
    types.add<windsScript>();
    types.add<Jumper>();
    types.add<AddForceWithDirec>();
    types.add<Ro>();
    types.add<ProvingGround>();
}

}  // namespace game
