/*
 * Checks and tidies collider geometry before it becomes Box2D shapes. Each builder method appends
 * its specs to one shared list and returns true, or returns false and leaves the list as it was.
 * Polygons are rebuilt as convex hulls, so the order and winding of their input do not matter.
 * Chains keep their order and are stored once in each direction.
 */
#include "engine/physics/shape_builder.hpp"

#include <algorithm>

#include "engine/physics/box2d_convert.hpp"

namespace engine {

namespace {

// Box2D welds polygon points closer than half a slop and rejects chain links shorter than
// a slop; stay a little above both.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
constexpr float kChainWeldDistance = 1.5f * b2_linearSlop;
constexpr float kMinArea = 1e-6f;

float cross(Vec2 o, Vec2 a, Vec2 b) {
    return Vec2::cross(a - o, b - o);
}

}  // namespace

std::vector<Vec2> convexHull(const std::vector<Vec2>& input) {
    std::vector<Vec2> pts;
    for (Vec2 p : input) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            return {};
        }
        // Compared with every kept point rather than the previous one, because close points need
        // not be neighbours in the input.
        bool unique = std::none_of(pts.begin(), pts.end(), [p](Vec2 q) {
            return (p - q).sqrLength() < kWeldDistance * kWeldDistance;
        });
        if (unique) {
            pts.push_back(p);
        }
    }
    if (pts.size() < 3) {
        return {};
    }
    // The chain needs points ordered by x, then y: the first pass builds the lower side from left
    // to right, the second the upper side back again.
    std::sort(pts.begin(), pts.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Andrew's monotone chain.
    std::vector<Vec2> hull(pts.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        // Zero is popped too, so points along a straight edge do not use up vertices.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) {
            --k;
        }
        hull[k++] = pts[i];
    }
    // The bound k + 1 protects the finished lower side from being popped. For a unit square that
    // side ends with k = 3, so popping starts at k = 4.
    for (size_t i = pts.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0.0f) {
            --k;
        }
        hull[k++] = pts[i - 1];
    }
    // The walk back ends on the starting point, which is already in the hull.
    hull.resize(k - 1);
    if (hull.size() < 3) {
        return {};
    }
    float area = 0.0f;
    for (size_t i = 0; i < hull.size(); ++i) {
        area += Vec2::cross(hull[i], hull[(i + 1) % hull.size()]);
    }
    if (area * 0.5f < kMinArea) {
        return {};
    }
    return hull;
}

bool ShapeBuilder::polygon(const std::vector<Vec2>& points, float radius) {
    std::vector<Vec2> hull = convexHull(points);
    // A hull above Box2D's vertex limit is refused, not split; outlines with more points have to
    // be decomposed beforehand.
    if (hull.empty() || hull.size() > static_cast<size_t>(b2_maxPolygonVertices)) {
        return false;
    }
    ShapeSpec s;
    s.kind = ShapeSpec::Kind::polygon;
    for (Vec2 p : hull) {
        s.points.push_back(toB2(p));
    }
    s.radius = b2_polygonRadius + std::max(0.0f, radius);
    shapes_.push_back(std::move(s));
    return true;
}

bool ShapeBuilder::box(const ShapeFrame& frame, Vec2 center, Vec2 size, float edgeRadius) {
    Vec2 h = size * 0.5f;
    // A mirrored or skewed frame may reverse or slant the corners, which the hull step in polygon
    // sorts out. The edge radius follows the larger axis scale.
    return polygon({frame.point(center + Vec2{-h.x, -h.y}), frame.point(center + Vec2{h.x, -h.y}),
                    frame.point(center + Vec2{h.x, h.y}), frame.point(center + Vec2{-h.x, h.y})},
                   frame.radius(edgeRadius));
}

bool ShapeBuilder::circle(Vec2 center, float radius, float densityScale) {
    // Written as a negated comparison so that a NaN radius is rejected as well.
    if (!(radius > 0.0f) || !std::isfinite(radius) || !std::isfinite(center.x) ||
        !std::isfinite(center.y)) {
        return false;
    }
    ShapeSpec s;
    s.kind = ShapeSpec::Kind::circle;
    s.center = toB2(center);
    s.radius = radius;
    s.densityScale = densityScale;
    shapes_.push_back(std::move(s));
    return true;
}

bool ShapeBuilder::chain(const std::vector<Vec2>& points, float radius) {
    std::vector<b2Vec2> pts;
    for (Vec2 p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            return false;
        }
        // Measured from the last kept point, so a run of tiny steps still adds a point once it has
        // gone far enough.
        if (pts.empty() ||
            (p - fromB2(pts.back())).sqrLength() >= kChainWeldDistance * kChainWeldDistance) {
            pts.push_back(toB2(p));
        }
    }
    if (pts.size() < 2) {
        return false;
    }
    // Box2D chains collide on one side, which depends on their direction. The second, reversed
    // copy covers the other side.
    for (int pass = 0; pass < 2; ++pass) {
        ShapeSpec s;
        s.kind = ShapeSpec::Kind::chain;
        s.points = pts;
        if (pass == 1) {
            std::reverse(s.points.begin(), s.points.end());
        }
        size_t n = s.points.size();
        // The neighbours beyond both ends continue the end links in a straight line, so contacts
        // there see no corner. For (0, 0), (1, 0) they are (-1, 0) and (2, 0).
        s.prev = s.points[0] + (s.points[0] - s.points[1]);
        s.next = s.points[n - 1] + (s.points[n - 1] - s.points[n - 2]);
        s.radius = b2_polygonRadius + std::max(0.0f, radius);
        shapes_.push_back(std::move(s));
    }
    return true;
}

}  // namespace engine
