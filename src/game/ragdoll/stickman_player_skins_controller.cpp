/*
 * Dresses the stickman during awake. The parts and the catalogue must be gathered before
 * SetupSkin, which searches the one and repaints the other; the chosen outfit is then announced.
 */
#include "game/ragdoll/stickman_player_skins_controller.hpp"

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/ragdoll/player_skins_component.hpp"
#include "game/run/level_manager.hpp"

namespace game {

void StickmanPlayerSkinsController::reflect(engine::TypeBuilder&) {}

void StickmanPlayerSkinsController::awake() {
    MyCpnSkins.clear();
    for (PlayerSkinsComponent* part :
         gameObject().getComponentsInChildren<PlayerSkinsComponent>(true)) {
        MyCpnSkins.emplace_back(*part);
    }
    if (LoadFromResources* loader = LoadFromResources::instance(engine())) {
        AllSkins = loader->GetAllSkins();
    }
    SetupSkin();
    // Posted even when no outfit was found, so listeners can receive an empty one.
    PostEvent(*this, EventID::OnChangeSkins, EventParam(MySkin));
}

void StickmanPlayerSkinsController::SetupSkin() {
    MySkin = GetSkinActive();
    if (MySkin) {
        LoadSkin(MySkin);
    }
}

std::shared_ptr<const PlayerSkinsObjectsAble> StickmanPlayerSkinsController::GetSkinActive() {
    engine::PrefStore& prefs = engine().prefs();
    // Paid outfits get a full pass of their own, so an equipped paid one wins even when a free one
    // stands earlier in the catalogue.
    for (const auto& skin : AllSkins) {
        if (skin && !skin->isFree && skin->Isbuyed(prefs) && skin->Equiped(prefs)) {
            return skin;
        }
    }
    for (const auto& skin : AllSkins) {
        if (skin && skin->isFree) {
            skin->setIsbuyed(prefs, true);
            skin->setEquiped(prefs, true);
            return skin;
        }
    }
    return nullptr;
}

// Does not update MySkin, so a caller passing another outfit has to store it separately.
void StickmanPlayerSkinsController::LoadSkin(
    const std::shared_ptr<const PlayerSkinsObjectsAble>& skin) {
    if (!skin) {
        return;
    }
    if (LevelManager* level = LevelManager::Instance(engine())) {
        level->ResetEquipSkin(*skin);
    } else {
        engine::log::debug("LoadSkin: no level manager, the equipped marks stay");
    }
    for (const auto& part : MyCpnSkins) {
        if (!part) {
            continue;
        }
        // A part without an entry in this outfit keeps its present look.
        if (const SkinsCpn* entry = part->entryIn(*skin)) {
            part->ChangeSkin(entry->SpriteCpn, skin->isFree);
        }
    }
}

}  // namespace game
