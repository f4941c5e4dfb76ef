/*
 * Implements the quaternion rotations, the HSV conversion and the angle difference declared in the
 * header. Euler conversion composes axis rotations in one fixed order and eulerAngles undoes that
 * same order, so the two must change together. Interpolation and stepping build on each other:
 * rotateTowards measures with angle and moves with slerp.
 */
#include "engine/base/math.hpp"

namespace engine {

Quat Quat::axisAngle(Vec3 axis, float degrees) {
    Vec3 n = axis.normalized();
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
    // Applied z first, then x, then y: q = qy * qx * qz.
    Quat qx = axisAngle({1, 0, 0}, xDeg);
    Quat qy = axisAngle({0, 1, 0}, yDeg);
    Quat qz = axisAngle({0, 0, 1}, zDeg);
    return qy * qx * qz;
}

Quat Quat::operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Expands q * v * inverse(q) into two cross products, which holds only for unit quaternions. With
// 90 degrees about z, (1, 0, 0) becomes (0, 1, 0).
Vec3 Quat::operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3::cross(u, v) * 2.0f;
    return v + t * w + Vec3::cross(u, t);
}

Quat Quat::normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    if (l < kEpsilon) {
        return identity();
    }
    return {x / l, y / l, z / l, w / l};
}

static float wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f) {
        r += 360.0f;
    }
    // A tiny negative angle plus 360 can round to exactly 360, which must come back as 0.
    return r >= 360.0f ? 0.0f : r;
}

Vec3 Quat::eulerAngles() const {
    // Inverse of q = qy * qx * qz.
    float sinX = 2.0f * (w * x - y * z);
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // Within about a quarter degree of x = ±90, y and z turn about the same axis. Only their
    // combination is recoverable, so y takes it all: euler(90, 30, 10) reads back as about (90,
    // 20, 0).
    if (std::abs(sinX) > 0.99999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2.0f * (w * y - x * z), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
        ez = 0.0f;
    } else {
        ex = std::asin(sinX) * kRad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
    }
    return {wrap360(ex), wrap360(ey), wrap360(ez)};
}

Quat Quat::fromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = from.normalized();
    Vec3 b = to.normalized();
    float d = Vec3::dot(a, b);
    if (d >= 1.0f - 1e-6f) {
        return identity();
    }
    // Opposite vectors have no unique axis, so any perpendicular one serves; the y axis steps in
    // when `a` lies along x.
    if (d <= -1.0f + 1e-6f) {
        Vec3 axis = Vec3::cross({1, 0, 0}, a);
        if (axis.sqrLength() < 1e-6f) {
            axis = Vec3::cross({0, 1, 0}, a);
        }
        return axisAngle(axis, 180.0f);
    }
    Vec3 c = Vec3::cross(a, b);
    // The cross product has length sin and w is 1 + cos, which normalizes to the half-angle form.
    // From x to y gives (0, 0, 1, 1), a 90 degree turn about z. A zero input ends as identity.
    return Quat{c.x, c.y, c.z, 1.0f + d}.normalized();
}

float Quat::angle(Quat a, Quat b) {
    // atan2 keeps precision for small angles where acos of a dot product near 1 does not.
    Quat d = a.inverse() * b;
    float v = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // The absolute value treats q and -q as the same rotation, keeping the result in 0..180.
    return 2.0f * std::atan2(v, std::abs(d.w)) * kRad2Deg;
}

Quat Quat::slerp(Quat a, Quat b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping one takes the shorter way round.
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Nearly equal rotations make sin(theta) too small to divide by, so blend linearly and
    // renormalize.
    if (d > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}
            .normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quat Quat::rotateTowards(Quat from, Quat to, float maxDegrees) {
    float total = angle(from, to);
    if (total < kEpsilon) {
        return to;
    }
    // With 90 degrees to go and a 30 degree limit, t is 1/3. A negative limit stays at `from`, as
    // slerp clamps t.
    return slerp(from, to, std::min(1.0f, maxDegrees / total));
}

Color Color::hsv(float h, float s, float v, float a) {
    // Hue wraps, so 1 is red again and -0.25 equals 0.75.
    h = h - std::floor(h);
    float c = v * s;
    float hp = h * 6.0f;
    // The second strongest channel ramps up and down between sectors: h = 0.25 gives hp = 1.5 and
    // half of c, so full s and v yield (0.5, 1, 0).
    float xx = c * (1.0f - std::abs(std::fmod(hp, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    if (hp < 1) {
        r = c, g = xx;
    } else if (hp < 2) {
        r = xx, g = c;
    } else if (hp < 3) {
        g = c, b = xx;
    } else if (hp < 4) {
        g = xx, b = c;
    } else if (hp < 5) {
        r = xx, b = c;
    } else {
        r = c, b = xx;
    }
    float m = v - c;
    return {r + m, g + m, b + m, a};
}

float deltaAngle(float a, float b) {
    // From 350 to 10, fmod leaves -340, and adding 360 gives 20. A half turn comes out as -180.
    float d = std::fmod(b - a, 360.0f);
    if (d < -180.0f) {
        d += 360.0f;
    } else if (d >= 180.0f) {
        d -= 360.0f;
    }
    return d;
}

}  // namespace engine
