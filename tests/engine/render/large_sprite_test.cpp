// Pictures much larger than the view are copied by their visible part only; what lands on
// screen must be the same picture in the same place.
#include <string>
#include <vector>

#include "render_test_support.hpp"

namespace {

using render_test::RenderFixture;
using render_test::Rgba;

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kGreen{0, 255, 0, 255};

struct Probe {
    int x, y;
    Rgba expected;
};

struct LargeCase {
    const char* name;
    engine::Vec2 at;  // the sprite's pivot: its left edge, halfway up
    std::vector<Probe> probes;
};

class LargeSpriteTest : public RenderFixture, public testing::WithParamInterface<LargeCase> {};

// two_tone (2 x 1 units: red left half, blue right half, a green band over the top fifth)
// scaled 40 times: 2880 x 1440 pixels against a 128 x 72 view, a unit being 36 pixels.
TEST_P(LargeSpriteTest, VisiblePartLandsInPlace) {
    const LargeCase& c = GetParam();
    engine::GameObject& o = engine_->createObject("Big");
    o.transform().setPosition({c.at.x, c.at.y, 0});
    o.transform().setLocalScale({40, 40, 1});
    o.addComponent<engine::SpriteRenderer>().setSprite(renderer_->sprites().get("two_tone"));
    engine_->frame();
    for (const Probe& p : c.probes) {
        EXPECT_EQ(pixel(p.x, p.y), p.expected) << "at " << p.x << ", " << p.y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Render, LargeSpriteTest,
    testing::Values(
        // Halves meet at the view's centre column (64).
        LargeCase{"halves_meet_mid_view", {-40.0f, 10.0f}, {{40, 36, kRed}, {90, 36, kBlue}}},
        // The right edge at 0.5 units (pixel 82): blue to its left, background beyond.
        LargeCase{"right_edge_in_view", {-79.5f, 10.0f}, {{70, 36, kBlue}, {100, 36, kBlack}}},
        // The top edge at 0.5 units (row 18) with the green band below it.
        LargeCase{"top_edge_in_view",
                  {-40.0f, -19.5f},
                  {{20, 8, kBlack}, {20, 30, kGreen}, {110, 60, kGreen}}}),
    [](const testing::TestParamInfo<LargeCase>& info) { return std::string(info.param.name); });

}  // namespace
