#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/base/math.hpp"
#include "engine/physics/pose2d.hpp"

namespace engine {

// One Box2D shape to create, in its body's frame.
struct ShapeSpec {
    enum class Kind { polygon, circle, chain };
    Kind kind = Kind::polygon;
    std::vector<b2Vec2> points;  // polygon hull (3..8 vertices) or chain vertices
    b2Vec2 prev{0, 0};           // chain ghost vertices
    b2Vec2 next{0, 0};
    b2Vec2 center{0, 0};
    float radius = 0.0f;
    // Scales the collider's density for this piece (overlapping pieces share their mass).
    float densityScale = 1.0f;
};

// Collects a collider's shapes. Degenerate pieces (too small, collinear) are dropped here,
// because Box2D aborts on them.
class ShapeBuilder {
public:
    // A convex outline in body space. Returns false when it was dropped.
    bool polygon(const std::vector<Vec2>& points, float radius = 0.0f);
    // A box of `size` centred on local `center`, mapped through `frame`.
    bool box(const ShapeFrame& frame, Vec2 center, Vec2 size, float edgeRadius = 0.0f);
    bool circle(Vec2 center, float radius, float densityScale = 1.0f);
    // An open chain that collides on both sides (two one-sided chains, one each way, so
    // that bodies slide over the joints between segments without catching).
    bool chain(const std::vector<Vec2>& points, float radius = 0.0f);

    const std::vector<ShapeSpec>& shapes() const { return shapes_; }

private:
    std::vector<ShapeSpec> shapes_;
};

// Convex hull with collinear and near-duplicate points removed, counter-clockwise; fewer than
// three points, or an area Box2D would reject, gives an empty result.
std::vector<Vec2> convexHull(const std::vector<Vec2>& points);

}  // namespace engine
