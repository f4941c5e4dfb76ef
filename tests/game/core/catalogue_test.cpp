/*
 * Checks how the catalogues of cars, vehicle templates, skins, maps and achievements are read from
 * asset files, looked up and tied to saved flags. The fixture writes a small asset tree to a
 * scratch folder and starts the engine on first use, so a test that needs another file at load
 * time must write it before asking for the engine. Later tests work on bare assets and the
 * preference store, and the last one loads a sample catalogue kept in the source tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_test_support.hpp"
#include "engine/assets/resources.hpp"
#include "engine/scene/type_registry.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/core/storage_local.hpp"

namespace {

using core_test::TempDir;
using game::LoadFromResources;

// Stands in for the car controller of vehicle templates: it names the vehicle's asset.
class CarHolder : public engine::Component {
    // The templates written below name their component type "CarHolder", so this name and theirs
    // have to stay the same.
    RAGDRIVE_TYPE(CarHolder, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b) { b.field("MyCarInfo", &CarHolder::MyCarInfo); }
    engine::AssetRef<game::CarsInfoObjectsAble> MyCarInfo;
};

// Builds a car asset with just its id set; the other fields keep their defaults. The id is pasted
// in unescaped, so it must not hold quotes or backslashes.
std::string car(const std::string& id) {
    return R"({"format": 1, "type": "CarsInfoObjectsAble", "fields": {"id": ")" + id + R"("}})";
}

// Builds a one-object vehicle template whose CarHolder points at a car asset. The asset is given
// as a path below Resources without the extension, such as Car/Carinfo/Tank.
std::string carTemplate(const std::string& name, const std::string& asset) {
    return R"({"format": 1, "objects": [{"name": ")" + name +
           R"(", "components": [{"type": "CarHolder", "fields": {"MyCarInfo": ")" + asset +
           R"("}}]}]})";
}

// Takes any list of pointer-like assets and keeps its order, so comparing the result checks order
// as well as content. A null entry is not allowed.
std::vector<std::string> namesOf(const auto& assets) {
    std::vector<std::string> out;
    for (auto& a : assets) {
        out.push_back(a->name());
    }
    return out;
}

// The tree is uneven on purpose: Jeep has no template, Map0 has nothing but an ID, and Map1 is
// reached both from the map list and from the Fly achievement. The lookup, default and sharing
// tests rely on these gaps and links.
class CatalogueTest : public ::testing::Test {
protected:
    CatalogueTest() {
        // Written out of order on purpose.
        files_.write("Resources/Car/Carinfo/Tank.json", car("tank"));
        files_.write("Resources/Car/Carinfo/Bike.json", car("bike"));
        files_.write("Resources/Car/Carinfo/Jeep.json", car("jeep"));
        files_.write("Resources/Car/CarPrebs/TankCar.json",
                     carTemplate("TankCar", "Car/Carinfo/Tank"));
        files_.write("Resources/Car/CarPrebs/BikeCar.json",
                     carTemplate("BikeCar", "Car/Carinfo/Bike"));
        files_.write(
            "Resources/skins/b.json",
            R"({"format": 1, "type": "PlayerSkinsObjectsAble", "fields": {"object_key": "b"}})");
        files_.write(
            "Resources/skins/a.json",
            R"({"format": 1, "type": "PlayerSkinsObjectsAble", "fields": {"object_key": "a"}})");
        files_.write("Resources/Maps/Missions/M1.json",
                     R"({"format": 1, "type": "MissionOnMapScriptObjectAble", "fields": {
                         "MissionMap": {"MissionVal2": 20}, "ListMissionChild": [{}, {"isCompleted": true}]}})");
        files_.write("Resources/Maps/Map1.json",
                     R"({"format": 1, "type": "MapsInfoScriptObjectAble", "fields": {
                         "IDMAP": "m1", "ID": 1, "MapName": "Hills", "MapMission": "Maps/Missions/M1"}})");
        files_.write("Resources/Maps/Map0.json",
                     R"({"format": 1, "type": "MapsInfoScriptObjectAble", "fields": {"ID": 0}})");
        files_.write("Resources/Achievement/Fly.json",
                     R"({"format": 1, "type": "AchievementScriptObjectable", "fields": {
                         "id": "fly", "_TypeAchievement": "gold_map", "_TypeMission": "AirTime",
                         "_Gold_map": {"_Gold": 5, "MapsBonus": ["Maps/Map1"]},
                         "_AirTimeReach": {"MaxAirTimeReach": 4.5}}})");
        files_.write("Resources/Prefabs/Spark.json",
                     R"({"format": 1, "objects": [{"name": "Spark"}]})");
    }

    // Starts the engine on the first call and returns the same one afterwards. Types are
    // registered before the core starts, and CarHolder is among them because the vehicle templates
    // can't be read without it.
    engine::Engine& engine() {
        if (!engine_) {
            engine_ = std::make_unique<engine::Engine>(core_test::configAt(files_.path()));
            game::registerGameTypes(*engine_);
            engine_->types().add<CarHolder>();
            game::startCore(*engine_);
        }
        return *engine_;
    }

    // Declared before the engine so that it is destroyed after it: the folder stays in place for
    // as long as the engine lives.
    TempDir files_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(CatalogueTest, EveryFolderIsReadInPathOrder) {
    LoadFromResources& l = *LoadFromResources::instance(engine());
    EXPECT_EQ(namesOf(l.ListCars), (std::vector<std::string>{"Bike", "Jeep", "Tank"}));
    EXPECT_EQ(namesOf(l.CarsPrefabs), (std::vector<std::string>{"BikeCar", "TankCar"}));
    EXPECT_EQ(namesOf(l.PlayerSkins), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(namesOf(l.AllMaps), (std::vector<std::string>{"Map0", "Map1"}));
    EXPECT_EQ(namesOf(l.AllAchievement), (std::vector<std::string>{"Fly"}));
    EXPECT_TRUE(engine().failure().empty());
}

TEST_F(CatalogueTest, CataloguesAreLoadedOnceAndShared) {
    LoadFromResources& l = *LoadFromResources::instance(engine());
    auto first = l.ListCars.front();
    // Aaa would sort ahead of Bike, so a second read of the folder would show up both as a fourth
    // car and as a different first one.
    files_.write("Resources/Car/Carinfo/Aaa.json", car("aaa"));
    // A scene change is the moment when the loader could be lost or made again. Afterwards it must
    // be the same object, and the search below must find just one.
    engine().scenes().registerScene("Next", [](engine::Engine&) {});
    engine().scenes().loadScene("Next");
    engine().frame();
    EXPECT_EQ(LoadFromResources::instance(engine()), &l);
    EXPECT_EQ(l.ListCars.size(), 3u);
    EXPECT_EQ(l.ListCars.front(), first);
    EXPECT_EQ(engine().findObjectsOfType<LoadFromResources>().size(), 1u);
}

TEST_F(CatalogueTest, LookupsByNameIndexAndAsset) {
    LoadFromResources& l = *LoadFromResources::instance(engine());
    ASSERT_NE(l.GetCarsByName("Jeep"), nullptr);
    EXPECT_EQ(l.GetCarsByName("Jeep")->id, "jeep");
    EXPECT_EQ(l.GetCarsByName("Nope"), nullptr);
    EXPECT_EQ(l.GetSkinByIndex(1)->object_key, "b");
    // The fixture has two skins, a at 0 and b at 1. Index 2 is the first one past the end, and it
    // gives null just as a negative index does.
    EXPECT_EQ(l.GetSkinByIndex(2), nullptr);
    EXPECT_EQ(l.GetSkinByIndex(-1), nullptr);
    // The car asset is called Tank and its template TankCar; what links them in the data is the
    // template's MyCarInfo path. No template points at Jeep, so that lookup gives null.
    EXPECT_EQ(l.LoadPrefabsCarsByCarsInfo(*l.GetCarsByName("Tank"))->name(), "TankCar");
    EXPECT_EQ(l.LoadPrefabsCarsByCarsInfo(*l.GetCarsByName("Jeep")), nullptr);
}

TEST_F(CatalogueTest, NestedRecordsAndReferencesAreRead) {
    LoadFromResources& l = *LoadFromResources::instance(engine());
    // Path order puts Map0 at 0 and Map1 at 1, so this is the map named Hills.
    const game::MapsInfoScriptObjectAble& hills = *l.AllMaps[1];
    // Has to stop the test when the reference is unset, since the next lines go through it.
    ASSERT_TRUE(hills.MapMission);
    EXPECT_EQ(hills.MapMission->MissionMap.MissionVal2, 20);
    EXPECT_EQ(hills.MapMission->ListMissionChild.size(), 2u);
    EXPECT_TRUE(hills.MapMission->ListMissionChild[1].isCompleted);
    // Map0's file sets no price.
    EXPECT_EQ(l.AllMaps[0]->Prices, 10000) << "absent fields keep their defaults";

    const game::AchievementScriptObjectable& fly = *l.AllAchievement[0];
    EXPECT_EQ(fly._TypeAchievement, game::TypeAchievement::gold_map);
    EXPECT_EQ(fly._TypeMission, game::TypeMission::AirTime);
    ASSERT_EQ(fly._Gold_map.MapsBonus.size(), 1u);
    // Compares addresses, not contents: the achievement's "Maps/Map1" has to lead to the very
    // object in the map list, so a change made through one is seen through the other.
    EXPECT_EQ(fly._Gold_map.MapsBonus[0].get(), &hills) << "one path, one asset";
    EXPECT_FLOAT_EQ(fly._AirTimeReach.MaxAirTimeReach, 4.5f);
}

TEST_F(CatalogueTest, TemplatesOfTheGeneralAndVehicleFoldersAreCopiedByName) {
    auto& p = *game::LoadPrefabsFromResources::instance(engine());
    EXPECT_EQ(namesOf(p.ListGameObjFromResources), (std::vector<std::string>{"Spark"}));
    EXPECT_EQ(namesOf(p.ListCarsFromResources), (std::vector<std::string>{"BikeCar", "TankCar"}));
    // The lookup takes the template's name, but the object it returns is a copy whose name ends in
    // "(Clone)". Code that later searches for it by name has to allow for that.
    engine::GameObject* spark = p.GetObjFromResourcesByName("Spark");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->name(), "Spark(Clone)");
    EXPECT_NE(p.GetCarFromResourcesByName("TankCar"), nullptr);
    // Spark exists, but in the general folder; the two lists are searched separately.
    EXPECT_EQ(p.GetCarFromResourcesByName("Spark"), nullptr);
}

TEST_F(CatalogueTest, ABrokenCatalogueFileStopsTheRunWithItsName) {
    // price is a number, so the text "cheap" can't be read into it. The file is written before the
    // first engine() call, because the catalogues are read once.
    files_.write("Resources/skins/c.json", R"({"format": 1, "type": "PlayerSkinsObjectsAble",
                                               "fields": {"price": "cheap"}})");
    LoadFromResources::instance(engine());
    // The failure text has to contain the file's path, so that whoever edits the data can tell
    // which file to mend.
    EXPECT_NE(engine().failure().find("Resources/skins/c.json"), std::string::npos)
        << engine().failure();
}

// An asset file that leaves a field out gets these values, so changing a default also changes each
// asset that relies on it.
TEST(CatalogueDefaults, NewAssetsHoldTheirDefaults) {
    game::CarsInfoObjectsAble car;
    EXPECT_EQ(car.VType, game::VehicleType::None);
    EXPECT_FLOAT_EQ(car.timeCownDownSpecialSkill, 5.0f);
    EXPECT_FLOAT_EQ(car.MaxFwdSpeed, -5000.0f);
    EXPECT_FLOAT_EQ(car.DecelerationRate, -5000.0f);
    EXPECT_FLOAT_EQ(car.MaxMotorForce, 10000.0f);
    EXPECT_FLOAT_EQ(car.theAbilityToBreak, 500.0f);
    EXPECT_EQ(car.NumberBullet, 2);
    EXPECT_TRUE(car.usemotor);
    EXPECT_EQ(car.OffsetCam, (engine::Vec2{8.5f, 5.0f}));
    EXPECT_EQ(game::PlayerSkinsObjectsAble{}.price, 1);
    EXPECT_EQ(game::MapsInfoScriptObjectAble{}.Prices, 10000);
    game::LevelGoal goal;
    EXPECT_FLOAT_EQ(goal.goalReward, 1.0f);
    EXPECT_EQ(goal.progress, game::GoalProgress::failed);
}

// The keys are spelled out here because they are what a player's saved data is stored under:
// renaming one would make earlier purchases and choices read as never written. Cars, maps and
// achievements put a prefix before their id, while skins put a suffix after their key.
TEST(CatalogueFlags, PersistedFlagsUseTheirKeysAndDefaults) {
    engine::Engine e;
    engine::PrefStore& p = e.prefs();
    game::CarsInfoObjectsAble car;
    car.id = "jeep";
    EXPECT_FALSE(car.isBuyed(p));
    EXPECT_TRUE(car.Equiped(p)) << "a vehicle never written reads as equipped";
    car.setisBuyed(p, true);
    car.setEquiped(p, false);
    // Reading with -1 as the fallback tells a flag stored as 0 from one that was never stored.
    EXPECT_EQ(p.getInt("Car_isBuyedjeep", -1), 1);
    EXPECT_EQ(p.getInt("Car_Equipjeep", -1), 0);
    game::CarsInfoObjectsAble bare;
    // With no id set, the key is the bare prefix, so two cars without ids would share one flag.
    bare.setisBuyed(p, true);
    EXPECT_EQ(p.getInt("Car_isBuyed", -1), 1);

    game::PlayerSkinsObjectsAble skin;
    skin.object_key = "spider";
    EXPECT_FALSE(skin.Equiped(p)) << "a skin never written is not equipped";
    skin.setIsbuyed(p, true);
    EXPECT_EQ(p.getInt("spiderIsBuyed", -1), 1);
    skin.setEquiped(p, true);
    EXPECT_EQ(p.getInt("spiderEquiped", -1), 1);

    game::MapsInfoScriptObjectAble map;
    map.MapName = "Hills";
    map.IDMAP = "m1";
    EXPECT_FALSE(map.IsBuyed(p));
    map.setIsBuyed(p, true);
    // The key joins the display name and the id, so changing either of them loses the stored
    // purchase.
    EXPECT_EQ(p.getInt("Maps_Hills_m1", -1), 1);

    game::AchievementScriptObjectable a;
    a.id = "fly";
    a.setIsEndMission(p, true);
    a.setIsGivedGift(p, true);
    EXPECT_EQ(p.getInt("Achievement_isEndMissionfly", -1), 1);
    EXPECT_EQ(p.getInt("Achievement_IsGivedGiftfly", -1), 1);
}

TEST(CatalogueTargets, StoredBestsRiseThroughTheLocalStorage) {
    engine::Engine e;
    game::startCore(e);
    game::StorageLocal& s = *game::StorageLocal::instance(e);
    game::HeightReach h;
    h.setCurentHeightReach(s, 7);
    // The lower value must not replace the 7 stored before it; the best can rise but not fall.
    h.setCurentHeightReach(s, 5);
    EXPECT_FLOAT_EQ(h.CurentHeightReach(s), 7.0f);
    EXPECT_FLOAT_EQ(e.prefs().getFloat("HeightReach"), 7.0f);
}

// A small sample catalogue of every kind, as the game data would hold it.
TEST(SampleCatalogues, LoadWithoutErrors) {
    engine::Engine e(
        core_test::configAt(std::filesystem::path(RAGDRIVE_SOURCE_DIR) / "tests/game/core/data"));
    game::registerGameTypes(e);
    game::startCore(e);
    LoadFromResources& l = *LoadFromResources::instance(e);
    // Nothing uses the result. The call makes the templates load too, so that an error in them
    // reaches the failure check below.
    game::LoadPrefabsFromResources::instance(e);
    EXPECT_TRUE(e.failure().empty()) << e.failure();
    // A clean failure text alone would also fit a run that read nothing, so each list must hold
    // something.
    EXPECT_FALSE(l.ListCars.empty());
    EXPECT_FALSE(l.AllMaps.empty());
    EXPECT_FALSE(l.PlayerSkins.empty());
    EXPECT_FALSE(l.AllAchievement.empty());
    ASSERT_TRUE(l.AllMaps.front()->MapMission);
    EXPECT_EQ(l.AllMaps.front()->MapMission->MissionMap.MissionVal3, 300);
}

}  // namespace
