#pragma once

#include <vector>

#include "engine/base/math.hpp"

namespace engine {

// Twice the signed area; positive for counter-clockwise outlines.
float signedArea2(const std::vector<Vec2>& outline);
bool isConvexOutline(const std::vector<Vec2>& outline);

// Splits a simple outline (either winding, convex or not) into convex pieces of at most
// `maxVertices` points each: convex outlines by fans, others by ear clipping followed by
// merging neighbouring pieces while they stay convex. Degenerate input gives no pieces.
std::vector<std::vector<Vec2>> decomposePolygon(const std::vector<Vec2>& outline,
                                                int maxVertices = 8);

}  // namespace engine
