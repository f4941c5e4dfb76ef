/*
 * Maps linear progress onto quadratic curves and interpolates between two values with the result.
 */
#include "engine/anim/ease.hpp"

#include <algorithm>

namespace engine {

float ease(EaseType type, float t) {
    t = std::clamp(t, 0.0f, 1.0f);  // NaN stays NaN through clamp; treat it as the start
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    switch (type) {
        case EaseType::linear:
            return t;
        case EaseType::easeIn:
            return t * t;
        case EaseType::easeOut:
            return t * (2.0f - t);
        // The halves meet at 0.5: the first tends to 2 * 0.25 = 0.5, the second starts at 1 - 2 *
        // 0.25 = 0.5.
        case EaseType::easeInOut:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    }
    return t;
}

float easeFromTo(EaseType type, float from, float to, float t) {
    return from + (to - from) * ease(type, t);
}

}  // namespace engine
