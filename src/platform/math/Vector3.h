#pragma once

// A 3D vector in the game's left-handed world: +x right, +y up, +z forward. Used for positions,
// directions, scales and euler angles (degrees).

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"

#include <cmath>

namespace platform {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    /// (0, 0, 0).
    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    /// (1, 1, 1).
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    /// (0, 1, 0).
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    /// (0, -1, 0).
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    /// (-1, 0, 0).
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    /// (1, 0, 0).
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    /// (0, 0, 1): where a camera or an unrotated object looks.
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    /// (0, 0, -1).
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    /// (x, y), dropping z.
    constexpr Vector2 xy() const { return {x, y}; }

    /// Squared length; cheaper than magnitude() for comparisons.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    /// Euclidean length.
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Same direction with length 1; a vector shorter than 1e-5 gives zero.
    Vector3 normalized() const;

    /// Componentwise product.
    static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// Sum of componentwise products.
    static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// The usual component formula, so cross(right, up) = forward in this left-handed world.
    static constexpr Vector3 cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// Length of b - a.
    static float distance(Vector3 a, Vector3 b) { return Vector3{b.x - a.x, b.y - a.y, b.z - a.z}.magnitude(); }
    /// Unsigned angle between the directions in degrees, in [0, 180]; 0 if either is zero.
    static float angle(Vector3 from, Vector3 to);
    /// The part of v along onNormal (any length); zero when onNormal is (near-)zero.
    static Vector3 project(Vector3 v, Vector3 onNormal);
    /// v with its part along planeNormal removed.
    static Vector3 projectOnPlane(Vector3 v, Vector3 planeNormal);
    /// a at t <= 0, b at t >= 1.
    static constexpr Vector3 lerp(Vector3 a, Vector3 b, float t) { return lerpUnclamped(a, b, Mathf::clamp01(t)); }
    /// The line through a and b, extended beyond them.
    static constexpr Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    /// Moves toward target by at most maxDistance, never overshooting.
    static Vector3 moveTowards(Vector3 current, Vector3 target, float maxDistance);
    /// Componentwise minimum.
    static constexpr Vector3 min(Vector3 a, Vector3 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    /// Componentwise maximum.
    static constexpr Vector3 max(Vector3 a, Vector3 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }

    /// Adds o componentwise.
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    /// Subtracts o componentwise.
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    /// Multiplies every component by s.
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    /// Divides every component by s.
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    /// Exact componentwise equality; use approxEqual for computed values.
    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
};

/// Componentwise sum.
constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
/// Componentwise difference.
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
/// Every component negated.
constexpr Vector3 operator-(Vector3 v) {
    return {-v.x, -v.y, -v.z};
}
/// The vector unchanged.
constexpr Vector3 operator+(Vector3 v) {
    return v;
}
/// Every component times s.
constexpr Vector3 operator*(Vector3 v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}
/// Every component times s.
constexpr Vector3 operator*(float s, Vector3 v) {
    return {v.x * s, v.y * s, v.z * s};
}
/// Every component divided by s.
constexpr Vector3 operator/(Vector3 v, float s) {
    return {v.x / s, v.y / s, v.z / s};
}

/// (v.x, v.y, z).
constexpr Vector3 toVector3(Vector2 v, float z = 0.0f) {
    return {v.x, v.y, z};
}
/// (v.x, v.y), dropping z.
constexpr Vector2 toVector2(Vector3 v) {
    return {v.x, v.y};
}

/// True when every component differs by at most eps.
inline bool approxEqual(Vector3 a, Vector3 b, float eps = 1e-5f) {
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps;
}

inline Vector3 Vector3::normalized() const {
    const float length = magnitude();
    return length > 1e-5f ? Vector3{x / length, y / length, z / length} : Vector3{};
}

inline float Vector3::angle(Vector3 from, Vector3 to) {
    if (from.sqrMagnitude() == 0.0f || to.sqrMagnitude() == 0.0f) {
        return 0.0f;
    }
    // atan2 of |cross| and dot stays accurate near 0 and 180 degrees, where acos of the dot does not.
    return std::atan2(cross(from, to).magnitude(), dot(from, to)) * Mathf::kRad2Deg;
}

inline Vector3 Vector3::project(Vector3 v, Vector3 onNormal) {
    const float lengthSquared = onNormal.sqrMagnitude();
    if (lengthSquared < 1e-12f) {
        return {};
    }
    return onNormal * (dot(v, onNormal) / lengthSquared);
}

inline Vector3 Vector3::projectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - project(v, planeNormal);
}

inline Vector3 Vector3::moveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 delta = target - current;
    const float length = delta.magnitude();
    if (length <= maxDistance || length == 0.0f) {
        return target;
    }
    return current + delta * (maxDistance / length);
}

} // namespace platform
