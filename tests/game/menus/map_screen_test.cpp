/*
 * Opens the map selection scene, selects maps by posted events or a tile press, and reads the
 * outcome from label texts, active flags and the tile outline. The fixture keeps a pointer to the
 * info panel and hands it to each event it posts, with a shipped map or a locked one built in the
 * test. Which buttons appear depends on the map, its bought state and the stored flag for a ready
 * video, so the tests set that flag before they select. The last test has its own fixture, because
 * it must change the time scale before the scene opens.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/ui_image.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/core/maps_info_script_object_able.hpp"
#include "game/menus/bg_select_maps_info.hpp"
#include "game/menus/menu_test_support.hpp"
#include "game/menus/ui_btn_select_map.hpp"

namespace {

using MapPtr = std::shared_ptr<const game::MapsInfoScriptObjectAble>;

class MapScreenTest : public menu_test::MenuTest {
protected:
    void SetUp() override {
        open("SelectMap");
        panel_ = named("BGSelectMapsInfo")->getComponent<game::BGSelectMapsInfo>();
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use
        // panel_ without checking it again.
        ASSERT_NE(panel_, nullptr);
    }
    // Searches by ID rather than taking the first entry, so neither the order of the list nor a
    // null entry in it matters. The result is null when no map has ID 0, which the caller asserts
    // against.
    MapPtr shippedFirstMap() {
        for (const MapPtr& m : game::LoadFromResources::instance(engine_)->GetAllMaps()) {
            if (m && m->ID == 0) {
                return m;
            }
        }
        return nullptr;
    }
    // Builds a new record on each call instead of changing a shipped one. Its values are easy to
    // recognise in the labels: ID 6 shows as level 7, and the price 12345 shows as "12,345".
    static MapPtr lockedMap() {
        auto m = std::make_shared<game::MapsInfoScriptObjectAble>();
        m->IDMAP = "test_locked";
        m->ID = 6;
        m->MapName = "Locked";
        m->IsFree = false;
        m->Prices = 12345;
        return m;
    }
    void select(const MapPtr& map) {
        game::PostEvent(*panel_, game::EventID::OnBtnSelectMapInfo, game::EventParam(map));
    }
    game::BGSelectMapsInfo* panel_ = nullptr;
};

TEST_F(MapScreenTest, ListsTheShippedFirstMapAndShowsItsRecord) {
    const MapPtr map = shippedFirstMap();
    ASSERT_TRUE(map);
    engine::GameObject* tile = named("MapTile_0");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->transform().parent(), &named("MapList")->transform());
    // IDs count from 0 and the label from 1, so the map with ID 0 shows "1".
    EXPECT_EQ(textOf("UINumberName"), std::to_string(map->ID + 1));
    EXPECT_EQ(textOf("UIMapName"), map->MapName);
    // A free map counts as bought once its tile exists, and shows no lock.
    EXPECT_TRUE(map->IsBuyed(engine_.prefs()));
    EXPECT_FALSE(shown("BGLock"));

    const game::MapsMission& m = map->MapMission->MissionMap;
    EXPECT_EQ(textOf("txtContentMission1"), m.Mission1);
    EXPECT_EQ(textOf("txtContentMission3"), m.Mission3);
    EXPECT_EQ(textOf("txtReward1"), "+" + std::to_string(m.MissionVal1));
    EXPECT_EQ(textOf("txtReward2"), "+" + std::to_string(m.MissionVal2));
    EXPECT_EQ(textOf("txtReward3"), "+" + std::to_string(m.MissionVal3));
    EXPECT_EQ(textOf("txtLevelVal"), "1");
    EXPECT_EQ(textOf("txtNameGoal"), map->MapName);
    EXPECT_TRUE(shown("BtnMapPlay"));
    EXPECT_FALSE(shown("BtnUnLock"));
    EXPECT_FALSE(shown("BtnFreeTrial"));
}

TEST_F(MapScreenTest, LockedMapOffersUnlockAndTrialUntilItIsBought) {
    const MapPtr locked = lockedMap();
    engine_.prefs().setInt("ads_reward_ready", 1);
    select(locked);
    EXPECT_EQ(textOf("txtGold"), "12,345");
    EXPECT_EQ(textOf("txtLevelVal"), "7");
    EXPECT_EQ(textOf("txtNameGoal"), "Locked");
    EXPECT_FALSE(shown("BtnMapPlay"));
    EXPECT_TRUE(shown("BtnUnLock"));
    EXPECT_TRUE(shown("BtnFreeTrial"));

    // A purchase switches the panel to play without selecting the tile again.
    locked->setIsBuyed(engine_.prefs(), true);
    // The bought state is stored before the event goes out, so the panel finds the map already
    // bought when it chooses its buttons again.
    game::PostEvent(*panel_, game::EventID::OnBtnUnlockClick, game::EventParam(locked));
    EXPECT_TRUE(shown("BtnMapPlay"));
    EXPECT_FALSE(shown("BtnUnLock"));
    EXPECT_FALSE(shown("BtnFreeTrial"));
}

// A trial is paid for by a video: without one ready only the unlock is offered.
TEST_F(MapScreenTest, TrialIsOfferedOnlyWithAVideoReady) {
    engine_.prefs().setInt("ads_reward_ready", 0);
    select(lockedMap());
    EXPECT_TRUE(shown("BtnUnLock"));
    EXPECT_FALSE(shown("BtnFreeTrial"));
}

TEST_F(MapScreenTest, EmptySelectionIsIgnoredWithALog) {
    menu_test::LogCapture log;
    // A known selection comes first, so that the title "Locked" afterwards proves that the event
    // without a map left the panel as it was.
    select(lockedMap());
    game::PostEvent(*panel_, game::EventID::OnBtnSelectMapInfo);
    EXPECT_TRUE(log.contains("not load info map"));
    EXPECT_EQ(textOf("txtNameGoal"), "Locked");
}

TEST_F(MapScreenTest, PressingATileSelectsItsMapAndLightsOnlyItsOutline) {
    // The scene opens on the first map, so another one is selected first. Otherwise the level
    // would read "1" even if the press did nothing; now it has to go from "7" back to "1".
    select(lockedMap());
    ASSERT_TRUE(click("MapTile_0"));
    EXPECT_EQ(textOf("txtLevelVal"), "1");
    EXPECT_TRUE(shown("BtnMapPlay"));
    // The lookup returns the first live object called "Outline", which has to be the one of the
    // pressed tile for this check to hold.
    engine::UIImage* outline = named("Outline")->getComponent<engine::UIImage>();
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->enabled());

    // Another map's selection turns the outlines of the other tiles off.
    game::PostEvent(*panel_, game::EventID::OnOutlineSelectMap, game::EventParam(lockedMap()));
    EXPECT_FALSE(outline->enabled());
}

class MapScreenStartTest : public menu_test::MenuTest {};

// A run left paused (time scale 0) must not freeze the map screen.
TEST_F(MapScreenStartTest, StartsInRealTimeWithTheLoadingPanelHidden) {
    engine_.time().setTimeScale(0.0f);
    open("SelectMap");
    EXPECT_FLOAT_EQ(engine_.time().timeScale(), 1.0f);
    EXPECT_FALSE(shown("LoaddingPn"));
}

}  // namespace
