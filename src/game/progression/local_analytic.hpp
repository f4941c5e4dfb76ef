#pragma once

#include <string>

#include "game/core/local_singleton.hpp"

namespace game {

// Local usage counters: launches in total and on the current day, the days played, and the
// play time in total and today. Kept in the store only; nothing is sent anywhere. One lives
// from the application's start (see startProgression).
class LocalAnalytic final : public LocalSingleton<LocalAnalytic> {
    RAGDRIVE_TYPE(LocalAnalytic, LocalSingleton<LocalAnalytic>)

public:
    static constexpr const char* LOG_APP_NUMBER_KEY = "PELNOR_LOG_APP_NUMBER_KEY";
    static constexpr const char* LOG_APP_DAY_KEY = "PELNOR_LOG_APP_DAY_KEY";
    static constexpr const char* LAST_DAY_KEY = "PELNOR_LAST_DAY_KEY";
    static constexpr const char* LOG_APP_NUMBER_IN_DAY_KEY = "PELNOR_LOG_APP_NUMBER_IN_DAY_KEY";
    static constexpr const char* APP_TIME_KEY = "PELNOR_APP_TIME_KEY";
    static constexpr const char* APP_TIME_IN_DAY_KEY = "PELNOR_APP_TIME_IN_DAY_KEY";

    void InitInAwake() override;
    void update() override;

    int logAppNumber() const;
    void setlogAppNumber(int v);
    int logAppDay() const;
    void setlogAppDay(int v);
    std::string LastDayValue() const;
    void setLastDayValue(const std::string& v);
    int logAppNumberInDay() const;
    void setlogAppNumberInDay(int v);
    float timeInGame() const;
    float timeInGameToDay() const;

    std::string NowDayToString() const;
    bool IsFirstPlayInDay() const { return logAppNumberInDay() == 1; }

    // Adds `seconds` of play to both times. The sums are kept in double precision and only
    // stored as floats: float sums of frame times stop growing after some days of play.
    void addPlayTime(double seconds);

private:
    double timeInGame_ = 0.0;
    double timeInGameToDay_ = 0.0;
};

}  // namespace game
