/*
 * Provides the vectors, rotation quaternions, colours and scalar helpers the engine computes with,
 * as small values passed and returned by copy. Angles go in and out in degrees and are converted
 * to radians only around the trigonometric calls. Rotations combine right to left: in a * b, b is
 * applied first, and multiplying by a vector rotates it. Interpolation clamps t to 0..1, so it
 * does not run past its end points.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

inline constexpr float kDeg2Rad = std::numbers::pi_v<float> / 180.0f;
inline constexpr float kRad2Deg = 180.0f / std::numbers::pi_v<float>;
// Equality tests ("position equals", "velocity not zero") compare within this tolerance.
inline constexpr float kEpsilon = 1e-5f;

// A 2D vector or point, zero by default. It converts implicitly to Vec3 with z = 0, so it can be
// passed where a Vec3 is expected.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    // Exact comparison of the components, without the kEpsilon tolerance; computed values that
    // should match may still differ here.
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float sqrLength() const { return x * x + y * y; }
    float length() const { return std::sqrt(sqrLength()); }
    // A vector no longer than kEpsilon becomes zero instead of being divided by a near-zero
    // length, so callers cannot count on a unit result.
    Vec2 normalized() const {
        float l = length();
        return l > kEpsilon ? *this / l : Vec2{};
    }
    static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // The z component of the 3D cross product: positive when b lies counter-clockwise from a, zero
    // when they are parallel. (1, 0) with (0, 1) gives 1.
    static constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    static Vec2 lerp(Vec2 a, Vec2 b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
    // Steps at most maxStep along the straight line and lands exactly on `to` instead of
    // overshooting. From (0, 0) to (3, 4) the distance is 5, so a step of 1 gives (0.6, 0.8). A
    // negative step moves away from the target.
    static Vec2 moveTowards(Vec2 from, Vec2 to, float maxStep) {
        Vec2 d = to - from;
        float l = d.length();
        // The kEpsilon test also snaps to the target when the step is 0 and the remaining distance
        // is tiny, which avoids dividing by it.
        if (l <= maxStep || l < kEpsilon) {
            return to;
        }
        return from + d / l * maxStep;
    }
};
constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

// A 3D vector or point; z may be left out, so code working in the plane can build it from x and y
// alone.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

    // Drops z, so converting to Vec2 and back loses the depth.
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr float sqrLength() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(sqrLength()); }
    // Same rule as for Vec2: too short a vector yields zero, not a unit vector.
    Vec3 normalized() const {
        float l = length();
        return l > kEpsilon ? *this / l : Vec3{};
    }
    // Multiplies component by component; operator* takes only a single factor.
    static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, and zero when they are parallel. The order sets the sign: x
    // cross y is +z, y cross x is -z.
    static constexpr Vec3 cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vec3 lerp(Vec3 a, Vec3 b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
    // The distance includes z, so a difference in depth uses up part of the step even when only x
    // and y matter to the caller.
    static Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
        Vec3 d = to - from;
        float l = d.length();
        if (l <= maxStep || l < kEpsilon) {
            return to;
        }
        return from + d / l * maxStep;
    }
};
constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}

// Rotation quaternion. Euler angles are degrees applied z, then x, then y, so that a 2D
// rotation is simply the z angle and game code may read the raw z component.
struct Quat {
    // For a turn about z alone this holds (0, 0, sin(half angle), cos(half angle)), so 90 degrees
    // stores z of about 0.707, not 90. The defaults are the identity rotation.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    // Compares components exactly, so q and -q differ here although they rotate alike; angle()
    // treats them as equal.
    constexpr bool operator==(const Quat&) const = default;

    static constexpr Quat identity() { return {}; }
    static Quat axisAngle(Vec3 axis, float degrees);
    static Quat euler(float xDeg, float yDeg, float zDeg);
    static Quat euler(Vec3 deg) { return euler(deg.x, deg.y, deg.z); }
    static Quat fromZ(float zDeg) { return euler(0.0f, 0.0f, zDeg); }
    // The rotation that turns `from` onto `to` (both need not be unit length).
    static Quat fromToRotation(Vec3 from, Vec3 to);
    // Size of the turn between two rotations, in 0..180 degrees and without a direction.
    static float angle(Quat a, Quat b);
    // Turns by at most maxDegrees and stops at `to`, taking the shorter way.
    static Quat rotateTowards(Quat from, Quat to, float maxDegrees);
    static Quat slerp(Quat a, Quat b, float t);

    Quat operator*(Quat o) const;
    Vec3 operator*(Vec3 v) const;
    // This is the conjugate, which equals the inverse only for unit length; normalize a quaternion
    // that has drifted first.
    Quat inverse() const { return {-x, -y, -z, w}; }
    // Falls back to identity when the length is below kEpsilon.
    Quat normalized() const;
    // Euler angles in degrees, each in [0, 360).
    Vec3 eulerAngles() const;
};

// An RGBA colour, opaque white by default. The arithmetic treats alpha like the other channels, so
// scaling by 0.5 halves the opacity as well.
struct Color {
    // Unclamped on purpose: some code accumulates alpha or writes 0..255 components;
    // clamping happens only when drawing.
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    static Color lerp(Color a, Color b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
    // h, s, v in [0, 1].
    static Color hsv(float h, float s, float v, float a = 1.0f);
    // Returns a limited copy and leaves this colour's own values as they are.
    Color clamped() const {
        return {std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f), std::clamp(b, 0.0f, 1.0f),
                std::clamp(a, 0.0f, 1.0f)};
    }
};

inline float lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
// The inverse of lerp: 15 between 10 and 20 gives 0.5, and values outside give 0 or 1. The range
// may run downwards, while an empty one returns 0 instead of dividing by zero.
inline float inverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}
// Lands on `to` once it is within reach: from 0 to 10 by 3 gives 3, 6, 9, then 10.
inline float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}
inline float atan2Deg(float y, float x) {
    return std::atan2(y, x) * kRad2Deg;
}
// Angle in (-180, 180] from straight up to v, positive counter-clockwise.
inline float signedAngleFromUp(Vec2 v) {
    // Negating x and swapping the arguments puts zero at up: (-1, 0) gives 90 and (1, 0) gives
    // -90.
    return atan2Deg(-v.x, v.y);
}
// The tolerance is absolute, so for large values, whose neighbouring floats lie further apart than
// kEpsilon, this amounts to exact equality.
inline bool approximately(float a, float b) {
    return std::abs(a - b) < kEpsilon;
}
inline bool approximately(Vec3 a, Vec3 b) {
    // Comparing squares tests the distance between the points without a square root.
    return (a - b).sqrLength() < kEpsilon * kEpsilon;
}
// Shortest signed difference b - a in degrees, in [-180, 180).
float deltaAngle(float a, float b);

}  // namespace engine
