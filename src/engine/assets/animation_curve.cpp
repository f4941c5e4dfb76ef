/*
 * Samples keyframed curves and builds simple ones. Evaluation clamps outside the key range, finds
 * the segment around the time and blends its two keys with a cubic; the search relies on the
 * ascending order that addKey keeps.
 */
#include "engine/assets/animation_curve.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void Keyframe::reflect(TypeBuilder& b) {
    b.field("time", &Keyframe::time)
        .field("value", &Keyframe::value)
        .field("inTangent", &Keyframe::inTangent)
        .field("outTangent", &Keyframe::outTangent);
}

void AnimationCurve::reflect(TypeBuilder& b) {
    b.field("keys", &AnimationCurve::keys);
}

float AnimationCurve::evaluate(float t) const {
    if (keys.empty()) {
        return 0.0f;
    }
    if (!(t > keys.front().time)) {  // also NaN
        return keys.front().value;
    }
    if (t >= keys.back().time) {
        return keys.back().value;
    }
    // Stops at the first later key above t. With key times 0, 1, 1, 2 and t = 1 it reaches index
    // 3, so the later of two equal keys starts the segment.
    size_t i = 1;
    while (i + 1 < keys.size() && keys[i].time <= t) {
        ++i;
    }
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    float dt = b.time - a.time;
    if (!(dt > 0.0f)) {
        return b.value;
    }
    // An infinite tangent means a step: the value holds until the next key.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) {
        return a.value;
    }
    // Tangents are slopes per unit of time, so they are scaled by dt to fit s in 0..1. For
    // linear(0, 0, 2, 4) at t = 0.5, s is 0.25 and the sum is 0.5625 + 0.625 - 0.1875 = 1.
    float s = (t - a.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

int AnimationCurve::addKey(Keyframe key) {
    // A key with an equal time goes after the existing ones: adding time 1 to 0, 1, 2 returns 2.
    auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    auto inserted = keys.insert(at, key);
    return static_cast<int>(inserted - keys.begin());
}

AnimationCurve AnimationCurve::constant(float t0, float t1, float value) {
    return AnimationCurve{{{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}}};
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so they get a flat slope.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve{{{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}}};
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}}};
}

}  // namespace engine
