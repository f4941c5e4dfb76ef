/*
 * Counts launches and play time, with the preference store holding each value. InitInAwake does
 * the launch bookkeeping once, then update feeds each frame's delta time to addPlayTime. The two
 * running sums live in members, loaded from the store at startup, while the getters read the store
 * directly.
 */
#include "game/progression/local_analytic.hpp"

#include "engine/base/log.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/platform/device_clock.hpp"

namespace game {

// The total launch count goes up on each start. On a changed day the daily count drops to 0 before
// the shared increment at the end, so the first launch of a day stores 1, which IsFirstPlayInDay
// tests for, and the next stores 2.
void LocalAnalytic::InitInAwake() {
    setlogAppNumber(logAppNumber() + 1);
    const std::string today = NowDayToString();
    engine::log::info("Day string: " + today);
    timeInGame_ = timeInGame();
    timeInGameToDay_ = timeInGameToDay();
    // A store with no saved day reads back "lastDay", so a first launch also takes this branch.
    if (LastDayValue() != today) {
        setLastDayValue(today);
        setlogAppDay(logAppDay() + 1);
        setlogAppNumberInDay(0);
        timeInGameToDay_ = 0.0;
        engine().prefs().setFloat(APP_TIME_IN_DAY_KEY, 0.0f);
    }
    setlogAppNumberInDay(logAppNumberInDay() + 1);
}

void LocalAnalytic::update() {
    addPlayTime(engine().time().deltaTime());
}

void LocalAnalytic::addPlayTime(double seconds) {
    timeInGame_ += seconds;
    timeInGameToDay_ += seconds;
    engine().prefs().setFloat(APP_TIME_KEY, static_cast<float>(timeInGame_));
    engine().prefs().setFloat(APP_TIME_IN_DAY_KEY, static_cast<float>(timeInGameToDay_));
}

int LocalAnalytic::logAppNumber() const {
    return engine().prefs().getInt(LOG_APP_NUMBER_KEY, 0);
}
void LocalAnalytic::setlogAppNumber(int v) {
    engine().prefs().setInt(LOG_APP_NUMBER_KEY, v);
}
int LocalAnalytic::logAppDay() const {
    return engine().prefs().getInt(LOG_APP_DAY_KEY, 0);
}
void LocalAnalytic::setlogAppDay(int v) {
    engine().prefs().setInt(LOG_APP_DAY_KEY, v);
}
std::string LocalAnalytic::LastDayValue() const {
    return engine().prefs().getString(LAST_DAY_KEY, "lastDay");
}
void LocalAnalytic::setLastDayValue(const std::string& v) {
    engine().prefs().setString(LAST_DAY_KEY, v);
}
int LocalAnalytic::logAppNumberInDay() const {
    return engine().prefs().getInt(LOG_APP_NUMBER_IN_DAY_KEY, 0);
}
void LocalAnalytic::setlogAppNumberInDay(int v) {
    engine().prefs().setInt(LOG_APP_NUMBER_IN_DAY_KEY, v);
}
float LocalAnalytic::timeInGame() const {
    return engine().prefs().getFloat(APP_TIME_KEY, 0.0f);
}
float LocalAnalytic::timeInGameToDay() const {
    return engine().prefs().getFloat(APP_TIME_IN_DAY_KEY, 0.0f);
}

std::string LocalAnalytic::NowDayToString() const {
    return DeviceClock::of(engine()).today();
}

}  // namespace game
