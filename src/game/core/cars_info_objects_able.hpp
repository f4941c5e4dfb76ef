/*
 * Describes one vehicle: an enum for its kind, a nested shop record, and an asset that joins both
 * with tuning values and their defaults. The asset carries catalogue data, while what is bought or
 * equipped is read from and written to a PrefStore the caller passes in. The key prefixes and `id`
 * tie the two together, so `id` has to differ between vehicles for their flags to stay apart.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/asset.hpp"
#include "engine/base/math.hpp"

namespace engine {
class PrefStore;
class Sprite;
}  // namespace engine

namespace game {

enum class VehicleType : int32_t {
    // These numbers also stand in the RAGDRIVE_ENUM table at the end of the file; keep both in
    // step when a kind is added.
    None = 0,
    Standart = 1,
    SUV = 2,
    MotorBike = 3,
    JeepCar = 4,
    MonterStruck = 5,
    SportCar = 6,
    Tank = 7,
    SuperMotor = 8,
    OptimusCar = 9,
    DarkCar = 10,
};

// The shop record of a vehicle: pictures, description, price, statistic bars, gold bonus.
struct CarInfo {
    RAGDRIVE_RECORD(CarInfo)
    static void reflect(engine::TypeBuilder& b);

    engine::AssetRef<engine::Sprite> Icon;
    engine::AssetRef<engine::Sprite> Banner;
    std::string Description;
    int Mass = 0;
    int Supension = 0;
    int power = 0;
    int speed = 0;
    int Prices = 0;
    int bonusGoldPecent = 0;
};

// One vehicle of the catalogue ("Car/Carinfo"): shop record, driving tuning, damage
// thresholds, special skill, camera offset and launch force. Bought and equipped live in the
// preference store under keys made from `id`.
class CarsInfoObjectsAble final : public engine::Asset {
    RAGDRIVE_TYPE(CarsInfoObjectsAble, engine::Asset)

public:
    static void reflect(engine::TypeBuilder& b);

    // Part of the stored key, so changing a prefix hides the flags saved before: vehicles then
    // fall back to the getters' defaults, not bought and equipped.
    static constexpr const char* kBoughtPrefix = "Car_isBuyed";
    static constexpr const char* kEquippedPrefix = "Car_Equip";

    // Not bought until written.
    bool isBuyed(const engine::PrefStore& prefs) const;
    void setisBuyed(engine::PrefStore& prefs, bool bought) const;
    // Equipped until written otherwise.
    bool Equiped(const engine::PrefStore& prefs) const;
    void setEquiped(engine::PrefStore& prefs, bool equipped) const;

    engine::AssetRef<engine::Sprite> SpriteName;
    std::string id;
    VehicleType VType = VehicleType::None;
    bool isFree = false;
    bool isMotor = false;
    bool isTank = false;
    bool isHaveSpecialSkill = false;
    float timeCownDownSpecialSkill = 5.0f;
    float ForceSpecialSkillAccelerationRate = 1000.0f;
    float PercentForcePlayerWhenUseNitro = 0.0f;
    float timeBonusForce = 0.0f;
    CarInfo _CarInfo;
    // The signs of the defaults differ by direction: forward is negative and backward positive.
    // Code that compares forward speeds has to treat the smaller number as the faster one.
    float MaxFwdSpeed = -5000.0f;
    float MaxBwdSpeed = 5000.0f;
    float AccelerationRate = 2500.0f;
    float DecelerationRate = -5000.0f;
    float Brakespeed = 2500.0f;
    bool usemotor = true;
    float mortoSpeed = 0.0f;
    float MaxMotorForce = 10000.0f;
    float theAbilityToBreak = 500.0f;
    float DameOffWall = 300.0f;
    float DameNormal1 = 100.0f;
    float DameNormal2 = 300.0f;
    int NumberBullet = 2;
    bool isChooseTemplate = false;
    engine::Vec2 OffsetCam{8.5f, 5.0f};
    float PlayerForce = 0.0f;
    std::string nameAudioStart;
};

}  // namespace game

RAGDRIVE_ENUM(game::VehicleType, {{"None", 0},
                                  {"Standart", 1},
                                  {"SUV", 2},
                                  {"MotorBike", 3},
                                  {"JeepCar", 4},
                                  {"MonterStruck", 5},
                                  {"SportCar", 6},
                                  {"Tank", 7},
                                  {"SuperMotor", 8},
                                  {"OptimusCar", 9},
                                  {"DarkCar", 10}})
