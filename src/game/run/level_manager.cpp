/*
 * Puts together the vehicle, stickman and launch arrow of a scene and hands them to GameManager.
 * awake() fills the two catalogue lists, and start() then takes either the menu path or the level
 * path, both of which walk those lists. Each path creates the vehicle first, then the matching
 * stickman, and calls Intitial() on GameManager last. Afterwards SetUpCars and SetUpSkin change
 * the vehicle or outfit. Bought and equipped marks are read and written through the preference
 * store, so a choice made here is what the next level start finds.
 */
#include "game/run/level_manager.hpp"

#include "engine/assets/resources.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/slowmotion_manager.hpp"

namespace game {

void LevelManager::reflect(engine::TypeBuilder& b) {
    b.field("PlayerPrefab", &LevelManager::PlayerPrefab)
        .field("PlayerPrefabMotor", &LevelManager::PlayerPrefabMotor)
        .field("CarPrefab", &LevelManager::CarPrefab)
        .field("ArrowPrefab", &LevelManager::ArrowPrefab);
}

// The static reference is shared by all engines in the process, so a manager belonging to another
// engine is answered with null.
LevelManager* LevelManager::Instance(engine::Engine& engine) {
    LevelManager* live = instance_.get();
    return live && &live->engine() == &engine ? live : nullptr;
}

// Without a loader both lists stay empty, and the setup paths then find no vehicle and only log.
void LevelManager::awake() {
    if (LoadFromResources* loader = LoadFromResources::instance(engine())) {
        CarsPrefabs = loader->LoadAllCarsPrefabs();
        AllSkins = loader->GetAllSkins();
    }
}

void LevelManager::start() {
    instance_ = this;
    if (auto* sm = SlowmotionManager::InstanceIfExist(engine())) {
        sm->StopSlowmotion();
    }
    setTimeScaleAndStep(engine(), 1.0f);
    GameManager* gm = GameManager::Instance(engine());
    if (!gm) {
        return;
    }
    gm->CheckisInMenu();
    if (ArrowPrefab) {
        // Assigned before either setup path runs, because both end in Intitial(), which should
        // find the arrow in place.
        gm->Arrow = &engine().resources().instantiate(*ArrowPrefab);
    }
    if (gm->isInMenu()) {
        GetCarTempplate();
    } else {
        SetUpStartCar();
    }
}

// Searches the catalogue for the entry whose prefab is this very object. The match is by address,
// so it relies on the loader returning the same prefab instance each time; an equal copy would not
// be found.
std::shared_ptr<const CarsInfoObjectsAble> LevelManager::carInfoOf(
    const engine::Prefab& carTemplate) const {
    LoadFromResources* loader = LoadFromResources::instance(engine());
    if (!loader) {
        return nullptr;
    }
    for (const auto& car : loader->GetAllCars()) {
        if (car && loader->LoadPrefabsCarsByCarsInfo(*car).get() == &carTemplate) {
            return car;
        }
    }
    return nullptr;
}

// Makes the vehicle and, when a GameManager exists, destroys the one it held and stores the new
// one, so GameManager holds one vehicle at a time.
engine::GameObject* LevelManager::createCar(const engine::Prefab& carTemplate) {
    GameManager* gm = GameManager::Instance(engine());
    engine::GameObject& car = engine().resources().instantiate(carTemplate);
    if (gm) {
        if (gm->Car) {
            engine().destroy(*gm->Car);
        }
        gm->Car = &car;
    }
    return &car;
}

// Picks the vehicle in two passes. The first accepts only a paid vehicle that is both bought and
// equipped; the second falls back to the first free one. With free A, bought B and bought and
// equipped C, C is chosen; if C were not equipped, A would be. A free vehicle is skipped in the
// first pass even when it is marked equipped.
void LevelManager::SetUpStartCar() {
    engine::PrefStore& prefs = engine().prefs();
    const engine::Prefab* chosen = nullptr;
    std::shared_ptr<const CarsInfoObjectsAble> chosenInfo;
    for (const auto& carTemplate : CarsPrefabs) {
        std::shared_ptr<const CarsInfoObjectsAble> info =
            carTemplate ? carInfoOf(*carTemplate) : nullptr;
        if (!info || info->isFree || !info->isBuyed(prefs)) {
            continue;
        }
        if (info->Equiped(prefs)) {
            chosen = carTemplate.get();
            chosenInfo = info;
            break;
        }
        // Reached for a paid vehicle that is bought but not equipped; the search goes on to the
        // next template.
        engine::log::info("mua roi ko equip");
    }
    if (!chosen) {
        for (const auto& carTemplate : CarsPrefabs) {
            std::shared_ptr<const CarsInfoObjectsAble> info =
                carTemplate ? carInfoOf(*carTemplate) : nullptr;
            if (info && info->isFree) {
                chosen = carTemplate.get();
                chosenInfo = info;
                // The fallback is stored as bought and equipped, so the preferences agree with the
                // vehicle being driven.
                info->setisBuyed(prefs, true);
                info->setEquiped(prefs, true);
                break;
            }
        }
    }
    if (!chosen) {
        engine::log::warn("LevelManager: no bought, equipped or free vehicle; no run");
        return;
    }
    createCar(*chosen);
    // isMotor selects the stickman prefab, so the catalogue entry is kept along with the template.
    // Intitial() follows once both vehicle and stickman are set.
    SetUpPlayer(chosenInfo->isMotor);
    if (GameManager* gm = GameManager::Instance(engine())) {
        gm->Intitial();
    }
}

// Builds the demo run from the first entry flagged isChooseTemplate. It neither reads nor changes
// the bought and equipped marks, so the demo leaves the player's own choice alone.
void LevelManager::GetCarTempplate() {
    for (const auto& carTemplate : CarsPrefabs) {
        std::shared_ptr<const CarsInfoObjectsAble> info =
            carTemplate ? carInfoOf(*carTemplate) : nullptr;
        if (info && info->isChooseTemplate) {
            createCar(*carTemplate);
            SetUpPlayer(info->isMotor);
            GetTempPlateSkin();
            if (GameManager* gm = GameManager::Instance(engine())) {
                gm->Intitial();
            }
            return;
        }
    }
    engine::log::info("not found car");
}

void LevelManager::SetUpPlayer(bool isMotor) {
    GameManager* gm = GameManager::Instance(engine());
    if (!gm) {
        return;
    }
    if (gm->Player) {
        engine().destroy(*gm->Player);
        // Cleared before the new prefab is tested: if that prefab is not set, Player stays null
        // instead of referring to the destroyed stickman.
        gm->Player = nullptr;
    }
    const engine::AssetRef<engine::Prefab>& stickman = isMotor ? PlayerPrefabMotor : PlayerPrefab;
    if (stickman) {
        gm->Player = &engine().resources().instantiate(*stickman);
    }
}

// Announces the first template outfit through the event bus. No equipped mark is written, unlike
// in SetUpSkin.
void LevelManager::GetTempPlateSkin() {
    for (const auto& skin : AllSkins) {
        if (skin && skin->isTempPlate) {
            PostEvent(*this, EventID::OnChangeSkins, EventParam(skin));
            return;
        }
    }
    engine::log::info("null skin");
}

// Equips the outfit with the same address and unequips the rest, so the argument has to be an
// object from AllSkins, not a copy.
void LevelManager::ResetEquipSkin(const PlayerSkinsObjectsAble& outfit) {
    for (const auto& skin : AllSkins) {
        if (skin) {
            skin->setEquiped(engine().prefs(), skin.get() == &outfit);
        }
    }
}

void LevelManager::SetUpSkin(const std::shared_ptr<const PlayerSkinsObjectsAble>& outfit) {
    if (!outfit) {
        return;
    }
    // The marks are stored before the event goes out, so a listener that reads the preferences
    // already sees the new outfit.
    ResetEquipSkin(*outfit);
    PostEvent(*this, EventID::OnChangeSkins, EventParam(outfit));
}

void LevelManager::ResetEquipCar(const CarsInfoObjectsAble& vehicle) {
    for (const auto& carTemplate : CarsPrefabs) {
        if (auto info = carTemplate ? carInfoOf(*carTemplate) : nullptr) {
            // Compared by id, so a copy of the catalogue entry works here, whereas SetUpCars needs
            // the entry itself.
            info->setEquiped(engine().prefs(), info->id == vehicle.id);
        }
    }
}

void LevelManager::SetUpCars(const CarsInfoObjectsAble& vehicle) {
    GameManager* gm = GameManager::Instance(engine());
    if (!gm) {
        return;
    }
    // A launched run keeps its vehicle: swapping it would keep the old run's state.
    if (gm->gameState() != GameState::before_gameplay || gm->isRunGame) {
        engine::log::info("SetUpCars: the run has started, the vehicle stays");
        return;
    }
    if (gm->Car) {
        engine().destroy(*gm->Car);
        // With Car already cleared, createCar below has no old vehicle to destroy a second time.
        gm->Car = nullptr;
    }
    for (const auto& carTemplate : CarsPrefabs) {
        auto info = carTemplate ? carInfoOf(*carTemplate) : nullptr;
        if (!info) {
            continue;
        }
        // The loop does not stop at the match, since the entries after it still need their
        // equipped mark removed.
        const bool chosen = info.get() == &vehicle;
        info->setEquiped(engine().prefs(), chosen);
        if (chosen) {
            createCar(*carTemplate);
            SetUpPlayer(info->isMotor);
        }
    }
    gm->Intitial();
}

}  // namespace game
