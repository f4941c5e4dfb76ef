// The finish screen's replay plays the run again from its recorded input in a hidden engine and
// shows the crash in slow motion: the replayed blow is the run's, and the run's record, gold and
// store are the same afterwards.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/replay/instant_replay.hpp"
#include "game/replay/pose_track.hpp"
#include "game/replay/replay_fixture.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/race_finish_splash.hpp"

namespace {

using game::replay::InstantReplay;
using replay_test::ReplayLevel;

int shownMovingParts(engine::Engine& e) {
    int n = 0;
    for (const auto& o : e.objects()) {
        if (o->alive() && o->activeInHierarchy() && o->name() != "ReplayPuppetPart") {
            if (auto* r = o->getComponent<engine::SpriteRenderer>();
                r && r->enabled() && game::replay::drawsMovingPart(*r)) {
                ++n;
            }
        }
    }
    return n;
}

float finishAlpha(engine::Engine& e) {
    auto* finish = e.findObjectOfType<game::RaceFinishSplash>(true);
    auto* group = finish ? finish->gameObject().getComponent<engine::CanvasGroup>() : nullptr;
    return group ? group->alpha : 1.0f;
}

struct Case {
    const char* name;
    const char* scene;
    replay_test::fs::path script;
    double seconds;  // the finish screen is up by then
};

class InstantReplayRuns : public testing::TestWithParam<Case> {};

TEST_P(InstantReplayRuns, ReplaysTheRunsImpactAndLeavesTheRunAsItWas) {
    const Case& c = GetParam();
    ReplayLevel level({}, c.scene);
    level.play(c.script, c.seconds);
    engine::Engine& e = level.engine();
    ASSERT_EQ(level.section("run").at("gameState"), "after_gameplay");
    const auto impact = level.hub().liveImpact();
    ASSERT_TRUE(impact.has_value()) << "the run never hit the wall";

    const nlohmann::json run = level.section("run"), money = level.section("money");
    const int score = level.section("score").get<int>();
    const replay_test::Prefs prefs = level.prefs();
    const int partsBefore = shownMovingParts(e);

    auto at = level.pointOn("BtnReplay");
    ASSERT_TRUE(at.has_value()) << "no replay button on the finish screen";
    level.tap(*at);
    level.frame();
    auto* replay = e.findObjectOfType<InstantReplay>();
    ASSERT_NE(replay, nullptr);
    ASSERT_TRUE(replay->playing());

    // The hidden run hit the wall at the same moment, as hard, in the same place, and broke
    // as many bones.
    ASSERT_TRUE(replay->replayedImpact().has_value());
    EXPECT_EQ(*replay->replayedImpact(), *impact);
    ASSERT_TRUE(replay->replayedResult().has_value());
    EXPECT_EQ(replay->replayedResult()->fractures, run.at("fracturesCount").get<int>());
    EXPECT_EQ(replay->replayedResult()->maxDistance, run.at("maxDistance").get<double>());
    EXPECT_EQ(replay->replayedResult()->score, score);

    // Mid-way: slow motion around the blow, the live wreck hidden, the finish screen away.
    level.idle(2.0);
    ASSERT_TRUE(replay->playing());
    const double shown = replay->shownAt();
    EXPECT_GT(shown, impact->t - InstantReplay::kLeadIn);
    EXPECT_NEAR(shown - (impact->t - InstantReplay::kLeadIn), 2.0 * InstantReplay::kSlowMotion,
                0.05);
    EXPECT_EQ(shownMovingParts(e), 0);
    EXPECT_EQ(finishAlpha(e), 0.0f);

    level.idle((InstantReplay::kLeadIn + InstantReplay::kFollow) / InstantReplay::kSlowMotion);
    EXPECT_FALSE(replay->playing());
    EXPECT_EQ(shownMovingParts(e), partsBefore);
    EXPECT_EQ(finishAlpha(e), 1.0f);
    EXPECT_EQ(level.section("run"), run);
    EXPECT_EQ(level.section("money"), money);
    EXPECT_EQ(level.section("score").get<int>(), score);
    EXPECT_EQ(level.prefs(), prefs);
    EXPECT_TRUE(level.pointOn("BtnResetFinish").has_value()) << "the finish screen is not back";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, InstantReplayRuns,
    testing::Values(Case{"DirectLevel", "LV0", replay_test::kCrash, 26.0},
                    // Through the menus: the level starts on a clock, a generator and a
                    // physics world that the menus have used.
                    Case{"FromTheMenus", "MainGamePlay", replay_test::kChain, 39.0},
                    Case{"FromTheMap", "SelectMap", replay_test::kMapCrash, 36.0},
                    // The level reloaded by a restart half-way up the ramp.
                    Case{"AfterARestart", "LV0", replay_test::kRestartCrash, 32.0}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A tap ends the replay early, and the finish screen comes back at once.
TEST(InstantReplay, ATapEndsItEarly) {
    ReplayLevel level;
    level.play(replay_test::kCrash, 26.0);
    auto at = level.pointOn("BtnReplay");
    ASSERT_TRUE(at.has_value());
    level.tap(*at);
    level.frame();
    auto* replay = level.engine().findObjectOfType<InstantReplay>();
    ASSERT_TRUE(replay && replay->playing());
    level.idle(0.5);
    level.tap({640, 360});
    level.frame();
    EXPECT_FALSE(replay->playing());
    EXPECT_EQ(finishAlpha(level.engine()), 1.0f);
}

}  // namespace
