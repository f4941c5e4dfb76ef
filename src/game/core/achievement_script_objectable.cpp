/*
 * Describes the reward and goal records of an achievement to the reflection system and ties them
 * to saved progress. The records hold the configured amounts and limits, while progress is read
 * from and written to the StorageLocal that the caller passes in. The achievement's own two flags
 * live in the PrefStore under keys made with its id. No saved value is cached in these objects,
 * which is why even the setters are const.
 */
#include "game/core/achievement_script_objectable.hpp"

#include "engine/render/sprite.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/core/storage_local.hpp"

namespace game {

void Gold::reflect(engine::TypeBuilder& b) {
    // The quoted name is separate from the member pointer, so renaming the C++ member leaves the
    // reflected name as it was.
    b.field("_Gold", &Gold::_Gold);
}

void gold_skin::reflect(engine::TypeBuilder& b) {
    b.field("_Gold", &gold_skin::_Gold)
        .field("SkinBonus", &gold_skin::SkinBonus)
        .field("_IconSkin", &gold_skin::_IconSkin);
}

void gold_vehicle::reflect(engine::TypeBuilder& b) {
    b.field("_Gold", &gold_vehicle::_Gold)
        .field("VehicleBonus", &gold_vehicle::VehicleBonus)
        .field("_IconVehicle", &gold_vehicle::_IconVehicle);
}

// The skin field is spelled Skinbonus here and SkinBonus in gold_skin; the two strings are
// different names to the reflection system.
void gold_skin_vehicle::reflect(engine::TypeBuilder& b) {
    b.field("_Gold", &gold_skin_vehicle::_Gold)
        .field("VehicleBonus", &gold_skin_vehicle::VehicleBonus)
        .field("Skinbonus", &gold_skin_vehicle::Skinbonus)
        .field("_IconSkin", &gold_skin_vehicle::_IconSkin)
        .field("_IconVehicle", &gold_skin_vehicle::_IconVehicle);
}

void gold_map::reflect(engine::TypeBuilder& b) {
    b.field("_Gold", &gold_map::_Gold).field("MapsBonus", &gold_map::MapsBonus);
}

void AirTimeReach::reflect(engine::TypeBuilder& b) {
    b.field("MaxAirTimeReach", &AirTimeReach::MaxAirTimeReach);
}
// The storage call gets no id, so all AirTimeReach records read the same progress, each with its
// own MaxAirTimeReach to hold it against.
float AirTimeReach::CurentAirtime(const StorageLocal& s) const {
    return s.getAirTimeReach();
}
// Hands the value on without comparing it with the old one or with MaxAirTimeReach; the other
// three goal setters do the same.
void AirTimeReach::setCurentAirtime(StorageLocal& s, float v) const {
    s.setAirTimeReach(v);
}

void HeightReach::reflect(engine::TypeBuilder& b) {
    b.field("MaxHeightReach", &HeightReach::MaxHeightReach);
}
float HeightReach::CurentHeightReach(const StorageLocal& s) const {
    return s.getHeighreach();
}
void HeightReach::setCurentHeightReach(StorageLocal& s, float v) const {
    s.setHeightreach(v);
}

void DistanceReach::reflect(engine::TypeBuilder& b) {
    b.field("MaxDistance", &DistanceReach::MaxDistance);
}
float DistanceReach::CurrentDistanceReach(const StorageLocal& s) const {
    return s.getDistanceReach();
}
void DistanceReach::setCurrentDistanceReach(StorageLocal& s, float v) const {
    s.setDistanceReach(v);
}

// As with the other goals, only the limit is reflected; the progress is not part of the record's
// data.
void FracturesReach::reflect(engine::TypeBuilder& b) {
    b.field("MaxFractures", &FracturesReach::MaxFractures);
}
float FracturesReach::CurrentFracturesReach(const StorageLocal& s) const {
    return s.getFracturesReach();
}
void FracturesReach::setCurrentFracturesReach(StorageLocal& s, float v) const {
    s.setFracturesReach(v);
}

// Every reward and goal record is registered whatever _TypeAchievement and _TypeMission hold, so
// code that uses an achievement has to pick the one that applies.
void AchievementScriptObjectable::reflect(engine::TypeBuilder& b) {
    using C = AchievementScriptObjectable;
    b.field("TopAchievement", &C::TopAchievement)
        .field("BotAchievement", &C::BotAchievement)
        .field("id", &C::id)
        .field("_TypeAchievement", &C::_TypeAchievement)
        .field("_TypeMission", &C::_TypeMission)
        .field("_GoldBonus", &C::_GoldBonus)
        .field("_Gold_skin", &C::_Gold_skin)
        .field("_Gold_Vehicle", &C::_Gold_Vehicle)
        .field("_Gold_skin_vehicle", &C::_Gold_skin_vehicle)
        .field("_Gold_map", &C::_Gold_map)
        .field("_AirTimeReach", &C::_AirTimeReach)
        .field("_HeightReach", &C::_HeightReach)
        .field("_DistanceReach", &C::_DistanceReach)
        .field("_FraceturesReach", &C::_FraceturesReach);
}

// The id ends the key, so id 3 reads "Achievement_isEndMission3". A missing key reads as 0, not
// finished. Achievements with equal ids would share the flag, and changing an id leaves its saved
// flag behind.
bool AchievementScriptObjectable::IsEndMission(const engine::PrefStore& prefs) const {
    return prefs.getInt("Achievement_isEndMission" + id, 0) != 0;
}
// Must build exactly the same key as IsEndMission(). Clearing stores 0 rather than removing the
// key, which reads back the same.
void AchievementScriptObjectable::setIsEndMission(engine::PrefStore& prefs, bool done) const {
    prefs.setInt("Achievement_isEndMission" + id, done ? 1 : 0);
}
bool AchievementScriptObjectable::IsGivedGift(const engine::PrefStore& prefs) const {
    return prefs.getInt("Achievement_IsGivedGift" + id, 0) != 0;
}
// Independent of the mission flag: nothing here checks that the mission has ended, so the order of
// the two is up to the caller.
void AchievementScriptObjectable::setIsGivedGift(engine::PrefStore& prefs, bool given) const {
    prefs.setInt("Achievement_IsGivedGift" + id, given ? 1 : 0);
}

}  // namespace game
