#pragma once

#include <vector>

namespace engine {
class PrefStore;
}

namespace game {

class CarsInfoObjectsAble;

// Which vehicle a level plays, from the vehicles' data assets in template order (null entries
// are skipped): the first bought and equipped vehicle that is not free; failing that the first
// free one, which is then marked bought and equipped. -1 when there is neither.
int chooseStartVehicle(const std::vector<const CarsInfoObjectsAble*>& cars,
                       engine::PrefStore& prefs);

// Equips `chosen` and clears the equipped flag of every other vehicle (compared by id).
void equipOnly(const std::vector<const CarsInfoObjectsAble*>& cars,
               const CarsInfoObjectsAble& chosen, engine::PrefStore& prefs);

}  // namespace game
