#pragma once

#include <memory>
#include <vector>

#include "engine/assets/prefab.hpp"
#include "engine/scene/component.hpp"
#include "game/core/cars_info_objects_able.hpp"
#include "game/core/player_skins_objects_able.hpp"

namespace game {

// Builds the run of a level scene (and the menu's demo run): the equipped vehicle from its
// template, the matching stickman and the launch arrow, handed to GameManager.
class LevelManager final : public engine::Component {
    RAGDRIVE_TYPE(LevelManager, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    // The manager of the current scene from its start on, else null.
    static LevelManager* Instance(engine::Engine& engine);

    void awake() override;
    void start() override;

    void SetUpStartCar();
    void GetCarTempplate();
    void SetUpPlayer(bool isMotor);
    void GetTempPlateSkin();
    void ResetEquipSkin(const PlayerSkinsObjectsAble& outfit);
    void SetUpSkin(const std::shared_ptr<const PlayerSkinsObjectsAble>& outfit);
    void ResetEquipCar(const CarsInfoObjectsAble& vehicle);
    void SetUpCars(const CarsInfoObjectsAble& vehicle);

    // The catalogue entry a vehicle template names, else null.
    std::shared_ptr<const CarsInfoObjectsAble> carInfoOf(const engine::Prefab& carTemplate) const;

    engine::AssetRef<engine::Prefab> PlayerPrefab;
    engine::AssetRef<engine::Prefab> PlayerPrefabMotor;
    engine::AssetRef<engine::Prefab> CarPrefab;
    engine::AssetRef<engine::Prefab> ArrowPrefab;
    std::vector<std::shared_ptr<const engine::Prefab>> CarsPrefabs;
    std::vector<std::shared_ptr<const PlayerSkinsObjectsAble>> AllSkins;

private:
    engine::GameObject* createCar(const engine::Prefab& carTemplate);
    static inline engine::Ref<LevelManager> instance_;
};

}  // namespace game
