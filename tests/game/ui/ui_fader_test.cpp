/*
 * Checks the shared fader that shows and hides panels by moving the renderer alpha of their
 * images. Requests go in through `game::fadePanel` or `Fade` with explicit settings, and frames
 * then carry them forward in real or game time. The tests look at the alpha on the way, the
 * panel's active state at the end, and what happens when fades overlap, are stopped or lose their
 * target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/ui/ui_image.hpp"
#include "game/ui/fader_test_support.hpp"
#include "game/ui/ui_fader.hpp"

namespace {

using engine::GameObject;
using engine::UIImage;
using game::FadeSettings;
using game::UIFader;

class FaderTest : public fader_test::GameEngineTest {
protected:
    FaderTest() {
        frames(1);  // a first frame so the clocks have a frame time
        dim_ = &image("Pause");
        // The designed alpha of 0.5 lives in `color`, apart from `rendererAlpha`, so a test can
        // tell whether a fade changed the design.
        dim_->color = {0, 0, 0, 0.5f};
        // The title is a child of the dim image's object, so a fade of the panel as group root
        // reaches both images.
        title_ = &image("Title", &panel());
    }

    GameObject& panel() { return dim_->gameObject(); }
    UIFader& fader() { return *UIFader::instance(engine_); }
    // A fade of the whole panel from `startAlpha` to `endAlpha` over `fadeTime` seconds.
    FadeSettings panelFade(float startAlpha, float endAlpha, float fadeTime) {
        FadeSettings s;
        s.fadeGroupRoot = &panel();
        s.startAlpha = startAlpha;
        s.endAlpha = endAlpha;
        s.fadeTime = fadeTime;
        return s;
    }

    // Runs frames until the panel's activation differs from `whileActive` or `limit` seconds of
    // real time pass; returns the real seconds that took, or nothing if it never happened.
    std::optional<double> realSecondsUntilActiveIs(bool active, double limit = 5.0) {
        // Measured on the unscaled clock, so the result stays in real seconds at any time scale,
        // and a scale of 0 cannot keep the loop from reaching its limit.
        double start = engine_.time().unscaledTimeExact();
        while (engine_.time().unscaledTimeExact() - start < limit) {
            frames(1);
            if (panel().activeSelf() == active) {
                return engine_.time().unscaledTimeExact() - start;
            }
        }
        return std::nullopt;
    }

    UIImage* dim_ = nullptr;
    UIImage* title_ = nullptr;
};

TEST_F(FaderTest, RealTimeFadesTakeTheirDurationInRealTimeWhateverTheScale) {
    // The last frame a fade spends lands within one frame of its duration.
    for (float scale : {1.0f, 0.1f, 0.02f}) {
        SCOPED_TRACE(scale);
        panel().setActive(true);
        engine_.time().setTimeScale(scale);
        game::fadePanel(engine_, false, &panel());
        EXPECT_TRUE(panel().activeSelf()) << "the panel stays up while it fades";

        seconds(0.15);
        EXPECT_TRUE(panel().activeSelf());
        // 0.15 s is half of the 0.3 s fade-out. One frame moves the alpha by about 0.056, so the
        // tolerance allows little more than a frame.
        EXPECT_NEAR(title_->rendererAlpha, 0.5f, 0.07f) << "half way through in real time";

        std::optional<double> rest = realSecondsUntilActiveIs(false);
        ASSERT_TRUE(rest);
        // Adds the 0.15 s already run to the rest. The margin of one and a half frames covers the
        // frame on which the end is noticed.
        EXPECT_NEAR(0.15 + *rest, UIFader::standartFadeOutTime, 1.5 * fader_test::kFrame);
        EXPECT_EQ(title_->rendererAlpha, 0.0f);
        EXPECT_EQ(dim_->rendererAlpha, 0.0f);
    }
}

// With the scale at 0 a real-time fade does not stretch over several frames: the next one jumps to
// the end value and sets the final active state, in both directions.
TEST_F(FaderTest, AtTimeScaleZeroARealTimeFadeCompletesOnItsNextFrame) {
    engine_.time().setTimeScale(0.0f);
    game::fadePanel(engine_, true, &panel());
    frames(1);
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_EQ(dim_->rendererAlpha, 1.0f);
    EXPECT_EQ(title_->rendererAlpha, 1.0f);

    game::fadePanel(engine_, false, &panel());
    frames(1);
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_EQ(title_->rendererAlpha, 0.0f);
}

TEST_F(FaderTest, AScaledFadeFollowsTheScaleAndStandsStillAtZero) {
    panel().setActive(true);
    FadeSettings s = panelFade(1.0f, 0.0f, 0.3f);
    s.ignoreTimeScale = false;

    engine_.time().setTimeScale(0.0f);
    frames(1);  // a paused frame: fades asked for now see no game time
    fader().Fade(s);
    seconds(2.0);
    EXPECT_TRUE(panel().activeSelf()) << "no game time passed";
    EXPECT_EQ(title_->rendererAlpha, 1.0f);

    engine_.time().setTimeScale(0.5f);
    std::optional<double> took = realSecondsUntilActiveIs(false);
    ASSERT_TRUE(took);
    // 0.3 s of game time at a scale of 0.5 takes 0.3 / 0.5 = 0.6 s of real time. Nothing was used
    // up during the two paused seconds.
    EXPECT_NEAR(*took, 0.6, 1.5 * fader_test::kFrame) << "0.3 s of game time at half speed";
}

TEST_F(FaderTest, FadeInEndsActiveAndOpaqueAndKeepsTheDesignedColour) {
    panel().setActive(false);
    game::fadePanel(engine_, true, &panel());
    EXPECT_TRUE(panel().activeSelf()) << "shown from the first frame";
    // No frame has run since the request, so the fade must set its low starting alpha at once;
    // otherwise the panel would flash up opaque.
    EXPECT_LT(title_->rendererAlpha, 0.2f) << "starting from transparent";
    seconds(0.5);
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_EQ(dim_->rendererAlpha, 1.0f);
    EXPECT_EQ(title_->rendererAlpha, 1.0f);
    EXPECT_EQ(dim_->color.a, 0.5f) << "the dim background stays half transparent";
}

TEST_F(FaderTest, ARendererDestroyedMidFadeIsSkippedAndTheRestFinishes) {
    game::fadePanel(engine_, true, &panel());
    seconds(0.05);
    // From here on `title_` must not be used, because its object is being destroyed; the checks
    // below look only at the panel and `dim_`.
    engine_.destroy(title_->gameObject());
    seconds(0.5);
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_EQ(dim_->rendererAlpha, 1.0f);

    // The panel itself may go as well; the fade just ends.
    game::fadePanel(engine_, false, &panel());
    seconds(0.05);
    engine_.destroy(panel());
    seconds(0.5);
    EXPECT_EQ(engine_.find("Pause"), nullptr);
}

TEST_F(FaderTest, OfSeveralFadesOnOnePanelTheLastToEndDecides) {
    // Out (0.3 s) started with in (0.2 s): the out ends last.
    game::fadePanel(engine_, true, &panel());
    // Both start together, so the fade-in ends at 0.2 s and the fade-out at 0.3 s. The later end
    // leaves the panel inactive at alpha 0.
    game::fadePanel(engine_, false, &panel());
    seconds(0.5);
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_EQ(title_->rendererAlpha, 0.0f);

    // In started 0.15 s after an out ends after it.
    game::fadePanel(engine_, false, &panel());
    seconds(0.15);
    // This fade-in ends at 0.15 + 0.2 = 0.35 s, after the fade-out's end at 0.3 s, so its active,
    // opaque state is the one that stays.
    game::fadePanel(engine_, true, &panel());
    seconds(0.5);
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_EQ(title_->rendererAlpha, 1.0f);
}

TEST_F(FaderTest, ExceptionsAndInactiveElementsAreLeftAlone) {
    UIImage& hidden = image("Hidden", &panel());
    hidden.gameObject().setActive(false);
    // An end alpha of 0.25 differs from the untouched value of 1, so a skipped image can be told
    // from a faded one.
    FadeSettings s = panelFade(1.0f, 0.25f, 0.1f);
    s.activateRoot = true;
    s.fadeExceptions = {title_};
    fader().Fade(s);
    seconds(0.3);
    EXPECT_EQ(dim_->rendererAlpha, 0.25f);
    EXPECT_EQ(title_->rendererAlpha, 1.0f);
    EXPECT_EQ(hidden.rendererAlpha, 1.0f);
}

TEST_F(FaderTest, StopFadeLeavesEveryFadeWhereItIs) {
    game::fadePanel(engine_, false, &panel());
    // A second fade with an exception list runs beside the plain one, so `StopFade` has to end
    // both kinds. The title is excepted here, so only the first fade moves it.
    FadeSettings withException = panelFade(1.0f, 0.0f, 1.0f);
    withException.fadeExceptions = {title_};
    fader().Fade(withException);
    seconds(0.1);
    fader().StopFade();
    float held = title_->rendererAlpha;
    // Strictly between 0 and 1 shows that the stop came mid-fade, about 0.1 s into 0.3 s, and
    // neither finished nor reset it.
    EXPECT_GT(held, 0.0f);
    EXPECT_LT(held, 1.0f);
    seconds(0.5);
    EXPECT_EQ(title_->rendererAlpha, held);
    EXPECT_TRUE(panel().activeSelf()) << "the stopped fade never deactivates the panel";
    EXPECT_TRUE(fader().fadingCoroutines.empty());
}

TEST_F(FaderTest, RequestsThatMustBeIgnored) {
    // A null panel, through both doors.
    game::fadePanel(engine_, true, nullptr);
    // Default settings have no group root, which makes this the null-panel case for `Fade`.
    fader().Fade(FadeSettings{});
    frames(2);

    // A fader that may not fade leaves the panel as it is.
    panel().setActive(false);
    fader().canFade = false;
    game::fadePanel(engine_, true, &panel());
    seconds(0.5);
    EXPECT_FALSE(panel().activeSelf());
    // An alpha still at 1 shows that the refused request did not even apply the fade-in's
    // transparent start.
    EXPECT_EQ(title_->rendererAlpha, 1.0f);
}

TEST_F(FaderTest, TheFaderIsOneObjectThatSurvivesSceneLoads) {
    UIFader* first = UIFader::instance(engine_);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject().persistent());
    engine_.scenes().registerScene("LV1", [](engine::Engine&) {});
    // The scene is changed while this fade is under way, and its panel belongs to the scene being
    // left. Afterwards the lookup must return the same fader, not a new one.
    game::fadePanel(engine_, true, &panel());
    engine_.scenes().loadScene("LV1");
    frames(2);
    EXPECT_EQ(UIFader::InstanceIfExist(engine_), first);
}

}  // namespace
