/*
 * Checks which vehicle and stickman a level starts with, given what the preference store says is
 * bought and equipped. Each test writes its preferences first and then opens a small LV0 built in
 * code, because the choice is made while that scene starts. The outcome is read back from the game
 * manager and from the store, which the choice also updates.
 */
#include <gtest/gtest.h>

#include "engine/assets/resources.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/run/level_manager.hpp"
#include "game/run/run_test_support.hpp"

namespace {

// LevelManager over the shipped catalogue and templates (template order: MotorBike, SportCar,
// Standart, Tank; only Standart is free).
class LevelManagerTest : public run_test::RunTest {
protected:
    // Registers an LV0 holding just the two managers and loads it. The two frames let the managers
    // start and set up the run before a test reads it.
    void openLevelWithManager() {
        engine_.scenes().registerScene("LV0", [](engine::Engine& e) {
            e.createObject("GameManager").addComponent<game::GameManager>();
            auto& lm = e.createObject("LevelManager").addComponent<game::LevelManager>();
            lm.PlayerPrefab = engine::AssetRef<engine::Prefab>(
                e.resources().load<engine::Prefab>("Prefabs/Stickman"));
            lm.PlayerPrefabMotor = engine::AssetRef<engine::Prefab>(
                e.resources().load<engine::Prefab>("Prefabs/StickmanMotor"));
            lm.ArrowPrefab = engine::AssetRef<engine::Prefab>(
                e.resources().load<engine::Prefab>("Prefabs/Arrow"));
        });
        engine_.scenes().loadScene("LV0");
        frames(2);
    }
    // Gives an empty string when there is no car, so a comparison fails instead of dereferencing
    // null.
    std::string carId() {
        auto info = gm().carInfo();
        return info ? info->id : std::string();
    }
    std::string cloneOf(const char* prefab) {
        auto p = engine_.resources().load<engine::Prefab>(prefab);
        return p->root().name.value_or("") + "(Clone)";
    }
};

TEST_F(LevelManagerTest, FreshStoreDrivesTheFreeVehicleAndMarksItBoughtAndEquipped) {
    openLevelWithManager();
    EXPECT_EQ(carId(), "standart");
    // The fallback is 0, so reading 1 proves the flag was written.
    EXPECT_EQ(engine_.prefs().getInt("Car_isBuyedstandart", 0), 1);
    EXPECT_EQ(engine_.prefs().getInt("Car_Equipstandart", 0), 1);
    ASSERT_TRUE(gm().Player);
    EXPECT_EQ(gm().Player->name(), cloneOf("Prefabs/Stickman"));
    ASSERT_TRUE(gm().Arrow);
    EXPECT_FALSE(gm().Arrow->activeSelf());  // set-up hides the arrow
    EXPECT_EQ(gm().gameState(), game::GameState::before_gameplay);
}

TEST_F(LevelManagerTest, TheEarliestBoughtVehicleWinsWhileEquipFlagsKeepTheirDefault) {
    // Written in the opposite order to the templates, so the motorbike's win comes from template
    // order. Neither equip flag is set, and an unset flag counts as equipped.
    engine_.prefs().setInt("Car_isBuyedsportcar", 1);
    engine_.prefs().setInt("Car_isBuyedmotorbike", 1);
    openLevelWithManager();
    EXPECT_EQ(carId(), "motorbike");
    ASSERT_TRUE(gm().Player);
    EXPECT_EQ(gm().Player->name(), cloneOf("Prefabs/StickmanMotor"));
}

TEST_F(LevelManagerTest, ABoughtButUnequippedVehicleIsSkipped) {
    // Capture has to begin before the scene opens, since the message is logged during set-up.
    run_test::LogCapture log;
    engine_.prefs().setInt("Car_isBuyedmotorbike", 1);
    // An explicit 0 differs from an unset flag: the motorbike is passed over and the search ends
    // at the free vehicle.
    engine_.prefs().setInt("Car_Equipmotorbike", 0);
    openLevelWithManager();
    EXPECT_TRUE(log.contains("mua roi ko equip"));
    EXPECT_EQ(carId(), "standart");
}

TEST_F(LevelManagerTest, EquippingAnotherVehicleReplacesVehicleAndStickman) {
    openLevelWithManager();
    // Kept for comparing addresses only; the object may be gone after SetUpCars.
    engine::GameObject* oldCar = gm().Car.get();
    auto* lm = game::LevelManager::Instance(engine_);
    ASSERT_NE(lm, nullptr);
    auto tank = engine_.resources().load<game::CarsInfoObjectsAble>("Car/Carinfo/Tank");
    lm->SetUpCars(*tank);
    frames(1);
    EXPECT_EQ(carId(), "tank");
    EXPECT_NE(gm().Car.get(), oldCar);
    // The fallback is the opposite of the expected value here and in the next check, so a missing
    // key would fail both.
    EXPECT_EQ(engine_.prefs().getInt("Car_Equipstandart", 1), 0);
    EXPECT_EQ(engine_.prefs().getInt("Car_Equiptank", 0), 1);
}

}  // namespace
