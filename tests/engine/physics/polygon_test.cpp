/*
 * Tests the splitting of outlines into convex pieces, first as a plain function and then through
 * PolygonCollider2D. Parameterised cases check the size, convexity, winding and total area of the
 * pieces; degenerate outlines must give none. The collider tests then show that a concave shape
 * collides along its real outline, and that fixtures vanish and return with the object's scale.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/polygon_collider2d.hpp"
#include "engine/physics/polygon_decomposition.hpp"
#include "physics_test_util.hpp"

namespace engine::test {
namespace {

// Points run counter-clockwise from (r, 0); reversed() below supplies the clockwise case.
std::vector<Vec2> regular(int n, float r = 1.0f) {
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) {
        float a = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return pts;
}

// signedArea2 gives twice the area, negative for clockwise outlines, hence the half and the
// absolute value.
float area(const std::vector<Vec2>& pts) {
    return std::abs(signedArea2(pts)) * 0.5f;
}

struct OutlineCase {
    const char* name;
    std::vector<Vec2> outline;
    size_t minPieces;
    size_t maxPieces;
};

class Decompose : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(Decompose, ConvexPiecesOfAtMostEightPointsCoverTheOutline) {
    const OutlineCase& c = GetParam();
    auto pieces = decomposePolygon(c.outline, 8);
    EXPECT_GE(pieces.size(), c.minPieces);
    EXPECT_LE(pieces.size(), c.maxPieces);
    float total = 0.0f;
    for (const auto& p : pieces) {
        EXPECT_GE(p.size(), 3u);
        EXPECT_LE(p.size(), 8u);
        EXPECT_TRUE(isConvexOutline(p));
        EXPECT_GT(signedArea2(p), 0.0f);  // counter-clockwise whatever the input
        total += area(p);
    }
    // A gap between pieces would lower the sum and an overlap would raise it. The tolerance grows
    // with the area but never drops below 1e-4.
    EXPECT_NEAR(total, area(c.outline), 1e-4f * std::max(1.0f, area(c.outline)));
}

std::vector<Vec2> reversed(std::vector<Vec2> v) {
    std::reverse(v.begin(), v.end());
    return v;
}

// Each piece after the first shares an edge with the rest and so adds at most 6 new corners.
// Twelve corners need 2 pieces (8 + 6 = 14), thirty need 5 (8 + 4 * 6 = 32). In the last case the
// repeated and the in-line points drop out, leaving a rectangle in one piece.
INSTANTIATE_TEST_SUITE_P(
    Physics, Decompose,
    ::testing::Values(
        OutlineCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
        OutlineCase{"Octagon", regular(8), 1, 1}, OutlineCase{"TwelveGon", regular(12), 2, 2},
        OutlineCase{"ThirtyGonClockwise", reversed(regular(30)), 5, 5},
        OutlineCase{"LShape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2, 3},
        OutlineCase{"Comb",
                    {{0, 0},
                     {5, 0},
                     {5, 2},
                     {4, 2},
                     {4, 1},
                     {3, 1},
                     {3, 2},
                     {2, 2},
                     {2, 1},
                     {1, 1},
                     {1, 2},
                     {0, 2}},
                    3,
                    8},
        OutlineCase{
            "CollinearAndRepeated", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing here encloses an area: no points, two points, three in a line. The NaN case needs
// refusing as well, since comparisons with NaN are false and ordinary area checks can miss it.
TEST(Decompose, DegenerateOutlinesGiveNothing) {
    EXPECT_TRUE(decomposePolygon({}, 8).empty());
    EXPECT_TRUE(decomposePolygon({{0, 0}, {1, 1}}, 8).empty());
    EXPECT_TRUE(decomposePolygon({{0, 0}, {1, 1}, {2, 2}}, 8).empty());
    EXPECT_TRUE(decomposePolygon({{0, 0}, {NAN, 1}, {2, 0}}, 8).empty());
}

TEST(PolygonCollider, ConcaveOutlineBecomesSeveralFixturesThatCollide) {
    Engine e;
    GameObject& cup = makeObject(e, "cup", {0.0f, 0.0f});
    auto& poly = cup.addComponent<PolygonCollider2D>();
    // A U-shaped cup: a ball dropped in rests on its inner floor, not on a hull over the top.
    poly.setPoints(
        {{-2, 0}, {2, 0}, {2, 3}, {1.5f, 3}, {1.5f, 0.5f}, {-1.5f, 0.5f}, {-1.5f, 3}, {-2, 3}});
    EXPECT_FALSE(poly.isConvex());
    // A U needs at least its floor and two walls as separate convex parts.
    EXPECT_GE(poly.fixtures().size(), 3u);
    Rigidbody2D& ball = makeBox(e, "ball", {0.0f, 4.0f}, {0.5f, 0.5f});
    runFor(e, 2.0f);
    // The inner floor at 0.5 plus half the box's height, 0.25. On a hull over the rim it would
    // rest at 3.25 instead.
    EXPECT_NEAR(ball.position().y, 0.75f, 0.05f);
}

TEST(PolygonCollider, DegenerateScaleLeavesNoFixtureAndNoCrash) {
    Engine e;
    GameObject& flat = makeObject(e, "flat", {0.0f, 0.0f});
    // A y scale of zero flattens the outline to a line, which has no area to build a fixture from.
    flat.transform().setLocalScale({1.0f, 0.0f, 1.0f});
    auto& poly = flat.addComponent<PolygonCollider2D>();
    EXPECT_TRUE(poly.fixtures().empty());
    flat.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    // The step notices the changed scale and builds the fixture anew.
    e.physics().step(0.02f);
    EXPECT_EQ(poly.fixtures().size(), 1u);
}

}  // namespace
}  // namespace engine::test
