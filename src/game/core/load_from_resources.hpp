#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/prefab.hpp"
#include "game/core/achievement_script_objectable.hpp"
#include "game/core/cars_info_objects_able.hpp"
#include "game/core/maps_info_script_object_able.hpp"
#include "game/core/player_skins_objects_able.hpp"
#include "game/core/singlenton_component.hpp"

namespace game {

// The catalogues, read from the resources folder once per game (when first asked for) in path
// order, and shared by every scene.
class LoadFromResources final : public SinglentonComponent<LoadFromResources> {
    RAGDRIVE_TYPE(LoadFromResources, SinglentonComponent<LoadFromResources>)

public:
    static constexpr const char* kCarsFolder = "Car/Carinfo";
    static constexpr const char* kCarPrefabsFolder = "Car/CarPrebs";
    static constexpr const char* kSkinsFolder = "skins";
    static constexpr const char* kMapsFolder = "Maps";
    static constexpr const char* kAchievementFolder = "Achievement";

    // Loads the catalogues; it does not register with the singleton count (it is only ever
    // reached through instance, which finds or makes it).
    void awake() override;

    const std::vector<std::shared_ptr<const CarsInfoObjectsAble>>& GetAllCars() const {
        return ListCars;
    }
    // The first vehicle whose asset name is `name`, else null.
    std::shared_ptr<const CarsInfoObjectsAble> GetCarsByName(const std::string& name) const;
    const std::vector<std::shared_ptr<const engine::Prefab>>& LoadAllCarsPrefabs() const {
        return CarsPrefabs;
    }
    // The first vehicle template whose car controller names `asset`, else null. Templates are
    // matched through the path their "MyCarInfo" field holds.
    std::shared_ptr<const engine::Prefab> LoadPrefabsCarsByCarsInfo(
        const CarsInfoObjectsAble& asset) const;
    const std::vector<std::shared_ptr<const PlayerSkinsObjectsAble>>& GetAllSkins() const {
        return PlayerSkins;
    }
    // Null for an index out of range.
    std::shared_ptr<const PlayerSkinsObjectsAble> GetSkinByIndex(int i) const;
    const std::vector<std::shared_ptr<const MapsInfoScriptObjectAble>>& GetAllMaps() const {
        return AllMaps;
    }
    const std::vector<std::shared_ptr<const AchievementScriptObjectable>>& GetAllAchievement()
        const {
        return AllAchievement;
    }

    std::vector<std::shared_ptr<const CarsInfoObjectsAble>> ListCars;
    std::vector<std::shared_ptr<const engine::Prefab>> CarsPrefabs;
    std::vector<std::shared_ptr<const PlayerSkinsObjectsAble>> PlayerSkins;
    std::vector<std::shared_ptr<const MapsInfoScriptObjectAble>> AllMaps;
    std::vector<std::shared_ptr<const AchievementScriptObjectable>> AllAchievement;
};

// General object templates ("Prefabs") and those of the vehicle folder ("Car"), read once.
class LoadPrefabsFromResources final : public SinglentonComponent<LoadPrefabsFromResources> {
    RAGDRIVE_TYPE(LoadPrefabsFromResources, SinglentonComponent<LoadPrefabsFromResources>)

public:
    static constexpr const char* kPrefabsFolder = "Prefabs";
    static constexpr const char* kCarFolder = "Car";

    void awake() override;

    // A new copy of the first template named `name`, else null.
    engine::GameObject* GetObjFromResourcesByName(const std::string& name);
    engine::GameObject* GetCarFromResourcesByName(const std::string& name);

    std::vector<std::shared_ptr<const engine::Prefab>> ListGameObjFromResources;
    std::vector<std::shared_ptr<const engine::Prefab>> ListCarsFromResources;

private:
    engine::GameObject* copyByName(const std::vector<std::shared_ptr<const engine::Prefab>>& list,
                                   const std::string& name);
};

// Makes the catalogue data-asset types known to loading and validation.
void registerCoreDataTypes(engine::Resources& resources);

}  // namespace game
