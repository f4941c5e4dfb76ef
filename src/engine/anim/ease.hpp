#pragma once

#include "engine/scene/type_info.hpp"

namespace engine {

// The eases the camera package and cinematics offer: quadratic in, out and in-out.
enum class EaseType { linear, easeIn, easeOut, easeInOut };

// Frame deltas are floats; a tween of n frames must end on its n-th frame even when their sum
// rounds a hair below the duration.
inline constexpr double kTweenSlack = 1e-6;

// Eased progress for t in [0, 1] (clamped): 0 at 0, 1 at 1.
float ease(EaseType type, float t);
// from + (to - from) * ease(type, t).
float easeFromTo(EaseType type, float from, float to, float t);

}  // namespace engine

RAGDRIVE_ENUM(engine::EaseType, {{"linear", 0}, {"easeIn", 1}, {"easeOut", 2}, {"easeInOut", 3}})
