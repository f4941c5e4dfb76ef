#include <gtest/gtest.h>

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
    EXPECT_FLOAT_EQ(engine_.prefs().getFloat("RateBigWall"), 20.0f);
    EXPECT_NEAR(bridge_->transform().eulerAngles().z, 21.5f, 1e-3f);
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
    gm->_bridge = nullptr;
    gm->SlideWallValue(33.0f);
    EXPECT_TRUE(log.contains("brigde is not found"));
    EXPECT_FALSE(engine_.prefs().hasKey("RateBigWall"));
}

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
    changed.argument = engine::UIBinding::Arg::none;
    toggle.onValueChanged.push_back(changed);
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
        engine_.prefs().deleteAll();
        openLevel("LV1");
        engine_.findWithTag("Bridge")->setTag("Untagged");
        game::GameManager& gm = *game::GameManager::InstanceIfExist(engine_);
        gm._bridge = nullptr;
        run_test::LogCapture log;
        c.act(gm);
        EXPECT_TRUE(log.contains("brigde is not found")) << c.name;
        EXPECT_FALSE(engine_.prefs().hasKey("RateBigWall")) << c.name;
        EXPECT_FALSE(engine_.prefs().hasKey("ishaswall")) << c.name;
    }
}

}  // namespace
