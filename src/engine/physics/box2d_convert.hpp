/*
 * Converts vectors between the engine and Box2D, component by component, without scaling.
 */
#pragma once

#include <box2d/box2d.h>

#include "engine/base/math.hpp"

namespace engine {

inline b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 fromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

}  // namespace engine
