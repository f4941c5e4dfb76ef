// The map screen over a full catalogue of twenty maps: the tile grid, its locks and prices, the
// arrow keys, Enter and Escape, and dragging the list.
#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/sound_manager.hpp"
#include "engine/input/pointer.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/ads/reward_offers.hpp"
#include "game/core/economy.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/core/maps_info_script_object_able.hpp"
#include "game/menus/map_list_keys.hpp"
#include "game/menus/menu_test_support.hpp"
#include "game/menus/ui_btn_select_map.hpp"

namespace {

using MapPtr = std::shared_ptr<const game::MapsInfoScriptObjectAble>;

constexpr int kMaps = 20;

// Names and prices as the shipped catalogue has them for the first two maps.
std::string nameOf(int id) {
    if (id == 0) {
        return "新手坡道";
    }
    if (id == 1) {
        return "木箱工地";
    }
    return "地图" + std::to_string(id);
}
int priceOf(int id) {
    return id == 0 ? 10000 : 500 * id + (id > 10 ? 1000 * (id - 10) : 0);
}

class MapGridTest : public menu_test::MenuTest {
protected:
    // Twenty map records handed to the catalogue in a shuffled order; only the first is free.
    void openWithTwentyMaps(int gold) {
        std::vector<MapPtr> maps;
        auto missions = std::make_shared<game::MissionOnMapScriptObjectAble>();
        missions->MissionMap = {"一", "二", "三", 10, 20, 30};
        for (int id = 0; id < kMaps; ++id) {
            auto m = std::make_shared<game::MapsInfoScriptObjectAble>();
            m->IDMAP = "lv" + std::to_string(id);
            m->ID = id;
            m->MapName = nameOf(id);
            m->IsFree = id == 0;
            m->Prices = priceOf(id);
            m->MapMission = engine::AssetRef<game::MissionOnMapScriptObjectAble>(missions);
            maps.push_back(std::move(m));
        }
        std::shuffle(maps.begin(), maps.end(), std::mt19937(7));
        game::LoadFromResources::instance(engine_)->AllMaps = maps;
        game::Economy::instance(engine_)->setMoney(gold);
        open("SelectMap");
    }
    game::UIBtnSelectMap* tile(int id) {
        engine::GameObject* o = named("MapTile_" + std::to_string(id));
        return o ? o->getComponent<game::UIBtnSelectMap>() : nullptr;
    }
    // The outlined tile's map ID, -1 when none is.
    int selectedId() {
        int found = -1;
        for (int id = 0; id < kMaps; ++id) {
            game::UIBtnSelectMap* t = tile(id);
            if (t && t->Outline && t->Outline->enabled()) {
                EXPECT_EQ(found, -1) << "two tiles outlined";
                found = id;
            }
        }
        return found;
    }
    void tapKey(const std::string& key) {
        engine_.input().press(key);
        frames(1);
        engine_.input().release(key);
        frames(1);
    }
    // Whether the tile lies whole inside the part of the view below the header bar.
    bool inView(int id) {
        engine::UiSystem::of(engine_).layout();
        const engine::ScreenRect& v =
            named("MapView")->getComponent<engine::UIRect>()->screenRect();
        const engine::ScreenRect& bar =
            named("HeaderBar")->getComponent<engine::UIRect>()->screenRect();
        const engine::ScreenRect& t =
            named("MapTile_" + std::to_string(id))->getComponent<engine::UIRect>()->screenRect();
        const float top = std::max(v.y, bar.y + bar.h);
        return t.y >= top - 0.5f && t.y + t.h <= v.y + v.h + 0.5f;
    }
    float scrolled() {
        return named("MapList")->getComponent<engine::UIRect>()->anchoredPosition.y;
    }
    int money() { return game::Economy::instance(engine_)->money(); }
    bool played(const std::string& clip) {
        for (const auto& r : engine_.module<engine::SoundManager>()->played()) {
            if (r.clip == clip) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(MapGridTest, ListsEveryMapInIdOrderWithOnlyTheFreeOneOpen) {
    openWithTwentyMaps(1000);
    const auto& children = named("MapList")->transform().children();
    ASSERT_EQ(children.size(), static_cast<size_t>(kMaps));
    for (int id = 0; id < kMaps; ++id) {
        engine::GameObject& t = children[static_cast<size_t>(id)]->gameObject();
        EXPECT_EQ(t.name(), "MapTile_" + std::to_string(id));
        game::UIBtnSelectMap* b = t.getComponent<game::UIBtnSelectMap>();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->UINumberName->text, std::to_string(id + 1));
        EXPECT_EQ(b->UIMapName->text, nameOf(id));
        EXPECT_EQ(b->BGLock->activeSelf(), id != 0) << "map " << id;
    }
    EXPECT_EQ(tile(19)->UIPrice->text, "18,500");
    EXPECT_EQ(tile(1)->UIPrice->text, "500");
    // A fresh store: the free map is marked open, no other.
    EXPECT_EQ(engine_.prefs().getInt("Maps_新手坡道_lv0", 0), 1);
    EXPECT_EQ(engine_.prefs().getInt("Maps_木箱工地_lv1", 0), 0);
    // The panel's map is outlined before any press, so the arrows start from it.
    EXPECT_EQ(selectedId(), 0);
    EXPECT_TRUE(inView(0));
    EXPECT_FALSE(inView(19));
}

TEST_F(MapGridTest, ArrowsWalkTheGridAndScrollTheSelectionIntoView) {
    openWithTwentyMaps(1000);
    struct Step {
        const char* key;
        int times;
        int id;
    };
    // Three tiles a row; the walk stops at the ends of the list.
    // The first key comes before anything has laid out the screen (no pointer, no drawing).
    for (const Step s : {Step{"key:Down", 1, 3}, Step{"key:Right", 1, 4}, Step{"key:Down", 5, 19},
                         Step{"key:Down", 1, 19}, Step{"key:Right", 1, 19}, Step{"key:Left", 1, 18},
                         Step{"key:Up", 2, 12}, Step{"key:Up", 10, 0}, Step{"key:Left", 1, 0}}) {
        for (int i = 0; i < s.times; ++i) {
            tapKey(s.key);
        }
        EXPECT_EQ(selectedId(), s.id) << s.key << " x" << s.times;
        EXPECT_TRUE(inView(s.id)) << "map " << s.id;
        EXPECT_EQ(textOf("txtLevelVal"), std::to_string(s.id + 1));
    }
    EXPECT_FLOAT_EQ(scrolled(), 0.0f);
}

TEST_F(MapGridTest, EnterAsksThenBuysTheSelectedLockedMap) {
    openWithTwentyMaps(1000);
    tapKey("key:Right");
    EXPECT_TRUE(shown("BtnUnLock"));
    tapKey("key:Return");
    ASSERT_TRUE(shown("BGBuyMap"));
    // The arrows do not move the selection behind an open panel.
    tapKey("key:Right");
    EXPECT_EQ(selectedId(), 1);
    tapKey("key:Return");
    frames(30);
    EXPECT_EQ(money(), 500);
    EXPECT_EQ(engine_.prefs().getInt("Maps_木箱工地_lv1", 0), 1);
    EXPECT_TRUE(played("purchase"));
    EXPECT_FALSE(tile(1)->BGLock->activeSelf());
    EXPECT_TRUE(shown("BtnMapPlay"));
    // Enter on an open map plays it.
    tapKey("key:Return");
    EXPECT_EQ(currentLevel(), "LV1");
    EXPECT_TRUE(reach("Loading"));
}

TEST_F(MapGridTest, EscapeClosesThePanelFirstThenGoesBack) {
    openWithTwentyMaps(1000);
    tapKey("key:Right");
    tapKey("key:Return");
    ASSERT_TRUE(shown("BGBuyMap"));
    tapKey("key:Escape");
    frames(30);
    EXPECT_FALSE(shown("BGBuyMap"));
    EXPECT_EQ(money(), 1000);
    EXPECT_EQ(engine_.prefs().getInt("Maps_木箱工地_lv1", 0), 0);
    // Short of gold: Enter opens the notice, Escape closes it.
    tapKey("key:Down");
    tapKey("key:Return");
    ASSERT_TRUE(shown("BGNotEnough"));
    tapKey("key:Escape");
    frames(30);
    EXPECT_FALSE(shown("BGNotEnough"));
    EXPECT_NE(currentLevel(), "MainGamePlay");
    tapKey("key:Escape");
    EXPECT_EQ(currentLevel(), "MainGamePlay");
    EXPECT_TRUE(reach("Loading"));
}

// A 4:3 screen gives a narrower canvas: the grid drops to two columns and stays clear of the
// map panel.
TEST_F(MapGridTest, NarrowScreenKeepsTheGridBesideThePanel) {
    openWithTwentyMaps(1000);
    auto& ui = engine::UiSystem::of(engine_);
    ui.setScreenSize({1024, 768});
    ui.layout();
    const engine::ScreenRect& view = named("MapView")->getComponent<engine::UIRect>()->screenRect();
    const engine::ScreenRect& panel =
        named("BGSelectMapsInfo")->getComponent<engine::UIRect>()->screenRect();
    EXPECT_LT(view.x + view.w, panel.x);
    const engine::ScreenRect& last =
        named("MapTile_1")->getComponent<engine::UIRect>()->screenRect();
    EXPECT_LE(last.x + last.w, view.x + view.w);
    tapKey("key:Down");
    EXPECT_EQ(selectedId(), 2);
    EXPECT_TRUE(inView(2));
}

// The gold offer covers the screen: the keys must not play or buy through it.
TEST_F(MapGridTest, KeysLeaveTheMapsAloneWhileTheGoldOfferIsOpen) {
    openWithTwentyMaps(1000);
    ASSERT_TRUE(click("BtnAddMoney"));
    frames(2);
    ASSERT_NE(named(game::AddMoney::kPanelName), nullptr);
    tapKey("key:Right");
    tapKey("key:Return");
    EXPECT_EQ(selectedId(), 0);
    EXPECT_NE(currentLevel(), "LV0");
    tapKey("key:Escape");
    frames(30);
    engine::GameObject* offer = named(game::AddMoney::kPanelName);
    EXPECT_TRUE(!offer || !offer->activeInHierarchy());
    EXPECT_NE(currentLevel(), "MainGamePlay");
    tapKey("key:Return");
    EXPECT_EQ(currentLevel(), "LV0");
}

TEST_F(MapGridTest, DraggingScrollsWithoutPressingTheTileUnderTheFinger) {
    openWithTwentyMaps(1000);
    engine::UiSystem::of(engine_).layout();
    const engine::ScreenRect& t = named("MapTile_7")->getComponent<engine::UIRect>()->screenRect();
    engine::Vec2 at{t.x + t.w * 0.5f, t.y + t.h * 0.5f};
    engine_.pointer().push({engine::PointerEvent::Kind::down, at, 0});
    frames(1);
    for (int i = 0; i < 10; ++i) {
        at.y -= 30.0f;
        engine_.pointer().push({engine::PointerEvent::Kind::move, at, 0});
        frames(1);
    }
    engine_.pointer().push({engine::PointerEvent::Kind::up, at, 0});
    frames(2);
    EXPECT_GT(scrolled(), 200.0f);
    EXPECT_EQ(selectedId(), 0);
    EXPECT_EQ(textOf("txtLevelVal"), "1");
    // Dragged far down, the list stops with its last row at the bottom of the view.
    for (int i = 0; i < 3; ++i) {
        engine_.pointer().push({engine::PointerEvent::Kind::down, at, 0});
        frames(1);
        engine_.pointer().push({engine::PointerEvent::Kind::move, {at.x, at.y - 600.0f}, 0});
        frames(1);
        engine_.pointer().push({engine::PointerEvent::Kind::up, {at.x, at.y - 600.0f}, 0});
        frames(1);
    }
    EXPECT_TRUE(inView(19));
    EXPECT_TRUE(inView(18));
    EXPECT_FALSE(inView(0));
}

TEST(MapListKeysMath, StepsStayOnTheListAndScrollingMovesAsLittleAsItCan) {
    EXPECT_EQ(game::MapListKeys::stepped(-1, 3, 20), 0);
    EXPECT_EQ(game::MapListKeys::stepped(18, 3, 20), 19);
    EXPECT_EQ(game::MapListKeys::stepped(1, -3, 20), 0);
    EXPECT_EQ(game::MapListKeys::stepped(0, 1, 0), -1);
    struct Case {
        float offset, top, height, view, content, expected;
    };
    for (const Case c : {Case{0, 100, 50, 300, 1000, 0},      // already in view
                         Case{0, 400, 50, 300, 1000, 150},    // below: its bottom at the edge
                         Case{500, 100, 50, 300, 1000, 100},  // above: its top at the edge
                         Case{0, 980, 50, 300, 1000, 700},    // never past the end
                         Case{0, 400, 50, 300, 200, 0}}) {    // a list shorter than the view
        EXPECT_FLOAT_EQ(game::MapListKeys::scrolledTo(c.offset, c.top, c.height, c.view, c.content),
                        c.expected)
            << c.offset << " " << c.top;
    }
}

}  // namespace
