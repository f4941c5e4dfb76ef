#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/math.hpp"

namespace engine {

class Transform;

inline Vec2 rotate(Vec2 v, float radians) {
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Angle in radians of the rotated x axis: the planar part of a 3D orientation. A mirroring
// rotation about y reads as 180 degrees, which matches how its points land in the plane.
inline float planarAngle(const Quat& q) {
    Vec3 x = q * Vec3{1, 0, 0};
    return std::atan2(x.y, x.x);
}

// Position and angle (radians) of a body in the plane.
struct Pose2D {
    Vec2 position;
    float angle = 0.0f;

    Vec2 toLocal(Vec2 world) const { return rotate(world - position, -angle); }
    Vec2 toWorld(Vec2 local) const { return position + rotate(local, angle); }
};

Pose2D worldPose(const Transform& t);

// A point given in a transform's local 2D space (its scale applied) in world space.
Vec2 transformPoint2D(const Transform& t, Vec2 local);
// Inverse of transformPoint2D; a zero scale maps to zero.
Vec2 inverseTransformPoint2D(const Transform& t, Vec2 world);

// Writes a simulated pose to a transform, keeping its z and any tilt out of the plane.
void writeWorldPose(Transform& t, Vec2 position, float angle);

// Maps a collider's local points (offset included) into its body's frame: the transform's
// rotation and scale, a mirror included, relative to the body.
struct ShapeFrame {
    Vec2 origin;
    Vec2 axisX{1, 0};
    Vec2 axisY{0, 1};

    Vec2 point(Vec2 local) const { return origin + axisX * local.x + axisY * local.y; }
    float scaleX() const { return axisX.length(); }
    float scaleY() const { return axisY.length(); }
    // Circles cannot stretch: they take the larger scale.
    float radius(float r) const { return r * std::max(scaleX(), scaleY()); }
    Vec2 unitX() const { return axisX.normalized(); }
    Vec2 unitY() const { return axisY.normalized(); }

    bool nearlyEquals(const ShapeFrame& o, float tolerance) const {
        auto near = [tolerance](Vec2 a, Vec2 b) {
            return (a - b).sqrLength() <= tolerance * tolerance;
        };
        return near(origin, o.origin) && near(axisX, o.axisX) && near(axisY, o.axisY);
    }
};

// The frame of `colliderTransform` seen from a body posed at `body`.
ShapeFrame shapeFrame(const Transform& colliderTransform, const Pose2D& body);

}  // namespace engine
