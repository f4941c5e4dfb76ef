/*
 * Adds the ragdoll's component types to the registry passed in, and keeps no state of its own.
 */
#include "game/ragdoll/ragdoll_types.hpp"

#include "engine/scene/type_registry.hpp"
#include "game/ragdoll/active_ragdoll.hpp"
#include "game/ragdoll/player_controller.hpp"
#include "game/ragdoll/player_skins_component.hpp"
#include "game/ragdoll/stickman_control_rotate.hpp"
#include "game/ragdoll/stickman_hand_control.hpp"
#include "game/ragdoll/stickman_physics_controller.hpp"
#include "game/ragdoll/stickman_physics_limb.hpp"
#include "game/ragdoll/stickman_player.hpp"
#include "game/ragdoll/stickman_player_skins_controller.hpp"

namespace game {

// Each type is a template argument, so its header has to be included above. A new ragdoll
// component needs its own line here before data can refer to it through this registry.
void registerRagdollTypes(engine::TypeRegistry& types) {
    types.add<StickmanSkeletonLimb>();
    types.add<StickmanPhysicsLimb>();
    types.add<StickmanPhysicsController>();
    types.add<PlayerController>();
    types.add<StickmanPlayer>();
    types.add<PlayerAnimatorController>();
    types.add<StickmanhandControl>();
    // Shares a header with StickmanhandControl, as StickmanControlMotor does.
    types.add<StickmanHandGrabRocket>();
    types.add<StickmanControlMotor>();
    types.add<StickmanControlRotate>();
    types.add<StickmanGrabRocketController>();
    types.add<ActiveRagdoll>();
    types.add<PlayerSkinsComponent>();
    types.add<StickmanPlayerSkinsController>();
}

}  // namespace game
