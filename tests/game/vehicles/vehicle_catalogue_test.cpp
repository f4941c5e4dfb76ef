/*
 * Checks which vehicle a player starts with and how equipping one affects the others.
 * chooseStartVehicle takes the catalogue in order and answers with an index, or -1 when there is
 * nothing to play, and it works from bought and equipped flags kept in the store under a prefix
 * plus the vehicle's id. Each case builds its own engine, so flags written by one cannot reach the
 * next.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/core/cars_info_objects_able.hpp"
#include "game/vehicles/vehicle_catalogue.hpp"

namespace {

using game::CarsInfoObjectsAble;

std::shared_ptr<CarsInfoObjectsAble> car(const char* id, bool isFree) {
    auto c = std::make_shared<CarsInfoObjectsAble>();
    c->id = id;
    c->isFree = isFree;
    return c;
}

// Four entries with free ones at index 1 and 3. The shared pointers in owned keep the entries
// alive for the raw pointers in cars, and both lists have the same order, so an expected index
// fits either.
struct Catalogue {
    Catalogue() {
        owned = {car("Jeep", false), car("Standart", true), car("Sport", false), car("Bike", true)};
        for (auto& c : owned) {
            cars.push_back(c.get());
        }
    }
    std::vector<std::shared_ptr<CarsInfoObjectsAble>> owned;
    std::vector<const CarsInfoObjectsAble*> cars;
};

TEST(VehicleCatalogue, FreshStoreBuysAndEquipsTheFirstFreeVehicle) {
    engine::Engine e;
    Catalogue cat;
    EXPECT_EQ(game::chooseStartVehicle(cat.cars, e.prefs()), 1);
    EXPECT_EQ(e.prefs().getInt("Car_isBuyedStandart", 0), 1);
    EXPECT_EQ(e.prefs().getInt("Car_EquipStandart", 0), 1);
    EXPECT_FALSE(e.prefs().hasKey("Car_isBuyedBike")) << "only the chosen one is written";
    EXPECT_FALSE(cat.owned[0]->isBuyed(e.prefs()));
    EXPECT_TRUE(cat.owned[0]->Equiped(e.prefs())) << "equipped reads true until written";
}

TEST(VehicleCatalogue, BoughtEquippedVehicleWinsInTemplateOrder) {
    struct Case {
        const char* what;
        bool jeepBought, jeepEquipped, sportBought;
        int expected;
    };
    // Sport's equipped flag is never written and so reads true. In the second row Jeep is bought
    // but not equipped, which leaves Sport at index 2. In the last two rows no vehicle is both
    // bought and equipped, so the first free one, Standart at index 1, is taken.
    const Case cases[] = {
        {"earlier bought vehicle wins", true, true, true, 0},
        {"bought but unequipped is skipped", true, false, true, 2},
        {"no bought vehicle falls back to free", false, true, false, 1},
        {"bought unequipped only: free", true, false, false, 1},
    };
    for (const Case& c : cases) {
        engine::Engine e;
        Catalogue cat;
        cat.owned[0]->setisBuyed(e.prefs(), c.jeepBought);
        cat.owned[0]->setEquiped(e.prefs(), c.jeepEquipped);
        cat.owned[2]->setisBuyed(e.prefs(), c.sportBought);
        EXPECT_EQ(game::chooseStartVehicle(cat.cars, e.prefs()), c.expected) << c.what;
    }
}

TEST(VehicleCatalogue, NoVehicleToPlay) {
    engine::Engine e;
    std::vector<const CarsInfoObjectsAble*> none;
    EXPECT_EQ(game::chooseStartVehicle(none, e.prefs()), -1);
    auto paid = car("Jeep", false);
    // The null entry must be stepped over, and a paid vehicle that was not bought is no fallback,
    // so the answer is again -1.
    std::vector<const CarsInfoObjectsAble*> onlyPaid{nullptr, paid.get()};
    EXPECT_EQ(game::chooseStartVehicle(onlyPaid, e.prefs()), -1);
}

TEST(VehicleCatalogue, EquipOnlyClearsTheOthersById) {
    engine::Engine e;
    Catalogue cat;
    auto twin = car("Sport", false);  // same id: shares the flags
    // The twin is not in the list itself. Matching by address would clear Sport's flag along with
    // the others, while matching by id keeps it set.
    game::equipOnly(cat.cars, *twin, e.prefs());
    EXPECT_TRUE(cat.owned[2]->Equiped(e.prefs()));
    EXPECT_TRUE(twin->Equiped(e.prefs()));
    EXPECT_FALSE(cat.owned[0]->Equiped(e.prefs()));
    EXPECT_FALSE(cat.owned[1]->Equiped(e.prefs()));
}

TEST(VehicleCatalogue, EmptyIdUsesTheBareKeys) {
    engine::Engine e;
    auto plain = car("", true);
    std::vector<const CarsInfoObjectsAble*> cars{plain.get()};
    EXPECT_EQ(game::chooseStartVehicle(cars, e.prefs()), 0);
    EXPECT_EQ(e.prefs().getInt("Car_isBuyed", 0), 1);
    EXPECT_EQ(e.prefs().getInt("Car_Equip", 0), 1);
}

}  // namespace
