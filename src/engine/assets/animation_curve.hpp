#pragma once

#include <vector>

#include "engine/scene/type_info.hpp"

namespace engine {

// One point of a curve, with the slopes on its left (in) and right (out).
struct Keyframe {
    RAGDRIVE_RECORD(Keyframe)

    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    static void reflect(TypeBuilder& b);
};

// A value over time from keyframes joined by cubic Hermite segments; before the first key and
// after the last the end values hold. Data files hold it as {"keys": [{"time": 0, ...}]}.
struct AnimationCurve {
    RAGDRIVE_RECORD(AnimationCurve)

    std::vector<Keyframe> keys;  // by ascending time

    static void reflect(TypeBuilder& b);

    // 0 for an empty curve. Keys out of time order give no crash, only a curve that jumps.
    float evaluate(float t) const;
    // Inserts in time order; returns the key's index.
    int addKey(Keyframe key);

    static AnimationCurve constant(float t0, float t1, float value);
    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    // Flat at both ends.
    static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);
};

}  // namespace engine
