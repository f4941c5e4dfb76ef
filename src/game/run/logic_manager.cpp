/*
 * Stores the free-trial flag as an integer preference: 1 means trial, while any other value or a
 * missing key means none.
 */
#include "game/run/logic_manager.hpp"

#include "engine/storage/pref_store.hpp"

namespace game {

bool LogicManager::isFreeTrial() const {
    return engine().prefs().getInt(kFreeTrialKey, 0) == 1;
}

void LogicManager::setisFreeTrial(bool trial) {
    engine().prefs().setInt(kFreeTrialKey, trial ? 1 : 0);
}

}  // namespace game
