/*
 * Settles which car is owned and equipped through flags each car reads from and writes to the
 * PrefStore. The start choice takes two passes, paid cars before free ones.
 */
#include "game/vehicles/vehicle_catalogue.hpp"

#include "engine/base/log.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/core/cars_info_objects_able.hpp"

namespace game {

int chooseStartVehicle(const std::vector<const CarsInfoObjectsAble*>& cars,
                       engine::PrefStore& prefs) {
    for (size_t i = 0; i < cars.size(); ++i) {
        const CarsInfoObjectsAble* car = cars[i];
        if (!car || car->isFree || !car->isBuyed(prefs)) {
            continue;
        }
        if (car->Equiped(prefs)) {
            return static_cast<int>(i);
        }
        engine::log::info("mua roi ko equip");
    }
    for (size_t i = 0; i < cars.size(); ++i) {
        const CarsInfoObjectsAble* car = cars[i];
        // Reached only when no owned paid car is equipped, so an owned but unequipped one still
        // loses to a free car.
        if (car && car->isFree) {
            car->setisBuyed(prefs, true);
            car->setEquiped(prefs, true);
            return static_cast<int>(i);
        }
    }
    return -1;
}

void equipOnly(const std::vector<const CarsInfoObjectsAble*>& cars,
               const CarsInfoObjectsAble& chosen, engine::PrefStore& prefs) {
    // If no entry shares the id of `chosen`, every listed car ends up unequipped.
    for (const CarsInfoObjectsAble* car : cars) {
        if (car) {
            car->setEquiped(prefs, car->id == chosen.id);
        }
    }
}

}  // namespace game
