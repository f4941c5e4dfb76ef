/*
 * Registers a callback that fills the "garage" section of the engine's report from the vehicle and
 * outfit catalogues and the preference store. The ownership and equipped state is read when the
 * callback runs, not when it is registered.
 */
#include "game/garage/garage_report.hpp"

#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/garage/garage_common.hpp"

namespace game {

void registerGarageReport(engine::Engine& engine) {
    // The callback keeps this pointer by value, so the engine must still exist whenever a report
    // is made.
    engine::Engine* e = &engine;
    engine.setReportSection("garage", [e](nlohmann::json& out) {
        // Read from the store only: a report must not create the catalogue loader.
        out = {{"vehicle", nullptr},
               {"outfit", nullptr},
               {"boughtVehicles", nlohmann::json::array()},
               {"boughtOutfits", nlohmann::json::array()}};
        LoadFromResources* loader = LoadFromResources::InstanceIfExist(*e);
        // Without a loader the section keeps its defaults, two nulls and two empty arrays, so its
        // four keys are present either way.
        if (!loader) {
            return;
        }
        engine::PrefStore& prefs = e->prefs();
        for (const auto& car : loader->GetAllCars()) {
            if (car && car->isBuyed(prefs)) {
                out["boughtVehicles"].push_back(car->id);
            }
        }
        for (const auto& skin : loader->GetAllSkins()) {
            if (skin && skin->Isbuyed(prefs)) {
                out["boughtOutfits"].push_back(skin->object_key);
            }
        }
        if (auto car = garage::equippedCar(*e)) {
            out["vehicle"] = car->id;
        }
        if (auto skin = garage::equippedSkin(*e)) {
            out["outfit"] = skin->object_key;
        }
    });
}

}  // namespace game
