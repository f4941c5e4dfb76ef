/*
 * Adds the core's component classes to a type registry, in one list.
 */
#include "game/core/core_types.hpp"

#include "engine/scene/type_registry.hpp"
#include "game/core/auto_singlentons.hpp"
#include "game/core/clear_data.hpp"
#include "game/core/coroutine_manager.hpp"
#include "game/core/dondestroy_on_load_scipt.hpp"
#include "game/core/economy.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/core/physics_utils.hpp"
#include "game/core/simple_pool.hpp"
#include "game/core/stage_pool_manager.hpp"
#include "game/core/stage_pool_object.hpp"
#include "game/core/storage_local.hpp"

namespace game {

// A new core component has to be added here to be registered with the others. Each `add` names its
// class as a template argument, which is why the components' headers are included above.
void registerCoreTypes(engine::TypeRegistry& types) {
    types.add<CoreLifetime>();
    types.add<ClearData>();
    types.add<CoroutineManager>();
    types.add<DondestroyOnLoadScipt>();
    types.add<Economy>();
    types.add<EventDispatcher>();
    types.add<LoadFromResources>();
    types.add<LoadPrefabsFromResources>();
    types.add<PhysicsUtils>();
    types.add<SimplePool>();
    types.add<StagePoolManager>();
    types.add<StagePoolObject>();
    types.add<StorageLocal>();
}

}  // namespace game
