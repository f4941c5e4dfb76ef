#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.hpp"

namespace engine {
class PrefStore;
class Sprite;
}  // namespace engine

namespace game {

// The three mission texts of a map and the score each is worth.
struct MapsMission {
    RAGDRIVE_RECORD(MapsMission)
    static void reflect(engine::TypeBuilder& b);

    std::string Mission1;
    std::string Mission2;
    std::string Mission3;
    int MissionVal1 = 0;
    int MissionVal2 = 0;
    int MissionVal3 = 0;
};

// A mission marker: its two pictures.
struct MissionChild {
    RAGDRIVE_RECORD(MissionChild)
    static void reflect(engine::TypeBuilder& b);

    engine::AssetRef<engine::Sprite> SpriteOff;
    engine::AssetRef<engine::Sprite> SpriteOn;
    bool isCompleted = false;  // kept in the data; the game neither reads nor writes it
};

// The missions of one map.
class MissionOnMapScriptObjectAble final : public engine::Asset {
    RAGDRIVE_TYPE(MissionOnMapScriptObjectAble, engine::Asset)

public:
    static void reflect(engine::TypeBuilder& b);

    std::string ID;
    MapsMission MissionMap;
    std::vector<MissionChild> ListMissionChild;
};

// One map (level) of the catalogue ("Maps"). Its scene is "LV" + ID. The bought flag lives in
// the preference store under a key made from both MapName and IDMAP.
class MapsInfoScriptObjectAble final : public engine::Asset {
    RAGDRIVE_TYPE(MapsInfoScriptObjectAble, engine::Asset)

public:
    static void reflect(engine::TypeBuilder& b);

    // "Maps_" + MapName + "_" + IDMAP.
    std::string boughtKey() const;
    bool IsBuyed(const engine::PrefStore& prefs) const;
    void setIsBuyed(engine::PrefStore& prefs, bool bought) const;

    std::string IDMAP;
    int ID = 0;
    std::string MapName;
    engine::AssetRef<engine::Sprite> MapImage;
    engine::AssetRef<engine::Sprite> LockImage;
    bool IsFree = false;
    engine::AssetRef<MissionOnMapScriptObjectAble> MapMission;
    int Prices = 10000;
};

}  // namespace game
