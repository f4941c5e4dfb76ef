/*
 * Converts between 3D transforms and the 2D poses of the simulation.
 */
#include "engine/physics/pose2d.hpp"

#include "engine/scene/transform.hpp"

namespace engine {

Pose2D worldPose(const Transform& t) {
    return {t.position().xy(), planarAngle(t.rotation())};
}

Vec2 transformPoint2D(const Transform& t, Vec2 local) {
    Vec3 s = t.lossyScale();
    return (t.position() + t.rotation() * Vec3{local.x * s.x, local.y * s.y, 0.0f}).xy();
}

Vec2 inverseTransformPoint2D(const Transform& t, Vec2 world) {
    Vec3 s = t.lossyScale();
    Vec3 d = t.rotation().inverse() * (Vec3{world, t.position().z} - t.position());
    // A collapsed axis cannot be undone, so it maps to zero instead of dividing by it.
    auto inv = [](float v) { return std::abs(v) < kEpsilon ? 0.0f : 1.0f / v; };
    return {d.x * inv(s.x), d.y * inv(s.y)};
}

void writeWorldPose(Transform& t, Vec2 position, float angle) {
    Quat q = t.rotation();
    Quat next;
    if (std::abs(q.x) < 1e-6f && std::abs(q.y) < 1e-6f) {
        next = Quat::fromZ(angle * kRad2Deg);
    } else {
        // A tilted transform is turned by the difference in planar angle. Multiplying on the left
        // turns it about the world z axis, which keeps the tilt.
        next = Quat::fromZ((angle - planarAngle(q)) * kRad2Deg) * q;
    }
    t.setWorldPoseFromPhysics(Vec3{position, t.position().z}, next);
}

ShapeFrame shapeFrame(const Transform& colliderTransform, const Pose2D& body) {
    Vec3 s = colliderTransform.lossyScale();
    Quat q = colliderTransform.rotation();
    ShapeFrame f;
    f.origin = body.toLocal(colliderTransform.position().xy());
    // Scale is applied before rotation, so the axes carry size and mirroring as well as direction;
    // turning by -body.angle then expresses them in the body's own axes.
    f.axisX = rotate((q * Vec3{s.x, 0.0f, 0.0f}).xy(), -body.angle);
    f.axisY = rotate((q * Vec3{0.0f, s.y, 0.0f}).xy(), -body.angle);
    return f;
}

}  // namespace engine
