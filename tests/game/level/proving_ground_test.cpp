/*
 * Plays whole crash runs in the proving ground and checks the one station picked through the
 * preferences. Each test stores the station key before the scene loads, then the fixture replays
 * fixed button presses against unscaled time. Afterwards the tests inspect what the flight left
 * behind: visible stations, explosions in the pool, goal managers, or the rider's state. Every run
 * reloads the scene, so pointers to scene objects must be fetched again after it.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/pref_store.hpp"
#include "game/core/simple_pool.hpp"
#include "game/level/goals/level_goal_manager.hpp"
#include "game/level/hazards/tnt.hpp"
#include "game/level/proving_ground.hpp"
#include "game/level/rockets/rocket.hpp"
#include "game/run/input_manager.hpp"
#include "game/run/run_test_support.hpp"

namespace {

// The proving ground driven by the golden crash input, replayed in the same engine.
class ProvingGroundTest : public run_test::RunTest {
protected:
    ProvingGroundTest() {
        engine_.scenes().setBuildList(
            {"MainGamePlay", "Loading", "SelectMap", "LV0", "Sandbox", "Gallery", "Proving"});
    }
    // One crash run of `seconds` from a fresh load of the scene.
    void crash(double seconds) {
        // Taken before the scene switch, so all press times count from the same start. Unscaled
        // time keeps slow motion from shifting them.
        const double t0 = engine_.time().unscaledTimeExact();
        engine_.scenes().switchNow("Proving");
        engine_.frame();
        ASSERT_TRUE(engine_.failure().empty()) << engine_.failure();
        at(t0 + 0.5, &engine::VirtualButtons::press, game::InputManager::kGas);
        at(t0 + 1.0, &engine::VirtualButtons::press, game::InputManager::kDirec);
        at(t0 + 1.2, &engine::VirtualButtons::release, game::InputManager::kDirec);
        while (engine_.time().unscaledTimeExact() < t0 + seconds) {
            engine_.frame();
        }
        // Gas is held for the whole run and let go here, so the next run in the same engine begins
        // with a new press.
        engine_.input().release(game::InputManager::kGas);
    }
    // Runs frames until time t, then applies the press or release passed as a member pointer.
    // Calls must come in rising time order; a time already past takes effect at once.
    void at(double t, void (engine::VirtualButtons::*edge)(std::string_view), const char* b) {
        while (engine_.time().unscaledTimeExact() < t) {
            engine_.frame();
        }
        (engine_.input().*edge)(b);
    }
    // Walks the ground's direct children, so a station that is switched off is found as well.
    // Returns null without a ground or a matching name.
    engine::GameObject* station(const std::string& name) {
        auto* ground = engine_.findObjectOfType<game::ProvingGround>(true);
        if (!ground) {
            return nullptr;
        }
        for (engine::Transform* child : ground->transform().children()) {
            if (child->gameObject().name() == "Station_" + name) {
                return &child->gameObject();
            }
        }
        return nullptr;
    }
};

TEST_F(ProvingGroundTest, OnlyTheChosenStationAppearsAndOnlyOnceTheStickmanFlies) {
    engine_.prefs().setString(game::ProvingGround::kStationKey, "trap");
    engine_.scenes().switchNow("Proving");
    engine_.frame();
    // This first load shows the station hidden; crash then loads the scene again and flies.
    ASSERT_NE(station("trap"), nullptr);
    EXPECT_FALSE(station("trap")->activeSelf()) << "hidden until armed";
    crash(10.0);
    EXPECT_TRUE(station("trap")->activeSelf());
    EXPECT_FALSE(station("tnt")->activeSelf());
    EXPECT_FALSE(station("wind")->activeSelf());
}

TEST_F(ProvingGroundTest, RestartedBlastsNeverRunOutAndLeaveOneGoalManager) {
    engine_.prefs().setString(game::ProvingGround::kStationKey, "tnt");
    for (int run = 0; run < 4; ++run) {
        crash(11.0);
        // Later runs fly other arcs; a block they missed is set off by hand, so that every run
        // takes explosions out of the pool.
        for (auto* t : engine_.findObjectsOfType<game::TNTScipts>(true)) {
            // Arms the block directly. A timed block also needs its countdown running and already
            // at its full length, otherwise it would still be waiting when the pool is examined.
            t->isActive = true;
            if (auto* fuse = dynamic_cast<game::TNTTimeScript*>(t)) {
                fuse->isTime = true;
                fuse->CountimePower = fuse->TimePower;
            }
        }
        seconds(0.2);
        game::SimplePool* pool = game::SimplePool::Instance(engine_);
        ASSERT_NE(pool, nullptr);
        // Six is the full stock of explosions. Shortly after the blast some must be out; after the
        // later waits all six must be back, or repeated runs would drain the pool.
        EXPECT_LT(pool->buffered("Explosion"), 6) << "run " << run;
        seconds(1.0);
        EXPECT_TRUE(engine_.findObjectsOfType<game::TNTScipts>(true).empty()) << "run " << run;
        EXPECT_EQ(engine_.findObjectsOfType<game::LevelGoalManager>(true).size(), 1u);
        seconds(5.0);  // their particles die and they come back
        EXPECT_EQ(pool->buffered("Explosion"), 6) << "run " << run;
    }
}

TEST_F(ProvingGroundTest, WithTheMechanicOffTheStationIsInert) {
    engine_.prefs().setString(game::ProvingGround::kStationKey, "tnt");
    engine_.prefs().setInt(game::ProvingGround::kMechanicKey, 0);
    crash(11.0);
    bool exploded = false;
    int blocks = 0;
    for (auto* t : engine_.findObjectsOfType<game::TNTScipts>(true)) {
        exploded = exploded || t->exploded();
        blocks += 1;
    }
    // Guards the next check: with no blocks found, "none exploded" would hold without proving
    // anything.
    EXPECT_EQ(blocks, 2);
    EXPECT_FALSE(exploded);
}

// Every way a rocket flight ends lets the rider go, so the run always ends.
class RocketEndTest : public ProvingGroundTest,
                      public ::testing::WithParamInterface<const char*> {};

TEST_P(RocketEndTest, TheRiderIsDroppedAndTheRunEnds) {
    engine_.prefs().setString(game::ProvingGround::kStationKey, GetParam());
    crash(30.0);
    game::rocketController* flown = nullptr;
    for (auto* r : engine_.findObjectsOfType<game::rocketController>(true)) {
        // Picks out the rocket that was configured during the flight; others in the scene may lack
        // a config, so the pointer is tested first.
        if (r->rocketconfig && r->rocketconfig->isconfiged) {
            flown = r;
        }
    }
    ASSERT_NE(flown, nullptr) << "the stickman was caught";
    EXPECT_TRUE(flown->released);
    EXPECT_EQ(gm().gameState(), game::GameState::after_gameplay);
    // The rider must still exist, be visible and have no parent, meaning he is not left attached
    // to the rocket or hidden with it.
    ASSERT_TRUE(gm().Player);
    EXPECT_TRUE(gm().Player->activeInHierarchy());
    EXPECT_EQ(gm().Player->transform().parent(), nullptr);
}

// Both stations use the same 30 second run, long enough for the flight and for the run to end.
INSTANTIATE_TEST_SUITE_P(Ends, RocketEndTest, ::testing::Values("rocket", "rocket_vongno"));

}  // namespace
