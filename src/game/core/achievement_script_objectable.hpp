/*
 * Holds the data of one achievement: an identifier, two texts, a measured quantity with its
 * target, and a reward. All reward and target records are embedded side by side, and
 * `_TypeAchievement` and `_TypeMission` tell which kind of each is meant. Progress is not kept in
 * the asset: bests go through StorageLocal and the two flags through PrefStore, both handed in by
 * the caller, so the accessors are const and leave the asset unchanged.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/asset.hpp"
#include "game/core/cars_info_objects_able.hpp"
#include "game/core/level_goal.hpp"
#include "game/core/maps_info_script_object_able.hpp"
#include "game/core/player_skins_objects_able.hpp"

namespace engine {
class PrefStore;
class Sprite;
}  // namespace engine

namespace game {

class StorageLocal;

// What collecting an achievement grants.
enum class TypeAchievement : int32_t {
    // The numbers and names are repeated in the RAGDRIVE_ENUM table at the end of the file; a kind
    // added or renumbered here must change there too, or the two disagree.
    none = 0,
    gold = 1,
    gold_skin = 2,
    gold_vehicle = 3,
    gold_skin_vehicle = 4,
    gold_map = 5,
};

// Reward records; the `_Gold` of the skin and vehicle kinds is not paid.
struct Gold {
    RAGDRIVE_RECORD(Gold)
    static void reflect(engine::TypeBuilder& b);

    int _Gold = 0;
};

struct gold_skin {
    RAGDRIVE_RECORD(gold_skin)
    static void reflect(engine::TypeBuilder& b);

    int _Gold = 0;
    StickmanSkinsEnums SkinBonus = StickmanSkinsEnums::none;
    engine::AssetRef<engine::Sprite> _IconSkin;
};

struct gold_vehicle {
    RAGDRIVE_RECORD(gold_vehicle)
    static void reflect(engine::TypeBuilder& b);

    int _Gold = 0;
    VehicleType VehicleBonus = VehicleType::None;
    engine::AssetRef<engine::Sprite> _IconVehicle;
};

struct gold_skin_vehicle {
    RAGDRIVE_RECORD(gold_skin_vehicle)
    static void reflect(engine::TypeBuilder& b);

    int _Gold = 0;
    VehicleType VehicleBonus = VehicleType::None;
    // Spelled `Skinbonus` here but `SkinBonus` in gold_skin, so code handling both records cannot
    // share one member name.
    StickmanSkinsEnums Skinbonus = StickmanSkinsEnums::none;
    engine::AssetRef<engine::Sprite> _IconSkin;
    engine::AssetRef<engine::Sprite> _IconVehicle;
};

struct gold_map {
    RAGDRIVE_RECORD(gold_map)
    static void reflect(engine::TypeBuilder& b);

    int _Gold = 0;
    // A list where the other bonuses are single values: one achievement can name several maps, and
    // an empty list names none.
    std::vector<engine::AssetRef<MapsInfoScriptObjectAble>> MapsBonus;
};

// Target records: the target, and the player's stored best read and raised through the local
// storage (a best only rises).
struct AirTimeReach {
    RAGDRIVE_RECORD(AirTimeReach)
    static void reflect(engine::TypeBuilder& b);
    float CurentAirtime(const StorageLocal& storage) const;
    // Const although it sets something: the value goes to `storage`, and the target in this record
    // stays as it was.
    void setCurentAirtime(StorageLocal& storage, float value) const;

    float MaxAirTimeReach = 0.0f;
};

struct HeightReach {
    RAGDRIVE_RECORD(HeightReach)
    static void reflect(engine::TypeBuilder& b);
    float CurentHeightReach(const StorageLocal& storage) const;
    void setCurentHeightReach(StorageLocal& storage, float value) const;

    float MaxHeightReach = 0.0f;
};

struct DistanceReach {
    RAGDRIVE_RECORD(DistanceReach)
    static void reflect(engine::TypeBuilder& b);
    float CurrentDistanceReach(const StorageLocal& storage) const;
    void setCurrentDistanceReach(StorageLocal& storage, float value) const;

    float MaxDistance = 0.0f;
};

struct FracturesReach {
    RAGDRIVE_RECORD(FracturesReach)
    static void reflect(engine::TypeBuilder& b);
    float CurrentFracturesReach(const StorageLocal& storage) const;
    void setCurrentFracturesReach(StorageLocal& storage, float value) const;

    float MaxFractures = 0.0f;
};

// One achievement of the catalogue ("Achievement"): title, description, the measured quantity
// with its target, and the reward. Its two flags live in the preference store under keys made
// from `id`.
class AchievementScriptObjectable final : public engine::Asset {
    RAGDRIVE_TYPE(AchievementScriptObjectable, engine::Asset)

public:
    static void reflect(engine::TypeBuilder& b);

    // The target was passed.
    bool IsEndMission(const engine::PrefStore& prefs) const;
    void setIsEndMission(engine::PrefStore& prefs, bool done) const;
    // The reward was collected.
    bool IsGivedGift(const engine::PrefStore& prefs) const;
    void setIsGivedGift(engine::PrefStore& prefs, bool given) const;

    std::string TopAchievement;
    std::string BotAchievement;
    // Both flag keys are built from it, so two achievements with the same `id` would share their
    // flags, and changing an `id` leaves the old flags behind under the old keys.
    std::string id;
    TypeAchievement _TypeAchievement = TypeAchievement::none;
    TypeMission _TypeMission = TypeMission::none;
    Gold _GoldBonus;
    gold_skin _Gold_skin;
    gold_vehicle _Gold_Vehicle;
    gold_skin_vehicle _Gold_skin_vehicle;
    gold_map _Gold_map;
    AirTimeReach _AirTimeReach;
    HeightReach _HeightReach;
    DistanceReach _DistanceReach;
    // The member name departs from its type: `_FraceturesReach` holds a FracturesReach.
    FracturesReach _FraceturesReach;
};

}  // namespace game

RAGDRIVE_ENUM(game::TypeAchievement, {{"none", 0},
                                      {"gold", 1},
                                      {"gold_skin", 2},
                                      {"gold_vehicle", 3},
                                      {"gold_skin_vehicle", 4},
                                      {"gold_map", 5}})
