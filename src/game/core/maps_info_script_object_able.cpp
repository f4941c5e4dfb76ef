/*
 * Describes the map and mission records to the type system and keeps each map's bought flag. The
 * reflect functions bind field names to members, while the flag is no field at all: it is read and
 * written through the preference store passed in.
 */
#include "game/core/maps_info_script_object_able.hpp"

#include "engine/render/sprite.hpp"
#include "engine/storage/pref_store.hpp"

namespace game {

void MapsMission::reflect(engine::TypeBuilder& b) {
    b.field("Mission1", &MapsMission::Mission1)
        .field("Mission2", &MapsMission::Mission2)
        .field("Mission3", &MapsMission::Mission3)
        .field("MissionVal1", &MapsMission::MissionVal1)
        .field("MissionVal2", &MapsMission::MissionVal2)
        .field("MissionVal3", &MapsMission::MissionVal3);
}

void MissionChild::reflect(engine::TypeBuilder& b) {
    b.field("SpriteOff", &MissionChild::SpriteOff)
        .field("SpriteOn", &MissionChild::SpriteOn)
        .field("isCompleted", &MissionChild::isCompleted);
}

void MissionOnMapScriptObjectAble::reflect(engine::TypeBuilder& b) {
    using C = MissionOnMapScriptObjectAble;
    b.field("ID", &C::ID)
        .field("MissionMap", &C::MissionMap)
        .field("ListMissionChild", &C::ListMissionChild);
}

void MapsInfoScriptObjectAble::reflect(engine::TypeBuilder& b) {
    using C = MapsInfoScriptObjectAble;
    b.field("IDMAP", &C::IDMAP)
        .field("ID", &C::ID)
        .field("MapName", &C::MapName)
        .field("MapImage", &C::MapImage)
        .field("LockImage", &C::LockImage)
        .field("IsFree", &C::IsFree)
        .field("MapMission", &C::MapMission)
        .field("Prices", &C::Prices);
}

// MapName "City" with IDMAP "3" gives "Maps_City_3". Changing either one makes a stored purchase
// unreachable; the numeric ID plays no part.
std::string MapsInfoScriptObjectAble::boughtKey() const {
    return "Maps_" + MapName + "_" + IDMAP;
}

bool MapsInfoScriptObjectAble::IsBuyed(const engine::PrefStore& prefs) const {
    // A key never written reads as 0, so not bought. IsFree is not considered here.
    return prefs.getInt(boughtKey(), 0) != 0;
}

// Const because only the store changes, not the shared asset.
void MapsInfoScriptObjectAble::setIsBuyed(engine::PrefStore& prefs, bool bought) const {
    prefs.setInt(boughtKey(), bought ? 1 : 0);
}

}  // namespace game
