/*
 * Answers the garage's shared questions about items and gold, and carries out purchases. A
 * purchase checks the balance, then writes the bought flag, the equipped flags and the lowered
 * balance in one preference-store transaction. Ownership and equipped state live in that store
 * rather than here, so the functions keep no state and reread the flags on each call. Engine
 * singletons such as Economy or LoadFromResources may be absent, and the functions then fall back
 * to a default, a null result or no action.
 */
#include "game/garage/garage_common.hpp"

#include "engine/audio/sound_manager.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/core/cars_info_objects_able.hpp"
#include "game/core/economy.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/core/localization_manager.hpp"
#include "game/core/player_skins_objects_able.hpp"
#include "game/menus/ui_hud_start_scene.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/gui_manager.hpp"
#include "game/run/level_manager.hpp"
#include "game/ui/ui_fader.hpp"

namespace game::garage {

// A live GameManager decides. Without one the stored "isInMenu" value is used, and a store that
// has no such key counts as being in the menu.
bool inMenu(engine::Engine& engine) {
    if (GameManager* gm = GameManager::InstanceIfExist(engine)) {
        return gm->isInMenu();
    }
    return engine.prefs().getInt("isInMenu", 1) == 1;
}

bool canChangeInLevel(engine::Engine& engine) {
    GameManager* gm = GameManager::InstanceIfExist(engine);
    return gm && gm->gameState() == GameState::before_gameplay && !gm->isRunGame;
}

void playSound(engine::Engine& engine, std::string_view clip) {
    if (auto* sounds = engine.module<engine::SoundManager>()) {
        sounds->playEffect(clip);
    }
}

int gold(engine::Engine& engine) {
    Economy* economy = Economy::instance(engine);
    return economy ? economy->money() : 0;
}

std::string displayName(engine::Engine& engine, const std::string& assetName) {
    const std::string* shown = LocalizationManager::GetInstance(engine).GetValue(assetName);
    return shown ? *shown : assetName;
}

namespace {

// Shared path for cars and outfits; the caller supplies the flag writes. Those writes open a
// transaction of their own through equipCarFlags or equipSkinFlags, so PrefStore::transaction has
// to work when nested inside this one.
template <class Flags>
bool buy(engine::Engine& engine, int price, Flags&& setFlags) {
    Economy* economy = Economy::instance(engine);
    // A balance equal to the price is enough: with 500 gold a price of 500 passes and leaves 0,
    // while 501 returns false before anything is written.
    if (!economy || economy->money() < price) {
        return false;
    }
    // Flags first: the redraw the balance change announces already sees the item bought.
    engine.prefs().transaction([&] {
        setFlags();
        economy->setMoney(economy->money() - price);
    });
    return true;
}

}  // namespace

bool buyCar(engine::Engine& engine, const CarsInfoObjectsAble& car) {
    return buy(engine, car._CarInfo.Prices, [&] {
        car.setisBuyed(engine.prefs(), true);
        equipCarFlags(engine, car);
    });
}

bool buySkin(engine::Engine& engine, const PlayerSkinsObjectsAble& skin) {
    return buy(engine, skin.price, [&] {
        skin.setIsbuyed(engine.prefs(), true);
        equipSkinFlags(engine, skin);
    });
}

void equipCarFlags(engine::Engine& engine, const CarsInfoObjectsAble& car) {
    engine.prefs().transaction([&] {
        if (LevelManager* level = LevelManager::Instance(engine)) {
            level->ResetEquipCar(car);
        } else if (LoadFromResources* loader = LoadFromResources::instance(engine)) {
            for (const auto& other : loader->GetAllCars()) {
                if (other) {
                    other->setEquiped(engine.prefs(), other->id == car.id);
                }
            }
        }
        // Repeats the mark for the chosen car after either branch, so it ends up equipped even
        // when neither a level manager nor a loader exists.
        car.setEquiped(engine.prefs(), true);
    });
}

// Works through the loader's outfit list alone, matching on object_key. Without a loader no flag
// changes.
void equipSkinFlags(engine::Engine& engine, const PlayerSkinsObjectsAble& skin) {
    engine.prefs().transaction([&] {
        if (LoadFromResources* loader = LoadFromResources::instance(engine)) {
            for (const auto& other : loader->GetAllSkins()) {
                if (other) {
                    other->setEquiped(engine.prefs(), other->object_key == skin.object_key);
                }
            }
        }
    });
}

void showNotEnough(engine::Engine& engine) {
    if (UIHUDStartScene* hud = UIHUDStartScene::instance(engine)) {
        hud->SetEnoughPn(true);
        return;
    }
    if (GUIManager* gui = GUIManager::Instance(engine); gui && gui->BGNotEnough) {
        fadePanel(engine, true, gui->BGNotEnough.get());
    }
}

// During a level the car held by GameManager wins. Otherwise the catalogue is searched for a car
// that is bought and equipped, with the first free car as fallback. The result is null without a
// loader or when no car qualifies.
std::shared_ptr<const CarsInfoObjectsAble> equippedCar(engine::Engine& engine) {
    if (GameManager* gm = GameManager::InstanceIfExist(engine); gm && !gm->isInMenu()) {
        if (auto info = gm->carInfo()) {
            return info;
        }
    }
    LoadFromResources* loader = LoadFromResources::instance(engine);
    if (!loader) {
        return nullptr;
    }
    std::shared_ptr<const CarsInfoObjectsAble> free;
    for (const auto& car : loader->GetAllCars()) {
        // A template car is skipped unless it is also free, in which case it can still become the
        // fallback.
        if (!car || (car->isChooseTemplate && !car->isFree)) {
            continue;
        }
        if (car->isFree) {
            free = free ? free : car;
        } else if (car->isBuyed(engine.prefs()) && car->Equiped(engine.prefs())) {
            return car;
        }
    }
    return free;
}

// A free outfit does not end the search: with free A listed before bought and equipped B, B is
// returned, and A only if B is not equipped. The equipped flag of a free outfit is not consulted.
std::shared_ptr<const PlayerSkinsObjectsAble> equippedSkin(engine::Engine& engine) {
    LoadFromResources* loader = LoadFromResources::instance(engine);
    if (!loader) {
        return nullptr;
    }
    std::shared_ptr<const PlayerSkinsObjectsAble> free;
    for (const auto& skin : loader->GetAllSkins()) {
        if (!skin || skin->isTempPlate) {
            continue;
        }
        if (skin->isFree) {
            free = free ? free : skin;
        } else if (skin->Isbuyed(engine.prefs()) && skin->Equiped(engine.prefs())) {
            return skin;
        }
    }
    return free;
}

}  // namespace game::garage
