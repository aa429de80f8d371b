#pragma once

// A rotation as a unit quaternion (x, y, z, w), w last. q * v rotates v; a * b is "b, then a", so
// (a * b) * v == a * (b * v). Rotations follow the left-hand rule of the world: seen from the tip of
// the axis looking back at the origin, a positive angle turns clockwise. So a positive x angle tips
// forward (0, 0, 1) down, a positive y angle turns forward toward +x, a positive z angle turns +x toward +y.
//
// Euler angles are degrees (x, y, z) applied z first, then x, then y: euler(x, y, z) = qy * qx * qz.

#include "platform/math/Vector3.h"

#include <cmath>

namespace platform {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    /// The rotation that changes nothing.
    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    /// Rotation by degrees about z, then x, then y (qy * qx * qz).
    static Quaternion euler(Vector3 degrees);
    /// Same as euler(Vector3{x, y, z}).
    static Quaternion euler(float x, float y, float z) { return euler(Vector3{x, y, z}); }
    /// Rotation by `degrees` about `axis` (any length); identity for a zero axis.
    static Quaternion angleAxis(float degrees, Vector3 axis);
    /// Shortest rotation taking direction `from` to direction `to`; a 180 degree turn about some
    /// perpendicular axis when they are opposite; identity if either is zero.
    static Quaternion fromToRotation(Vector3 from, Vector3 to);
    /// Rotation whose q * forward() is `forward` and whose q * up() lies in the plane of forward and `up`,
    /// as close to `up` as it can be. Identity for a zero forward; if up is parallel to forward, the
    /// shortest turn from forward() to `forward`.
    static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());

    /// Euler angles in degrees, each in [0, 360), such that euler(q.eulerAngles()) is q as a rotation.
    /// x comes back in [0, 90] or [270, 360); at x = 90 or 270 the z turn is folded into y and z is 0.
    Vector3 eulerAngles() const;
    /// The opposite rotation (conjugate over squared length); identity for a zero quaternion.
    Quaternion inverse() const;
    /// Same rotation with length 1; identity for a (near-)zero quaternion.
    Quaternion normalized() const;

    /// Four-component dot product; +-1 for equal rotations.
    static constexpr float dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// Degrees of the smallest turn from a to b, in [0, 180].
    static float angle(Quaternion a, Quaternion b);
    /// a at t <= 0, b at t >= 1, turning at constant speed the shortest way between them.
    static Quaternion slerp(Quaternion a, Quaternion b, float t);
    /// slerp without clamping t, so it keeps turning past a and b (still the shortest way's direction).
    static Quaternion slerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Cheaper, not constant-speed blend (normalised straight line), the shortest way, t clamped to [0, 1].
    static Quaternion lerp(Quaternion a, Quaternion b, float t);
    /// Turns from `from` toward `to` by at most maxDegrees, never past `to`.
    static Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegrees);
};

/// Composition: (a * b) * v == a * (b * v).
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

/// v rotated by q (q must be unit length).
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Vector3::cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::cross(u, t);
}

/// True when a and b are the same rotation within eps per component, counting q and -q as equal.
inline bool approxEqual(Quaternion a, Quaternion b, float eps = 1e-5f) {
    const bool same = std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps &&
                      std::fabs(a.w - b.w) <= eps;
    const bool negated = std::fabs(a.x + b.x) <= eps && std::fabs(a.y + b.y) <= eps && std::fabs(a.z + b.z) <= eps &&
                         std::fabs(a.w + b.w) <= eps;
    return same || negated;
}

} // namespace platform
