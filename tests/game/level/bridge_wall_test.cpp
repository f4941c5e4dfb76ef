/*
 * Checks the tilting ramp, its wall and the controls that change them. A slider or toggle value
 * goes through the GameManager into the stored preferences and on to the bridge, so the tests seed
 * or read the preference keys at one end and look at angles, positions and active flags at the
 * other. Some tests build a small scene of their own, others open a level by name. A preference
 * that a test seeds is stored before the scene opens.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/base/math.hpp"
#include "engine/physics/pose2d.hpp"
#include "engine/storage/pref_store.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_slider.hpp"
#include "engine/ui/ui_toggle.hpp"
#include "game/level/bridge_wall.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/run_test_support.hpp"

namespace {

class BridgeWallTest : public run_test::RunTest {
protected:
    // Registers a minimal LV0 in which the wall and the trigger are children of the bridge, then
    // loads it. The builder sets bridge_ on each load, so the pointer is null before the first
    // call and a repeated call moves it to the new bridge.
    void openBridgeLevel() {
        engine_.scenes().registerScene("LV0", [this](engine::Engine& e) {
            engine::GameObject& bridge = e.createObject("Bridge");
            bridge.setTag("Bridge");
            engine::GameObject& wall = e.createObject("Wall", &bridge.transform());
            wall.setTag("WALL");
            engine::GameObject& trigger = e.createObject("Trigger", &bridge.transform());
            bridge_ = &bridge.addComponent<game::bridgeWall>();
            bridge_->_Wall = &wall.transform();
            bridge_->Trigger = &trigger.transform();
            e.createObject("GameManager").addComponent<game::GameManager>();
        });
        engine_.scenes().loadScene("LV0");
        frames(2);
    }
    // Reads the wall's own active flag, which the state of its parents does not change.
    bool wallShown() const { return bridge_->_Wall->gameObject().activeSelf(); }

    game::bridgeWall* bridge_ = nullptr;
};

TEST_F(BridgeWallTest, RampTiltsByTheStoredAngleWhileWallAndTriggerStayUpright) {
    openBridgeLevel();
    EXPECT_NEAR(bridge_->transform().eulerAngles().z, 11.5f, 1e-3f);  // default 10 + 1.5
    EXPECT_NEAR(bridge_->_Wall->eulerAngles().z, 0.0f, 1e-3f);
    EXPECT_NEAR(bridge_->Trigger->eulerAngles().z, 0.0f, 1e-3f);

    game::GameManager::InstanceIfExist(engine_)->SlideWallValue(20.0f);
    frames(1);
    // The raw slider value is stored, without the 1.5 degrees that the ramp adds: 20 in the
    // preferences, 21.5 on the transform.
    EXPECT_FLOAT_EQ(engine_.prefs().getFloat("RateBigWall"), 20.0f);
    EXPECT_NEAR(bridge_->transform().eulerAngles().z, 21.5f, 1e-3f);
    // The wall is a child of the ramp, so its world angle stays 0 only if it is turned back by as
    // much as the ramp tilts.
    EXPECT_NEAR(bridge_->_Wall->eulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(BridgeWallTest, OnlyTheValueOneShowsTheWall) {
    const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, false}};
    for (auto [stored, shown] : cases) {
        engine_.prefs().setInt("ishaswall", stored);
        openBridgeLevel();
        EXPECT_EQ(wallShown(), shown) << stored;
    }
}

TEST_F(BridgeWallTest, WallToggleGoesThroughTheRunController) {
    openBridgeLevel();
    game::GameManager::InstanceIfExist(engine_)->hasWallOnBridge(false);
    // The fallback is 1, so reading 0 proves that the key was written.
    EXPECT_EQ(engine_.prefs().getInt("ishaswall", 1), 0);
    EXPECT_FALSE(wallShown());
    game::GameManager::InstanceIfExist(engine_)->hasWallOnBridge(true);
    EXPECT_TRUE(wallShown());
}

TEST_F(BridgeWallTest, SliderWithoutBridgeLogsAndChangesNothing) {
    run_test::LogCapture log;
    openLevel("LV1");  // its ramp has no bridge component, and then none at all
    engine_.findWithTag("Bridge")->setTag("Untagged");
    game::GameManager* gm = game::GameManager::InstanceIfExist(engine_);
    // The tag and the kept pointer are both cleared, which leaves the manager neither way to reach
    // a bridge.
    gm->_bridge = nullptr;
    gm->SlideWallValue(33.0f);
    EXPECT_TRUE(log.contains("brigde is not found"));
    EXPECT_FALSE(engine_.prefs().hasKey("RateBigWall"));
}

// The stored 2 is read in two ways: the toggle takes non-zero as on, while the wall wants exactly
// 1. The test starts from that mismatch and then switches off and on to bring the two together.
TEST_F(BridgeWallTest, ToggleReadsAnyNonZeroAsOnWhileOnlyOneShowsTheWall) {
    engine_.prefs().setInt("ishaswall", 2);
    openBridgeLevel();
    engine::GameObject& holder = engine_.createObject("WallToggle");
    auto& toggle = holder.addComponent<engine::UIToggle>();
    engine::GameObject& check = engine_.createObject("Check", &holder.transform());
    auto& mark = check.addComponent<engine::UIImage>();
    auto& control = holder.addComponent<game::ToggleWall>();
    control.m_Toggle = &toggle;
    control.CheckMark = &mark;
    engine::UIBinding changed;
    changed.target = &control;
    changed.method = "ToggleValueChanged";
    // The handler is called without an argument, so the new state does not come to it through the
    // call.
    changed.argument = engine::UIBinding::Arg::none;
    toggle.onValueChanged.push_back(changed);
    // The control needs a frame to start and carry the stored value over to the toggle and its
    // mark.
    frames(1);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(check.activeSelf());
    EXPECT_FALSE(wallShown());

    toggle.setIsOn(false);  // the player switches the wall off
    EXPECT_EQ(engine_.prefs().getInt("ishaswall", 1), 0);
    EXPECT_FALSE(check.activeSelf());
    toggle.setIsOn(true);
    EXPECT_TRUE(wallShown());
}

TEST_F(BridgeWallTest, WallControlsWithoutBridgeLogAndStoreNothing) {
    struct Case {
        const char* name;
        void (*act)(game::GameManager&);
    };
    const Case cases[] = {
        {"slider", [](game::GameManager& gm) { gm.SlideWallValue(33.0f); }},
        {"toggle", [](game::GameManager& gm) { gm.hasWallOnBridge(false); }},
    };
    for (const Case& c : cases) {
        // Emptying the store before each case means that a key found afterwards can only have been
        // written during that case.
        engine_.prefs().deleteAll();
        openLevel("LV1");
        engine_.findWithTag("Bridge")->setTag("Untagged");
        game::GameManager& gm = *game::GameManager::InstanceIfExist(engine_);
        gm._bridge = nullptr;
        // Capturing starts after the level is open and anew for each case, so neither a loading
        // message nor the previous case's message can satisfy the check.
        run_test::LogCapture log;
        c.act(gm);
        EXPECT_TRUE(log.contains("brigde is not found")) << c.name;
        EXPECT_FALSE(engine_.prefs().hasKey("RateBigWall")) << c.name;
        EXPECT_FALSE(engine_.prefs().hasKey("ishaswall")) << c.name;
    }
}

// The shipped ramp at every slider setting: the deck pivots on the ground, the trestle is drawn
// upright from the pivot to the deck's end, and the wall keeps its top 1.15 m above that end
// (its foot cut off at the ground when the ramp is low), beside the trigger zone it carries.
TEST_F(BridgeWallTest, ShippedRampStaysGroundedWithTheWallOnItsEndAtEverySliderValue) {
    constexpr float kDeck = 24.0f;
    constexpr float kWallAboveDeck = 1.15f;
    engine_.scenes().switchNow("LV0");
    frames(2);
    engine::GameObject* bridgeObject = engine_.findWithTag("Bridge");
    ASSERT_NE(bridgeObject, nullptr);
    auto* bridge = bridgeObject->getComponent<game::bridgeWall>();
    ASSERT_NE(bridge, nullptr);
    ASSERT_TRUE(bridge->Art && bridge->_Wall && bridge->Trigger);
    // The pivot is copied once, before the slider moves. Every later height is measured from it,
    // so a ramp that shifted its base would fail.
    const engine::Vec3 pivot = bridge->transform().position();
    game::GameManager& gm = *game::GameManager::InstanceIfExist(engine_);
    // Holds the trigger's offset from the deck's end in the previous pass, and is empty in the
    // first.
    std::optional<engine::Vec2> zoneFromEnd;
    for (float value : {0.0f, 5.0f, 10.0f, 17.5f, 25.0f}) {
        gm.SlideWallValue(value);
        frames(1);
        const float tilt = (value + 1.5f) * engine::kDeg2Rad;
        // At value 10 the tilt is 11.5 degrees, so the end lies about 24 x 0.980 = 23.52 m along
        // and 24 x 0.199 = 4.78 m up from the pivot.
        const engine::Vec2 end{pivot.x + kDeck * std::cos(tilt), pivot.y + kDeck * std::sin(tilt)};
        const engine::Vec2 deck = engine::transformPoint2D(bridge->transform(), {kDeck, 0.0f});
        EXPECT_NEAR(deck.x, end.x, 1e-3f) << value;
        EXPECT_NEAR(deck.y, end.y, 1e-3f) << value;

        // The art stands on the ground at the pivot, upright, its deck reaching the end.
        engine::Transform& art = *bridge->Art;
        EXPECT_NEAR(art.eulerAngles().z, 0.0f, 1e-3f) << value;
        EXPECT_NEAR(art.position().y, pivot.y, 1e-4f) << value;
        // The point is the deck's end in the art's own space. As the art neither turns nor leaves
        // the ground, it has to be stretched to get there: at value 10 by about 4.78 / 1.536 = 3.1
        // in height.
        const engine::Vec2 artEnd = engine::transformPoint2D(art, {3.84f, 1.536f});
        EXPECT_NEAR(artEnd.x, end.x, 1e-2f) << value;
        EXPECT_NEAR(artEnd.y, end.y, 1e-2f) << value;

        // The wall: upright, its top above the deck's end, its foot never below the ground.
        engine::Transform& wall = *bridge->_Wall;
        EXPECT_NEAR(wall.eulerAngles().z, 0.0f, 1e-3f) << value;
        // At value 0 the deck's end is only 0.63 m up and the wall's top 1.78 m. A full 4 m wall
        // would reach 2.22 m below the ground there, so its scale must shrink to about 0.44 at
        // most.
        const float half = 2.0f * wall.lossyScale().y;  // the wall's box is 4 m tall
        EXPECT_NEAR(wall.position().y + half, end.y + kWallAboveDeck, 1e-3f) << value;
        EXPECT_GE(wall.position().y - half, pivot.y - 1e-3f) << value;
        EXPECT_LE(wall.position().y - half, end.y)
            << value << ": the wall stands on the deck's end";
        EXPECT_NEAR(wall.position().x, end.x + 0.4f, 1e-3f) << value;

        // The trigger zone rides with the deck's end.
        const engine::Vec2 zone{bridge->Trigger->position().x - end.x,
                                bridge->Trigger->position().y - end.y};
        // The first pass only records the offset. Each later pass compares with the one before it,
        // so the offset may be any value as long as it does not change with the tilt.
        if (zoneFromEnd) {
            EXPECT_NEAR(zone.x, zoneFromEnd->x, 1e-3f) << value;
            EXPECT_NEAR(zone.y, zoneFromEnd->y, 1e-3f) << value;
        }
        zoneFromEnd = zone;
    }
}

// The start menu's demo drive shows the default ramp with its wall, whatever the player set on
// the wall-fixing screen.
TEST_F(BridgeWallTest, MenuDemoKeepsTheDefaultRamp) {
    // Both stored values differ from the defaults: if they were used, the ramp would stand at 26.5
    // degrees and the wall would be hidden.
    engine_.prefs().setFloat("RateBigWall", 25.0f);
    engine_.prefs().setInt("ishaswall", 0);
    engine_.scenes().switchNow("MainGamePlay");
    frames(3);
    engine::GameObject* bridge = engine_.findWithTag("Bridge");
    ASSERT_NE(bridge, nullptr);
    EXPECT_NEAR(bridge->transform().eulerAngles().z, 11.5f, 1e-3f);
    engine::GameObject* wall = engine_.findWithTag("WALL");
    ASSERT_NE(wall, nullptr);
    EXPECT_TRUE(wall->activeInHierarchy());
}

}  // namespace
