/*
 * Checks the settings, progress and records that StorageLocal keeps in the engine's PrefStore.
 * Most tests either set a value through StorageLocal and look at the raw key in engine_.prefs(),
 * or plant a raw value there and read it back through a getter, so the key names are pinned as
 * well as the behaviour. The last test runs two engines in turn on one file to show that values
 * outlive the engine that wrote them.
 */
#include <gtest/gtest.h>

#include "core_test_support.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/core/storage_local.hpp"

namespace {

using core_test::CoreTest;
using game::StorageLocal;

class StorageLocalTest : public CoreTest {
protected:
    // Dereferences the instance unchecked, so the fixture's engine must already hold a
    // StorageLocal when a test body starts.
    StorageLocal& storage() { return *StorageLocal::instance(engine_); }
};

TEST_F(StorageLocalTest, FirstStartReadsEveryDefaultAndWritesNothing) {
    StorageLocal& s = storage();
    EXPECT_TRUE(s._sound());
    EXPECT_FLOAT_EQ(s.SizeCamera(), 9.0f);
    EXPECT_EQ(s.BestGold(), 0);
    EXPECT_FALSE(s.isRated());
    EXPECT_EQ(s.NumShowRateUs(), 0);
    EXPECT_TRUE(s.CanRated());
    // The two flags per map have opposite defaults, so both are read for ids 0 to 21.
    for (int map = 0; map < 22; ++map) {
        EXPECT_TRUE(s.CanRateFollowMap(map)) << map;
        EXPECT_FALSE(s.GetCameraCinematicMap(map)) << map;
    }
    EXPECT_EQ(s.GetCurrentLevel(), "LV0");
    EXPECT_EQ(s.getAirTimeReach(), 0.0f);
    EXPECT_EQ(s.getHeighreach(), 0.0f);
    EXPECT_EQ(s.getDistanceReach(), 0.0f);
    EXPECT_EQ(s.getFracturesReach(), 0.0f);
    EXPECT_EQ(s.LastDay(), "0001-01-01");
    // With no stored day the getter falls back to today's date, while LastDay falls back to a
    // fixed early one.
    EXPECT_EQ(s.CurrentDay(), s.today());
    // Getters must not write their defaults back: after all the reads above the store still has no
    // key.
    EXPECT_TRUE(engine_.prefs().all().empty());
}

TEST_F(StorageLocalTest, BooleansAreStoredAsOneAndZero) {
    StorageLocal& s = storage();
    s.set_sound(false);
    s.setCanRateFollowMap(3, false);
    s.SetCameraCinematicMap(4, true);
    s.setisRated(true);
    s.setCanRated(false);
    engine::PrefStore& p = engine_.prefs();
    // The fallback of -1 is neither stored form, so a key that is missing or spelled differently
    // fails here instead of passing as 0.
    EXPECT_EQ(p.getInt("sound-", -1), 0);
    EXPECT_EQ(p.getInt("RateMap_3", -1), 0);
    EXPECT_EQ(p.getInt("CameraCenimatic_4", -1), 1);
    EXPECT_EQ(p.getInt("RatedUs", -1), 1);
    EXPECT_EQ(p.getInt("CanRatedUs", -1), 0);
    EXPECT_FALSE(s._sound());
    EXPECT_FALSE(s.CanRateFollowMap(3));
    // Map 2 was not touched, which shows that the flag belongs to one map.
    EXPECT_TRUE(s.CanRateFollowMap(2));
    EXPECT_TRUE(s.GetCameraCinematicMap(4));
}

TEST_F(StorageLocalTest, TrueMeansExactlyOneWhereTheDefaultIsOne) {
    engine_.prefs().setInt("sound-", 2);
    engine_.prefs().setInt("RatedUs", 2);
    EXPECT_FALSE(storage()._sound());
    EXPECT_TRUE(storage().isRated());
}

TEST_F(StorageLocalTest, RecordsOnlyGrow) {
    struct Case {
        float stored;
        float offered;
        float kept;
    };
    using Set = void (StorageLocal::*)(float);
    using Get = float (StorageLocal::*)() const;
    struct Record {
        Set set;
        Get get;
        const char* key;
    };
    for (const Record& r :
         {Record{&StorageLocal::setAirTimeReach, &StorageLocal::getAirTimeReach, "AirTimeReach"},
          Record{&StorageLocal::setHeightreach, &StorageLocal::getHeighreach, "HeightReach"},
          Record{&StorageLocal::setDistanceReach, &StorageLocal::getDistanceReach, "DistanceReach"},
          Record{&StorageLocal::setFracturesReach, &StorageLocal::getFracturesReach,
                 "FracturesReach"}}) {
        // Lower and equal offers leave the record alone, 7.5 replaces 7, and -1 cannot pull an
        // empty record of 0 down.
        for (const Case& c : {Case{7, 5, 7}, Case{7, 7, 7}, Case{7, 7.5f, 7.5f}, Case{0, -1, 0}}) {
            // Written past the setter, which refuses to lower a record: the third case leaves 7.5
            // and the fourth has to start from 0.
            engine_.prefs().setFloat(r.key, c.stored);
            (storage().*r.set)(c.offered);
            EXPECT_EQ((storage().*r.get)(), c.kept) << r.key << " " << c.stored << " " << c.offered;
        }
    }
}

TEST_F(StorageLocalTest, WronglyTypedValuesReadAsTheDefault) {
    engine_.prefs().setString("SizeCamera", "big");
    engine_.prefs().setFloat("CurrentLevel", 3.0f);
    EXPECT_FLOAT_EQ(storage().SizeCamera(), 9.0f);
    EXPECT_EQ(storage().GetCurrentLevel(), "LV0");
}

TEST(StorageLocalFile, AStoreReopenedKeepsEveryKey) {
    core_test::TempDir dir;
    auto file = dir.path() / "prefs.db";
    {
        // This engine lives only inside the block, so it is destroyed before the second one opens
        // the same file.
        engine::Engine e(core_test::configAt(RAGDRIVE_ASSET_DIR, file));
        game::startCore(e);
        StorageLocal& s = *StorageLocal::instance(e);
        // Each value set here differs from its default, so a lost key cannot pass unnoticed after
        // the restart.
        s.set_sound(false);
        s.setSizeCamera(12.5f);
        s.setBestGold(4321);
        s.setisRated(true);
        s.setNumShowRateUs(3);
        s.setCanRated(false);
        s.setCanRateFollowMap(7, false);
        s.SetCameraCinematicMap(8, true);
        s.setCurrentLevel("LV12");
        s.setAirTimeReach(3.5f);
        s.setHeightreach(40.25f);
        s.setDistanceReach(812.0f);
        s.setFracturesReach(9.0f);
        s.setLastDay("2026-12-01");
        s.setCurrentDay("2026-12-23");
    }
    engine::Engine e(core_test::configAt(RAGDRIVE_ASSET_DIR, file));
    game::startCore(e);
    StorageLocal& s = *StorageLocal::instance(e);
    EXPECT_FALSE(s._sound());
    EXPECT_FLOAT_EQ(s.SizeCamera(), 12.5f);
    EXPECT_EQ(s.BestGold(), 4321);
    EXPECT_TRUE(s.isRated());
    EXPECT_EQ(s.NumShowRateUs(), 3);
    EXPECT_FALSE(s.CanRated());
    EXPECT_FALSE(s.CanRateFollowMap(7));
    EXPECT_TRUE(s.GetCameraCinematicMap(8));
    EXPECT_EQ(s.GetCurrentLevel(), "LV12");
    EXPECT_FLOAT_EQ(s.getAirTimeReach(), 3.5f);
    EXPECT_FLOAT_EQ(s.getHeighreach(), 40.25f);
    EXPECT_FLOAT_EQ(s.getDistanceReach(), 812.0f);
    EXPECT_FLOAT_EQ(s.getFracturesReach(), 9.0f);
    EXPECT_EQ(s.LastDay(), "2026-12-01");
    EXPECT_EQ(s.CurrentDay(), "2026-12-23");
    // Fifteen setters ran, so fifteen keys are expected; a larger number would mean that start-up
    // or a getter stored something of its own.
    EXPECT_EQ(e.prefs().all().size(), 15u);
}

}  // namespace
