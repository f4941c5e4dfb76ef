/*
 * Maps each named setting to a single read or write of the engine's preference store. Flags travel
 * as ints, per-map flags build their key from a prefix plus the map number, and the four reach
 * setters share raiseRecord, which refuses to lower a stored best. Getter and setter of one
 * setting must use the same key, and the getter alone decides what an unset key means.
 */
#include "game/core/storage_local.hpp"

#include <cstdio>

#include "game/platform/device_clock.hpp"

namespace game {

namespace k = storage_keys;

engine::PrefStore& StorageLocal::prefs() const {
    return engine().prefs();
}

bool StorageLocal::_sound() const {
    // Only a stored 1 counts as on, while isRated accepts any nonzero value; both agree for the
    // values their setters write.
    return prefs().getInt(k::sound, 1) == 1;
}
void StorageLocal::set_sound(bool on) {
    prefs().setInt(k::sound, on ? 1 : 0);
}

float StorageLocal::SizeCamera() const {
    return prefs().getFloat(k::sizeCamera, kDefaultSizeCamera);
}
void StorageLocal::setSizeCamera(float size) {
    prefs().setFloat(k::sizeCamera, size);
}

int StorageLocal::BestGold() const {
    return prefs().getInt(k::bestGold, 0);
}
void StorageLocal::setBestGold(int gold) {
    prefs().setInt(k::bestGold, gold);
}

bool StorageLocal::isRated() const {
    return prefs().getInt(k::ratedUs, 0) != 0;
}
void StorageLocal::setisRated(bool rated) {
    prefs().setInt(k::ratedUs, rated ? 1 : 0);
}

int StorageLocal::NumShowRateUs() const {
    return prefs().getInt(k::numShowRateUs, 0);
}
void StorageLocal::setNumShowRateUs(int count) {
    prefs().setInt(k::numShowRateUs, count);
}

bool StorageLocal::CanRated() const {
    return prefs().getInt(k::canRatedUs, 1) == 1;
}
void StorageLocal::setCanRated(bool can) {
    prefs().setInt(k::canRatedUs, can ? 1 : 0);
}

void StorageLocal::setCanRateFollowMap(int map, bool state) {
    // Map 3 is kept under "RateMap_3", so maps do not affect each other.
    prefs().setInt(k::rateMapPrefix + std::to_string(map), state ? 1 : 0);
}
bool StorageLocal::CanRateFollowMap(int map) const {
    // An unset map reads as allowed, the opposite of GetCameraCinematicMap, where an unset map
    // reads as not seen.
    return prefs().getInt(k::rateMapPrefix + std::to_string(map), 1) == 1;
}

void StorageLocal::SetCameraCinematicMap(int IDmap, bool isState) {
    prefs().setInt(k::cameraCinematicPrefix + std::to_string(IDmap), isState ? 1 : 0);
}
bool StorageLocal::GetCameraCinematicMap(int IDMap) const {
    return prefs().getInt(k::cameraCinematicPrefix + std::to_string(IDMap), 0) != 0;
}

void StorageLocal::setCurrentLevel(const std::string& level) {
    prefs().setString(k::currentLevel, level);
}
std::string StorageLocal::GetCurrentLevel() const {
    return prefs().getString(k::currentLevel, "LV0");
}

void StorageLocal::raiseRecord(const char* key, float value) {
    // With 4.2 stored, 3.0 and 4.2 are ignored and 4.5 replaces it. An unset record counts as 0,
    // so a first value of zero or below is not written, and a NaN fails the comparison too.
    if (value > prefs().getFloat(key, 0.0f)) {
        prefs().setFloat(key, value);
    }
}

void StorageLocal::setAirTimeReach(float value) {
    raiseRecord(k::airTimeReach, value);
}
float StorageLocal::getAirTimeReach() const {
    return prefs().getFloat(k::airTimeReach, 0.0f);
}
void StorageLocal::setHeightreach(float value) {
    raiseRecord(k::heightReach, value);
}
float StorageLocal::getHeighreach() const {
    return prefs().getFloat(k::heightReach, 0.0f);
}
void StorageLocal::setDistanceReach(float value) {
    raiseRecord(k::distanceReach, value);
}
float StorageLocal::getDistanceReach() const {
    return prefs().getFloat(k::distanceReach, 0.0f);
}
void StorageLocal::setFracturesReach(float value) {
    raiseRecord(k::fracturesReach, value);
}
float StorageLocal::getFracturesReach() const {
    return prefs().getFloat(k::fracturesReach, 0.0f);
}

std::string StorageLocal::LastDay() const {
    // The default text is "0001-01-01", which differs from any present-day date, so an unset last
    // day does not look like today.
    return prefs().getString(k::lastDay, shortDate(1, 1, 1));
}
void StorageLocal::setLastDay(const std::string& day) {
    prefs().setString(k::lastDay, day);
}
std::string StorageLocal::CurrentDay() const {
    // The default is worked out on each call and not stored, so until setCurrentDay is used the
    // answer follows the device clock.
    return prefs().getString(k::currentDay, today());
}
void StorageLocal::setCurrentDay(const std::string& day) {
    prefs().setString(k::currentDay, day);
}

std::string StorageLocal::shortDate(int year, unsigned month, unsigned day) {
    // A four-digit year needs ten characters and the terminator; snprintf cuts longer text to fit.
    // Zero padding makes text order match date order for years 0 to 9999: (2024, 3, 7) gives
    // "2024-03-07".
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", year, month, day);
    return text;
}

std::string StorageLocal::today() const {
    return DeviceClock::of(engine()).today();
}

}  // namespace game
