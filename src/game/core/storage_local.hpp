#pragma once

#include <string>

#include "engine/storage/pref_store.hpp"
#include "game/core/singlenton_component.hpp"

namespace game {

// The general keys of the preference store behind named properties. Holds nothing itself:
// every read and write goes to the store at once, and a missing (or wrongly typed) key reads
// as its default without writing anything. Booleans are stored as 1 and 0. A property `P` is
// read with `P()` and written with `setP(...)`.
class StorageLocal final : public SinglentonComponent<StorageLocal> {
    RAGDRIVE_TYPE(StorageLocal, SinglentonComponent<StorageLocal>)

public:
    bool _sound() const;
    void set_sound(bool on);

    // The drive's framing: 9 m half height shows the car at about 120 px in a 720 px view
    // with the ramp and the wall ahead.
    static constexpr float kDefaultSizeCamera = 9.0f;
    float SizeCamera() const;
    void setSizeCamera(float size);

    int BestGold() const;
    void setBestGold(int gold);

    bool isRated() const;
    void setisRated(bool rated);

    int NumShowRateUs() const;
    void setNumShowRateUs(int count);

    bool CanRated() const;
    void setCanRated(bool can);

    // Whether the rate-us prompt may still follow the level with build index `map`.
    void setCanRateFollowMap(int map, bool state);
    bool CanRateFollowMap(int map) const;

    // Whether the preview of the level with build index `IDMap` has been seen.
    void SetCameraCinematicMap(int IDmap, bool isState);
    bool GetCameraCinematicMap(int IDMap) const;

    // The scene the loading screen opens next.
    void setCurrentLevel(const std::string& level);
    std::string GetCurrentLevel() const;

    // Bests: a value is written only when it beats the stored one.
    void setAirTimeReach(float value);
    float getAirTimeReach() const;
    void setHeightreach(float value);
    float getHeighreach() const;
    void setDistanceReach(float value);
    float getDistanceReach() const;
    void setFracturesReach(float value);
    float getFracturesReach() const;

    std::string LastDay() const;
    void setLastDay(const std::string& day);
    std::string CurrentDay() const;
    void setCurrentDay(const std::string& day);

    // Short date text ("YYYY-MM-DD") of today and of the earliest date, the defaults of the
    // two day keys.
    static std::string shortDate(int year, unsigned month, unsigned day);
    // Today on the device clock.
    std::string today() const;

private:
    engine::PrefStore& prefs() const;
    void raiseRecord(const char* key, float value);
};

// Keys of the general preference store.
namespace storage_keys {
inline constexpr const char* sound = "sound-";
inline constexpr const char* sizeCamera = "SizeCamera";
inline constexpr const char* bestGold = "BestGold";
inline constexpr const char* ratedUs = "RatedUs";
inline constexpr const char* numShowRateUs = "NumShowRateUs";
inline constexpr const char* canRatedUs = "CanRatedUs";
inline constexpr const char* rateMapPrefix = "RateMap_";
inline constexpr const char* cameraCinematicPrefix = "CameraCenimatic_";
inline constexpr const char* currentLevel = "CurrentLevel";
inline constexpr const char* airTimeReach = "AirTimeReach";
inline constexpr const char* heightReach = "HeightReach";
inline constexpr const char* distanceReach = "DistanceReach";
inline constexpr const char* fracturesReach = "FracturesReach";
inline constexpr const char* lastDay = "LastDay";
inline constexpr const char* currentDay = "CurrentDay";
inline constexpr const char* money = "money";
inline constexpr const char* lang = "lang";
}  // namespace storage_keys

}  // namespace game
